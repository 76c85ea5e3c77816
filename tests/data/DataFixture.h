#pragma once

#include "support/Printers.h"
#include "data/ProjectContext.h"
#include "platform/db/Connection.h"
#include "platform/db/CreateDatabase.h"
#include "platform/db/Values.h"
#include "platform/vb/Error.h"
#include "support/ScriptedPrompts.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace datatest {

// A project database with the tables the tests need, in their declared column types. Data set
// 7 is the current one; data set 8 has rows in the per-data-set tables that no test of data
// set 7 may touch.
inline const char* schema = R"(
CREATE TABLE E1 (ID INT32 NOT NULL PRIMARY KEY, KEN TEXT COLLATE NOCASE,
                 KOM TEXT COLLATE NOCASE, AKT BOOLEAN NOT NULL DEFAULT 0);
CREATE TABLE E2 (ID INT32, BVERF INT16, NR INT32, FAK FLOAT32, GEN FLOAT64, BO BOOLEAN,
                 BEM TEXT COLLATE NOCASE, DATUM DATETIME);
CREATE TABLE E3 (ID INT32, SCHICHTNR INT16, GAOH FLOAT32, BEZ TEXT COLLATE NOCASE);
CREATE TABLE E4 (ID INT32, POLYNR INT16, PKTNR INT16, X1 FLOAT32, Y1 FLOAT32);
CREATE TABLE G2_1 (ID INT32, IDOBJEKT INT16, KEN INT16, LFDNR INT16, TXT TEXT COLLATE NOCASE);
CREATE TABLE G2_2 (ID INT32, IDOBJEKT INT16, LFDNR INT16, PKTNR INT16, KEN TEXT COLLATE NOCASE,
                   PX FLOAT32);
INSERT INTO E1 (ID, KEN, AKT) VALUES (0, 'Vorlage', 0), (7, 'Damm', 1), (8, 'Einschnitt', 0);
INSERT INTO E4 (ID, POLYNR, PKTNR, X1, Y1) VALUES (8, 1, 0, 80, 81), (8, 1, 1, 82, 83);
)";

class DataTest : public ::testing::Test {
protected:
    DataTest() {
        path = dir.filePath(QStringLiteral("ZAB.mdb"));
        db::createDatabase(path, QString::fromUtf8(schema));
        context.workingCopy = db::Connection::open(path);
        context.projectsFolder = dir.path();
        context.project = QStringLiteral("TE0001.00");
    }

    db::Connection& database() { return *context.workingCopy; }
    void execute(const char* sql) { database().execute(QString::fromUtf8(sql)); }

    // A value as the row dumps show it: NULL, a number, True/False, 'a text', a date as its ISO
    // text.
    static QString shown(const vb::Variant& value) {
        if (value.isNull()) {
            return QStringLiteral("NULL");
        }
        if (const auto* text = value.get<QString>()) {
            return QLatin1Char('\'') + *text + QLatin1Char('\'');
        }
        if (const auto* flag = value.get<bool>()) {
            return *flag ? QStringLiteral("True") : QStringLiteral("False");
        }
        if (const auto* date = value.get<vb::Date>()) {
            return db::dateToText(*date);
        }
        return QString::number(value.toDouble());
    }

    // The rows of a query as text, one "a|b|c" per row joined by "; " (see shown()).
    QString rows(const char* sql) {
        const QString text = QString::fromUtf8(sql);
        auto recordset = database().query(text);
        QStringList lines;
        for (; !recordset.isEOF(); recordset.MoveNext()) {
            QStringList fields;
            for (int f = 0; f < recordset.fieldCount(); ++f) {
                fields << shown(recordset.value(f));
            }
            lines << fields.join(QLatin1Char('|'));
        }
        return lines.join(QStringLiteral("; "));
    }

    QTemporaryDir dir;
    QString path;
    data::SimpleProjectContext context;
    data::ScopedProjectContext contextScope{context};
    // Any prompt a test did not script fails it.
    ScriptedPrompts prompts;
};

} // namespace datatest
