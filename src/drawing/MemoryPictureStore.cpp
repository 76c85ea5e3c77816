#include "drawing/MemoryPictureStore.h"

#include <limits>

namespace drawing {

bool MemoryPictureStore::readG0(std::int32_t id, std::int16_t picture,
                                std::span<const G0Column> columns, std::span<double> values) {
    if (failReads_) {
        reportReadFailure(columns.front(), values.front());
        return false;
    }
    const auto found = rows_.find({id, picture});
    for (std::size_t i = 0; i < columns.size(); ++i) {
        values[i] =
            found == rows_.end() ? 0.0 : found->second[static_cast<std::size_t>(columns[i])];
    }
    return true;
}

bool MemoryPictureStore::hasG0(std::int32_t id, std::int16_t picture) {
    return rows_.contains({id, picture});
}

bool MemoryPictureStore::hasAnyG0(std::int32_t id) {
    const auto next = rows_.lower_bound({id, std::numeric_limits<std::int16_t>::min()});
    return next != rows_.end() && next->first.first == id;
}

bool MemoryPictureStore::writeG0(std::int32_t id, std::int16_t picture, G0Column column,
                                 double value) {
    if (failWrites_) {
        reportWriteFailure(column, value);
        return false;
    }
    set(id, picture, column, value);
    writes_.push_back({id, picture, column, value});
    return true;
}

std::vector<StoredText> MemoryPictureStore::readTexts(std::int32_t id, std::int16_t picture) {
    const auto found = texts_.find({id, picture});
    return found == texts_.end() ? std::vector<StoredText>{} : found->second;
}

std::vector<StoredPolyline> MemoryPictureStore::readPolylines(std::int32_t id,
                                                              std::int16_t picture) {
    const auto found = polylines_.find({id, picture});
    return found == polylines_.end() ? std::vector<StoredPolyline>{} : found->second;
}

std::vector<StoredArc> MemoryPictureStore::readArcs(std::int32_t id, std::int16_t picture) {
    const auto found = arcs_.find({id, picture});
    return found == arcs_.end() ? std::vector<StoredArc>{} : found->second;
}

void MemoryPictureStore::set(std::int32_t id, std::int16_t picture, G0Column column, double value) {
    auto [it, added] = rows_.try_emplace({id, picture});
    if (added) {
        it->second.fill(0.0);
    }
    it->second[static_cast<std::size_t>(column)] = value;
}

std::optional<MemoryPictureStore::Row> MemoryPictureStore::row(std::int32_t id,
                                                               std::int16_t picture) const {
    const auto found = rows_.find({id, picture});
    if (found == rows_.end()) {
        return std::nullopt;
    }
    return found->second;
}

double MemoryPictureStore::value(std::int32_t id, std::int16_t picture, G0Column column) const {
    const auto r = row(id, picture);
    return r ? (*r)[static_cast<std::size_t>(column)] : 0.0;
}

void MemoryPictureStore::setTexts(std::int32_t id, std::int16_t picture,
                                  std::vector<StoredText> texts) {
    texts_[{id, picture}] = std::move(texts);
}

void MemoryPictureStore::setPolylines(std::int32_t id, std::int16_t picture,
                                      std::vector<StoredPolyline> lines) {
    polylines_[{id, picture}] = std::move(lines);
}

void MemoryPictureStore::setArcs(std::int32_t id, std::int16_t picture,
                                 std::vector<StoredArc> arcs) {
    arcs_[{id, picture}] = std::move(arcs);
}

} // namespace drawing
