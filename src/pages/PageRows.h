#pragma once

// One table of the current data set as a page reads it when it loads: the rows read once
// (data::KeyedRows, one statement for the columns asked for), the values under keys converted
// into the page's variables, and the counts and largest keys that the index queries of the
// table-access class would give.

#include "data/KeyedRows.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace pages {

// The column names of a list of literals.
inline QStringList columnNames(const std::vector<const char*>& columns) {
    QStringList list;
    for (const char* column : columns) {
        list << QString::fromLatin1(column);
    }
    return list;
}
inline QStringList columnNames(std::initializer_list<const char*> columns) {
    return columnNames(std::vector<const char*>(columns));
}

// Sets each table-access object to its table.
inline void bindTables(std::initializer_list<std::pair<data::clsDATEN*, const char*>> tables) {
    for (const auto& [table, name] : tables) {
        table->ETABELLE(QString::fromLatin1(name));
    }
}

class PageRows {
public:
    // The table and its key columns, outermost first; a value that its variable cannot hold
    // goes to the run's error box (OK goes on, Cancel leaves the run), and the variable keeps
    // what it held.
    PageRows(data::clsDATEN& table, std::initializer_list<const char*> keys, ui::StepRunner& run)
        : rows_(table, columnNames(keys)), run_(run) {}

    // Reads the columns; false (after the table-access class's message) when the database
    // refused the selection. After the first column that fails the others are not read,
    // unless every column is to be tried (reads whose failure ends nothing).
    bool load(std::initializer_list<const char*> columns, bool untilFirstFailure = true) {
        return load(columnNames(columns), untilFirstFailure);
    }
    bool load(const QStringList& columns, bool untilFirstFailure = true) {
        return rows_.load(columns, untilFirstFailure);
    }

    // The name and comment of a data set's table E1, read only as far as a header shows them
    // (data::KeyedRows::loadTitle).
    bool loadTitle(bool untilFirstFailure = true) { return rows_.loadTitle(untilFirstFailure); }

    void read(const char* column, float& target, int k1 = 0, int k2 = 0) {
        run_.step([&] { target = vb::CSng(rows_.value(QString::fromLatin1(column), k1, k2)); });
    }
    void read(const char* column, std::int16_t& target, int k1 = 0, int k2 = 0) {
        run_.step([&] { target = vb::CInt(rows_.value(QString::fromLatin1(column), k1, k2)); });
    }
    void read(const char* column, std::int32_t& target, int k1 = 0, int k2 = 0) {
        run_.step([&] { target = vb::CLng(rows_.value(QString::fromLatin1(column), k1, k2)); });
    }
    void read(const char* column, QString& target, int k1 = 0, int k2 = 0) {
        run_.step([&] {
            const vb::Variant value = rows_.value(QString::fromLatin1(column), k1, k2);
            target = value.isEmpty() ? QString() : vb::CStr(value);
        });
    }
    void read(const char* column, bool& target) {
        run_.step([&] { target = vb::CBool(rows_.value(QString::fromLatin1(column), 0)); });
    }
    // An angle stored in degrees, in radians (times π/180 as a Single, 0.017453292).
    void readAngle(const char* column, float& target, int k1 = 0, int k2 = 0) {
        read(column, target, k1, k2);
        run_.step([&] { target = vb::CSng(double(target) * double(0.017453292f)); });
    }
    // The first row whose outer key is k1, whatever its inner key.
    void readFirst(const char* column, float& target, int k1) {
        run_.step([&] { target = vb::CSng(rows_.firstValue(QString::fromLatin1(column), k1)); });
    }
    // The value as stored (Empty for no row or no value).
    vb::Variant value(const char* column, int k1 = 0, int k2 = 0) const {
        return rows_.value(QString::fromLatin1(column), k1, k2);
    }
    vb::Variant firstValue(const char* column, int k1) const {
        return rows_.firstValue(QString::fromLatin1(column), k1);
    }

    // The smallest and largest keys and the row counts; 0 without rows, as the index queries
    // answer.
    int smallestOuter() const { return rows_.smallestOuter().value_or(0); }
    int largestOuter() const { return rows_.largestOuter().value_or(0); }
    int smallestInner() const { return rows_.smallestInner().value_or(0); }
    int largestInner() const { return rows_.largestInner().value_or(0); }
    int largestInner(int k1) const { return rows_.largestInner(k1).value_or(0); }
    int count() const { return rows_.count(); }
    int count(int k1) const { return rows_.count(k1); }
    int count(int k1, int k2) const { return rows_.count(k1, k2); }

private:
    data::KeyedRows rows_;
    ui::StepRunner& run_;
};

} // namespace pages
