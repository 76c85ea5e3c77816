// The tables of a whole data set.
#include "data/DataSetTables.h"

#include "platform/db/Connection.h"
#include "platform/env/Files.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(DataSetTables, name_every_table_of_the_project_database_each_with_the_id_first) {
    QTemporaryDir dir;
    const QString path = dir.filePath("ZAB.mdb");
    env::copyFile(qEnvironmentVariable("ZAB_PROGRAM_DIR") + "/ZAB.mdb", path, true);
    auto cnn = db::Connection::open(path);
    QSet<QString> tables;
    auto rs = cnn->query("SELECT name FROM sqlite_master WHERE type='table'");
    for (; !rs.isEOF(); rs.MoveNext()) {
        tables << rs.value(0).toString();
    }
    const QStringList& list = data::TABELLEN();
    EXPECT_EQ(QSet<QString>(list.begin(), list.end()), tables);
    EXPECT_EQ(list.size(), 35);
    EXPECT_EQ(list.front(), "E1"); // the list row is written before the others
    for (const QString& table : list) {
        EXPECT_EQ(cnn->table(table).columns.front().name, "ID") << table.toStdString();
    }
}

} // namespace
