#include "data/KeyedRows.h"

#include "data/DataSets.h"
#include "platform/db/Recordset.h"

#include <cmath>

namespace data {

namespace {

Keys orderOf(const QStringList& keyColumns) {
    switch (keyColumns.size()) {
    case 1:
        return Keys(Key(keyColumns[0]));
    case 2:
        return Keys(Key(keyColumns[0]), Key(keyColumns[1]));
    default:
        return {};
    }
}

// A key number as stored; nothing for Null or a value that no whole key number selects.
std::optional<int> keyNumber(const vb::Variant& value) {
    if (!value.isNumber()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    if (number != std::floor(number) || std::fabs(number) > 1e9) {
        return std::nullopt;
    }
    return int(number);
}

} // namespace

KeyedRows::KeyedRows(clsDATEN& table, const QStringList& keyColumns)
    : table_(table), order_(orderOf(keyColumns)), keyCount_(int(keyColumns.size())) {}

bool KeyedRows::read(const QStringList& columns) {
    std::vector<std::unordered_map<std::int64_t, vb::Variant>> values(std::size_t(columns.size()));
    int count = 0;
    std::map<int, Inner> outer;
    std::unordered_map<std::int64_t, int> pairs;
    try {
        // The columns come first, then ID, then the key columns.
        const int keyField = int(columns.size()) + 1;
        db::Recordset rows = table_.DT(columns, order_);
        for (; !rows.isEOF(); rows.MoveNext()) {
            const std::optional<int> k1 = keyCount_ > 0 ? keyNumber(rows.value(keyField)) : 0;
            const std::optional<int> k2 = keyCount_ > 1 ? keyNumber(rows.value(keyField + 1)) : 0;
            if (!k1 || !k2) {
                continue;
            }
            ++count;
            const auto [entry, isNew] = outer.try_emplace(*k1, Inner{*k2, *k2, *k2, 0});
            Inner& inner = entry->second;
            inner.smallest = std::min(inner.smallest, *k2);
            inner.largest = std::max(inner.largest, *k2);
            ++inner.rows;
            ++pairs[key(*k1, *k2)];
            // The first row under equal keys is the one a single-value read finds; a Null
            // there reads as Empty like a missing row.
            for (qsizetype c = 0; c < columns.size(); ++c) {
                vb::Variant value = rows.value(int(c));
                values[std::size_t(c)].emplace(key(*k1, *k2),
                                               value.isNull() ? vb::Variant() : std::move(value));
            }
            if (keyCount_ == 0) {
                break; // a one-row table: its first row
            }
        }
    } catch (...) {
        return false;
    }
    for (qsizetype c = 0; c < columns.size(); ++c) {
        columns_[columns[c]] = std::move(values[std::size_t(c)]);
    }
    count_ = count;
    outer_ = std::move(outer);
    pairs_ = std::move(pairs);
    return true;
}

bool KeyedRows::load(const QStringList& columns, bool untilFirstFailure) {
    if (columns.size() > 1 && read(columns)) {
        return true;
    }
    bool loaded = true;
    for (const QString& column : columns) {
        if (!loaded && untilFirstFailure) {
            columns_[column].clear();
            continue;
        }
        loaded = load(column) && loaded;
    }
    return loaded;
}

bool KeyedRows::load(const QString& SPV) {
    if (read(QStringList{SPV})) {
        return true;
    }
    columns_[SPV].clear();
    // The single-value read fails the same way and shows the class's own message.
    vb::Variant unused;
    table_.readValue(SPV, unused, order_);
    return false;
}

bool KeyedRows::loadStart(const QString& SPV, qsizetype characters) {
    const std::shared_ptr<db::Connection>& connection = table_.connection();
    // The row a one-row read finds: the first under the object's ID, when no text key narrows it.
    const bool oneRow = keyCount_ == 0 && connection && !table_.ESPID().isEmpty() &&
                        table_.ESPK1().isEmpty() && table_.ESPK2().isEmpty() &&
                        table_.ESPK3().isEmpty();
    if (!oneRow) {
        return load(SPV);
    }
    try {
        vb::Variant value = connection->textStart(table_.ETABELLE(), SPV, table_.ESPID(),
                                                  vb::Variant(table_.ESPIDW()), characters);
        auto& column = columns_[SPV];
        column.clear();
        if (!value.isEmpty()) {
            column.emplace(key(0, 0), value.isNull() ? vb::Variant() : std::move(value));
        }
        return true;
    } catch (...) {
        return load(SPV);
    }
}

bool KeyedRows::loadTitle(bool untilFirstFailure) {
    bool loaded = loadStart(QStringLiteral("KEN"), titleCharacters);
    if (loaded || !untilFirstFailure) {
        loaded = loadStart(QStringLiteral("KOM"), titleCharacters) && loaded;
    }
    return loaded;
}

vb::Variant KeyedRows::value(const QString& SPV, int k1, int k2) const {
    const auto column = columns_.constFind(SPV);
    if (column == columns_.constEnd()) {
        return {};
    }
    const auto found = column->find(key(k1, k2));
    return found == column->end() ? vb::Variant() : found->second;
}

vb::Variant KeyedRows::firstValue(const QString& SPV, int k1) const {
    const auto found = outer_.find(k1);
    return found == outer_.end() ? vb::Variant() : value(SPV, k1, found->second.first);
}

int KeyedRows::count(int k1) const {
    const auto found = outer_.find(k1);
    return found == outer_.end() ? 0 : found->second.rows;
}

int KeyedRows::count(int k1, int k2) const {
    const auto found = pairs_.find(key(k1, k2));
    return found == pairs_.end() ? 0 : found->second;
}

std::optional<int> KeyedRows::smallestOuter() const {
    return outer_.empty() ? std::nullopt : std::optional<int>(outer_.begin()->first);
}

std::optional<int> KeyedRows::largestOuter() const {
    return outer_.empty() ? std::nullopt : std::optional<int>(outer_.rbegin()->first);
}

std::optional<int> KeyedRows::smallestInner() const {
    std::optional<int> smallest;
    for (const auto& [k1, inner] : outer_) {
        smallest = smallest ? std::min(*smallest, inner.smallest) : inner.smallest;
    }
    return smallest;
}

std::optional<int> KeyedRows::largestInner() const {
    std::optional<int> largest;
    for (const auto& [k1, inner] : outer_) {
        largest = largest ? std::max(*largest, inner.largest) : inner.largest;
    }
    return largest;
}

std::optional<int> KeyedRows::largestInner(int k1) const {
    const auto found = outer_.find(k1);
    return found == outer_.end() ? std::nullopt : std::optional<int>(found->second.largest);
}

} // namespace data
