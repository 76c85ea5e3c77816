#pragma once

// The rows of one multi-row input table of the current data set, read once per column, and the
// value of a column under given key numbers: what a single-value read of the table-access
// class returns for those keys (the first row in key order; a missing row or a Null reads as
// Empty), without one query per value.

#include "data/clsDATEN.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <unordered_map>

namespace engine {

class KeyedRows {
public:
    // The table and its key columns, outermost first (one or two).
    KeyedRows(data::clsDATEN& table, const QStringList& keyColumns);

    // Reads column SPV of every row of the data set. When the selection fails, the table-access
    // class's "Datenfehler" message is shown once, the column reads as Empty throughout and the
    // result is false.
    bool load(const QString& SPV);
    bool load(const QStringList& columns);

    // The value of column SPV in the first row whose keys are k1 (and k2); Empty when there is
    // no such row, the value is Null or the column was not read.
    vb::Variant value(const QString& SPV, int k1, int k2 = 0) const;

private:
    static std::int64_t key(int k1, int k2) { return (std::int64_t(k1) << 32) | std::uint32_t(k2); }

    data::clsDATEN& table_;
    data::Keys order_;
    int keyCount_;
    QHash<QString, std::unordered_map<std::int64_t, vb::Variant>> columns_;
};

} // namespace engine
