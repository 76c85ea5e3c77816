// The column model: a column under a set of keys is a vector of rows in key order.
#include "DataFixture.h"
#include "data/clsDATEN.h"
#include "platform/db/Transaction.h"

#include <functional>

namespace {

using data::clsDATEN;
using ColumnModel = datatest::DataTest;

// Data set 8's rows, which no write of data set 7 may touch.
const char* otherDataSet = "8|1|0|80; 8|1|1|82";

TEST_F(ColumnModel, writes_a_list_position_by_position_and_keeps_one_row_per_position) {
    struct Case {
        const char* name;
        const char* before; // rows of data set 7
        std::function<bool(clsDATEN&)> write;
        const char* after;
    };
    const Case cases[] = {
        {"3 values over 5 rows: the first 3 in key order are overwritten, 2 deleted",
         "(7, 1, 4, 14), (7, 1, 2, 12), (7, 1, 0, 10), (7, 1, 3, 13), (7, 1, 1, 11)",
         [](clsDATEN& t) {
             return t.DVTSF("X1", {1, 2, 3}, {{"POLYNR", 1}, "PKTNR"});
         },
         "7|1|2|3; 7|1|0|1; 7|1|1|2"},
        {"5 values over 3 rows: 2 rows added with the ID and the given key, not the unvalued one",
         "(7, 1, 0, 10), (7, 1, 1, 11), (7, 1, 2, 12)",
         [](clsDATEN& t) {
             return t.DVTSF("X1", {1, 2, 3, 4, 5}, {{"POLYNR", 1}, "PKTNR"});
         },
         "7|1|0|1; 7|1|1|2; 7|1|2|3; 7|1|NULL|4; 7|1|NULL|5"},
        {"a single value collapses the rows under its keys to the first in key order",
         "(7, 1, 2, 12), (7, 1, 0, 10), (7, 1, 1, 11), (7, 2, 0, 20)",
         [](clsDATEN& t) {
             return t.DVTS("X1", 9, {{"POLYNR", 1}, "PKTNR"});
         },
         "7|1|0|9; 7|2|0|20"},
        {"a single value under keys without a row adds one carrying the keys", "(7, 1, 0, 10)",
         [](clsDATEN& t) {
             return t.DVTS("X1", 9, {{"POLYNR", 2}, {"PKTNR", 0}});
         },
         "7|1|0|10; 7|2|0|9"},
        {"the key value 0 restricts like any other", "(7, 0, 0, 10), (7, 1, 0, 11)",
         [](clsDATEN& t) {
             return t.DVTS("X1", 9, {{"POLYNR", 0}});
         },
         "7|0|0|9; 7|1|0|11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        execute("DELETE FROM E4 WHERE ID=7");
        database().execute(QStringLiteral("INSERT INTO E4 (ID, POLYNR, PKTNR, X1) VALUES ") +
                           QString::fromUtf8(c.before));
        clsDATEN table;
        table.ETABELLE("E4");
        EXPECT_TRUE(c.write(table));
        EXPECT_EQ(rows("SELECT ID, POLYNR, PKTNR, X1 FROM E4 WHERE ID=7 ORDER BY rowid"), c.after);
        EXPECT_EQ(rows("SELECT ID, POLYNR, PKTNR, X1 FROM E4 WHERE ID=8 ORDER BY rowid"),
                  otherDataSet);
    }
}

TEST_F(ColumnModel, stores_the_empty_text_as_null_and_every_other_value_unchanged) {
    clsDATEN table;
    table.ETABELLE("E2");
    struct Case {
        const char* name;
        std::function<bool()> write;
        const char* column;
        const char* stored;
    };
    const Case cases[] = {
        {"empty text", [&] { return table.DVTT("BEM", ""); }, "BEM", "NULL"},
        {"blanks", [&] { return table.DVTT("BEM", "  "); }, "BEM", "'  '"},
        {"the text 0", [&] { return table.DVTT("BEM", "0"); }, "BEM", "'0'"},
        {"the number 0", [&] { return table.DVTI("BVERF", 0); }, "BVERF", "0"},
        {"false", [&] { return table.DVTB("BO", false); }, "BO", "False"},
        {"Empty", [&] { return table.DVTV("FAK", vb::Variant()); }, "FAK", "NULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        execute("DELETE FROM E2");
        execute("INSERT INTO E2 (ID, BVERF, FAK, BO, BEM) VALUES (7, 5, 5, 1, 'x')");
        EXPECT_TRUE(c.write());
        const QString sql = QStringLiteral("SELECT %1 FROM E2").arg(QString::fromUtf8(c.column));
        EXPECT_EQ(rows(sql.toUtf8().constData()), c.stored);
    }
}

TEST_F(ColumnModel, writes_text_keys_into_new_rows_only_when_they_have_a_value) {
    clsDATEN table;
    table.ETABELLE("G2_2");
    table.ESPK1("KEN");
    table.ESPK1W("W");
    ASSERT_TRUE(table.DVTS("PX", 1.5f, {{"IDOBJEKT", 11}, {"LFDNR", 3}, {"PKTNR", 0}}));
    ASSERT_TRUE(table.DVTS("PX", 2.5f, {{"IDOBJEKT", 11}, {"LFDNR", 3}, {"PKTNR", 0}}));
    table.ESPK1W("");
    ASSERT_TRUE(table.DVTS("PX", 3.5f, {{"IDOBJEKT", 11}, {"LFDNR", 3}, {"PKTNR", 0}}));
    EXPECT_EQ(rows("SELECT ID, IDOBJEKT, LFDNR, PKTNR, KEN, PX FROM G2_2 ORDER BY rowid"),
              "7|11|3|0|'W'|2.5; 7|11|3|0|NULL|3.5");
}

TEST_F(ColumnModel, a_polygon_written_column_by_column_over_another_layout_reads_back_equal) {
    // POLYNR, PKTNR and X1 of the new layout, in key order.
    const std::vector<std::int16_t> polygons{1, 1, 2, 2, 2, 3};
    const std::vector<std::int16_t> points{0, 1, 0, 1, 2, 0};
    const std::vector<float> xs{0.5f, 1.5f, 10.5f, 11.5f, 12.5f, 20.5f};
    const char* oldLayouts[] = {
        // more rows than the new layout, keys interleaved
        "(7, 2, 1, 91), (7, 1, 3, 92), (7, 1, 0, 93), (7, 4, 0, 94), (7, 1, 1, 95), "
        "(7, 2, 0, 96), (7, 1, 2, 97), (7, 3, 5, 98)",
        // fewer rows
        "(7, 5, 0, 91), (7, 5, 1, 92), (7, 1, 7, 93)",
    };
    for (const char* old : oldLayouts) {
        SCOPED_TRACE(old);
        execute("DELETE FROM E4 WHERE ID=7");
        database().execute(QStringLiteral("INSERT INTO E4 (ID, POLYNR, PKTNR, X1) VALUES ") +
                           QString::fromUtf8(old));
        clsDATEN table;
        table.ETABELLE("E4");
        ASSERT_TRUE(table.DVTIF("POLYNR", polygons, {"POLYNR"}));
        ASSERT_TRUE(table.DVTIF("PKTNR", points, {"POLYNR", "PKTNR"}));
        ASSERT_TRUE(table.DVTSF("X1", xs, {"POLYNR", "PKTNR"}));

        std::vector<std::int16_t> readPolygons(polygons.size(), -1);
        std::vector<std::int16_t> readPoints(points.size(), -1);
        std::vector<float> readXs(xs.size(), -1);
        ASSERT_TRUE(table.DTVIF("POLYNR", readPolygons, {"POLYNR", "PKTNR"}));
        ASSERT_TRUE(table.DTVIF("PKTNR", readPoints, {"POLYNR", "PKTNR"}));
        ASSERT_TRUE(table.DTVSF("X1", readXs, {"POLYNR", "PKTNR"}));
        EXPECT_EQ(readPolygons, polygons);
        EXPECT_EQ(readPoints, points);
        EXPECT_EQ(readXs, xs);
        // Each point under its own keys, as the engine reads them.
        for (std::size_t i = 0; i < xs.size(); ++i) {
            float x = -1;
            ASSERT_TRUE(table.DTVS("X1", x, {{"POLYNR", polygons[i]}, {"PKTNR", points[i]}}));
            EXPECT_EQ(x, xs[i]);
        }
        EXPECT_EQ(rows("SELECT COUNT(*) FROM E4 WHERE ID=7"), "6");
        EXPECT_EQ(rows("SELECT ID, POLYNR, PKTNR, X1 FROM E4 WHERE ID=8 ORDER BY rowid"),
                  otherDataSet);
    }
}

TEST_F(ColumnModel, reads_row_i_into_position_i_and_leaves_the_rest_as_it_was) {
    execute("INSERT INTO E4 (ID, POLYNR, PKTNR, X1) VALUES (7, 1, 3, 13), (7, 1, 1, NULL), "
            "(7, 1, 0, 10), (7, 1, 2, 12)");
    clsDATEN table;
    table.ETABELLE("E4");
    const vb::Variant old("alt");
    const vb::Variant x10(10.0f), x12(12.0f), x13(13.0f);
    struct Case {
        const char* name;
        std::size_t size;
        data::Keys keys;
        std::vector<vb::Variant> expected;
    };
    const Case cases[] = {
        {"a Null row keeps its position, later positions keep theirs",
         6,
         {"POLYNR", "PKTNR"},
         {x10, old, x12, x13, old, old}},
        {"a shorter list takes the first rows", 2, {"POLYNR", "PKTNR"}, {x10, old}},
        {"an empty selection changes nothing", 3, {{"POLYNR", 9}}, {old, old, old}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<vb::Variant> list(c.size, old);
        EXPECT_TRUE(table.SPALTELESEN("X1", list, c.keys));
        EXPECT_EQ(list, c.expected);
    }
}

TEST_F(ColumnModel, writes_inside_the_callers_transaction_without_committing_it) {
    clsDATEN table;
    table.ETABELLE("E3");
    {
        db::Transaction save(database());
        ASSERT_TRUE(table.DVTSF("GAOH", {18, 19}, {"SCHICHTNR"}));
        ASSERT_TRUE(table.DVTS("GAOH", 20, {{"SCHICHTNR", 5}}));
        EXPECT_EQ(rows("SELECT COUNT(*) FROM E3"), "3");
        // not committed: the save fails and rolls back
    }
    EXPECT_EQ(rows("SELECT COUNT(*) FROM E3"), "0");

    // Outside a transaction every transfer is committed at its end.
    ASSERT_TRUE(table.DVTS("GAOH", 20, {{"SCHICHTNR", 5}}));
    EXPECT_FALSE(database().inTransaction());
    auto other = db::Connection::open(path);
    EXPECT_EQ(other->scalar(QStringLiteral("SELECT COUNT(*) FROM E3")),
              vb::Variant(std::int32_t(1)));
}

} // namespace
