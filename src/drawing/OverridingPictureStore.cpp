#include "drawing/OverridingPictureStore.h"

#include <vector>

namespace drawing {

OverridingPictureStore::OverridingPictureStore(std::shared_ptr<PictureStore> beneath)
    : beneath_(std::move(beneath)) {}

void OverridingPictureStore::setOverride(std::int16_t picture, G0Column column, double value) {
    values_[{picture, column}] = value;
}

std::int32_t OverridingPictureStore::currentDataSet() {
    return beneath_->currentDataSet();
}

bool OverridingPictureStore::readG0(std::int32_t id, std::int16_t picture,
                                    std::span<const G0Column> columns, std::span<double> values) {
    // The columns the store beneath answers, read together as the caller asked for them.
    std::vector<G0Column> passed;
    std::vector<double> passedValues;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!values_.contains({picture, columns[i]})) {
            passed.push_back(columns[i]);
            passedValues.push_back(values[i]);
        }
    }
    if (!passed.empty() && !beneath_->readG0(id, picture, passed, passedValues)) {
        return false;
    }
    std::size_t next = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const auto found = values_.find({picture, columns[i]});
        values[i] = found != values_.end() ? found->second : passedValues[next++];
    }
    return true;
}

bool OverridingPictureStore::hasG0(std::int32_t id, std::int16_t picture) {
    return beneath_->hasG0(id, picture);
}

bool OverridingPictureStore::hasAnyG0(std::int32_t id) {
    return beneath_->hasAnyG0(id);
}

void OverridingPictureStore::beginBatch() {
    beneath_->beginBatch();
}

void OverridingPictureStore::endBatch() {
    beneath_->endBatch();
}

bool OverridingPictureStore::writeG0(std::int32_t id, std::int16_t picture, G0Column column,
                                     double value) {
    const auto found = values_.find({picture, column});
    if (found != values_.end()) {
        found->second = value;
        return true;
    }
    return beneath_->writeG0(id, picture, column, value);
}

std::vector<StoredText> OverridingPictureStore::readTexts(std::int32_t id, std::int16_t picture) {
    return beneath_->readTexts(id, picture);
}

std::vector<StoredPolyline> OverridingPictureStore::readPolylines(std::int32_t id,
                                                                  std::int16_t picture) {
    return beneath_->readPolylines(id, picture);
}

std::vector<StoredArc> OverridingPictureStore::readArcs(std::int32_t id, std::int16_t picture) {
    return beneath_->readArcs(id, picture);
}

} // namespace drawing
