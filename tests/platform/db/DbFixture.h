#pragma once

#include "platform/db/Connection.h"
#include "platform/db/CreateDatabase.h"
#include "platform/db/Error.h"

#include <QTemporaryDir>
#include <climits>
#include <gtest/gtest.h>
#include <memory>

namespace dbtest {

// A small database in a temporary folder: a data-set table and a layer table with one column of
// every declared type, and a few rows.
inline const char* schema = R"(
CREATE TABLE E1 (ID INT32, KEN TEXT COLLATE NOCASE, AKT BOOLEAN DEFAULT 0,
                 BEM LONGTEXT COLLATE NOCASE DEFAULT 'ohne', DATUM DATETIME);
CREATE TABLE E3 (ID INT32 NOT NULL DEFAULT 0, SCHICHTNR INT16 DEFAULT 1, GAOH FLOAT32 DEFAULT 19.5,
                 PHI FLOAT64, KOH INT32, BOV BOOLEAN, TXT TEXT COLLATE NOCASE, DAT DATETIME,
                 PRIMARY KEY (ID, SCHICHTNR));
INSERT INTO E1 (ID, KEN, AKT) VALUES (1, 'Damm', 1), (2, 'Einschnitt', 0), (3, 'Prisma', 0);
INSERT INTO E3 (ID, SCHICHTNR, GAOH, PHI) VALUES (1, 1, 18, 27.5), (1, 2, 19, 30), (1, 3, 20, 32.5);
)";

class DbTest : public ::testing::Test {
protected:
    DbTest() {
        path = dir.filePath(QStringLiteral("ZAB.mdb"));
        db::createDatabase(path, QString::fromUtf8(schema));
        connection = db::Connection::open(path);
    }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<db::Connection> connection;
};

// The number of the db::Error that `f` raises; 0 when it raises nothing, INT_MIN for any other
// exception.
template <class F> int errorNumber(F&& f) {
    try {
        f();
    } catch (const db::Error& error) {
        return error.number();
    } catch (...) {
        return INT_MIN;
    }
    return 0;
}

} // namespace dbtest
