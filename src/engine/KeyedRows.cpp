#include "engine/KeyedRows.h"

#include "platform/db/Recordset.h"

#include <cmath>
#include <optional>

namespace engine {

namespace {

data::Keys orderOf(const QStringList& keyColumns) {
    switch (keyColumns.size()) {
    case 1:
        return data::Keys(data::Key(keyColumns[0]));
    case 2:
        return data::Keys(data::Key(keyColumns[0]), data::Key(keyColumns[1]));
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

KeyedRows::KeyedRows(data::clsDATEN& table, const QStringList& keyColumns)
    : table_(table), order_(orderOf(keyColumns)), keyCount_(int(keyColumns.size())) {}

bool KeyedRows::load(const QStringList& columns) {
    bool loaded = true;
    for (const QString& column : columns) {
        loaded = load(column) && loaded;
    }
    return loaded;
}

bool KeyedRows::load(const QString& SPV) {
    auto& values = columns_[SPV];
    values.clear();
    try {
        // Field 0 is the column, then ID, then the key columns.
        db::Recordset rows = table_.DT(SPV, order_);
        for (; !rows.isEOF(); rows.MoveNext()) {
            const std::optional<int> k1 = keyNumber(rows.value(2));
            const std::optional<int> k2 = keyCount_ > 1 ? keyNumber(rows.value(3)) : 0;
            if (!k1 || !k2) {
                continue;
            }
            // The first row under equal keys is the one a single-value read finds; a Null
            // there reads as Empty like a missing row.
            vb::Variant value = rows.value(0);
            values.emplace(key(*k1, *k2), value.isNull() ? vb::Variant() : std::move(value));
        }
        return true;
    } catch (...) {
        values.clear();
        // The single-value read fails the same way and shows the class's own message.
        vb::Variant unused;
        table_.readValue(SPV, unused, order_);
        return false;
    }
}

vb::Variant KeyedRows::value(const QString& SPV, int k1, int k2) const {
    const auto column = columns_.constFind(SPV);
    if (column == columns_.constEnd()) {
        return {};
    }
    const auto found = column->find(key(k1, k2));
    return found == column->end() ? vb::Variant() : found->second;
}

} // namespace engine
