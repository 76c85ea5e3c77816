#pragma once

// The rows of one table of the current data set, read once, and the value of a column under
// given key numbers: what a single-value read of the table-access class returns for those keys
// (the first row in key order; a missing row or a Null reads as Empty), without one query per
// value. The calculation reads its multi-row input tables this way, the result pages every
// table they show.

#include "data/clsDATEN.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>

namespace data {

class KeyedRows {
public:
    // The table and its key columns, outermost first (none, one or two). Without key columns
    // the table is read as a one-row table: its first row answers under the keys (0, 0).
    KeyedRows(clsDATEN& table, const QStringList& keyColumns);

    // Reads column SPV of every row of the data set. When the selection fails, the table-access
    // class's "Datenfehler" message is shown once, the column reads as Empty throughout and the
    // result is false.
    bool load(const QString& SPV);
    // Reads the columns with one statement. When that fails, each column is read on its own, so
    // every failing column shows its message once and the others are read: the values and the
    // messages are those of loading the columns one by one. True when every column was read.
    // untilFirstFailure: the columns after the first that fails are not read (their values are
    // Empty), as reads that end at the first failure would leave them.
    bool load(const QStringList& columns, bool untilFirstFailure = false);

    // Reads text column SPV of a one-row table (no key columns) only as far as its first
    // `characters` characters (db::Connection::textStart), so that a stored text of millions of
    // characters costs what its start costs; otherwise as load(SPV), its message included.
    bool loadStart(const QString& SPV, qsizetype characters);
    // The name and comment of a data set's table E1 (KEN, KOM), each read only as far as a
    // header shows it (titleCharacters); a failure as load's, after which the comment is read
    // only when every column is to be tried (`untilFirstFailure` false).
    bool loadTitle(bool untilFirstFailure = true);

    // The value of column SPV in the first row whose keys are k1 (and k2); Empty when there is
    // no such row, the value is Null or the column was not read.
    vb::Variant value(const QString& SPV, int k1, int k2 = 0) const;
    // The value of column SPV in the first row (in key order) whose outer key is k1, whatever
    // its inner key: a read that restricts by the outer key alone.
    vb::Variant firstValue(const QString& SPV, int k1) const;

    // What the keys of the rows read say, as the index queries of the table-access class would
    // answer them: the number of rows, under an outer key, under both keys; the smallest and the
    // largest outer key; the largest inner key of all rows and of one outer key. Nothing (or 0)
    // when there are no such rows. Rows whose keys are not whole numbers count nowhere: no key
    // selects them.
    int count() const { return count_; }
    int count(int k1) const;
    int count(int k1, int k2) const;
    std::optional<int> smallestOuter() const;
    std::optional<int> largestOuter() const;
    std::optional<int> smallestInner() const;
    std::optional<int> largestInner() const;
    std::optional<int> largestInner(int k1) const;

private:
    static std::int64_t key(int k1, int k2) { return (std::int64_t(k1) << 32) | std::uint32_t(k2); }
    // Reads the columns of one statement into their maps; false when it fails.
    bool read(const QStringList& columns);

    clsDATEN& table_;
    Keys order_;
    int keyCount_;
    QHash<QString, std::unordered_map<std::int64_t, vb::Variant>> columns_;

    // The keys of the rows read.
    struct Inner {
        int first = 0; // inner key of the first row (in key order)
        int smallest = 0;
        int largest = 0;
        int rows = 0;
    };
    int count_ = 0;
    std::map<int, Inner> outer_;
    std::unordered_map<std::int64_t, int> pairs_;
};

} // namespace data
