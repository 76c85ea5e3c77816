// The rows of a table read once: the values and counts a query per value would give, one
// statement for the columns read together, and the messages of a column that cannot be read.
#include "data/KeyedRows.h"

#include "DataFixture.h"
#include "data/clsDATEN.h"

namespace {

using datatest::DataTest;

class KeyedRowsTest : public DataTest {
protected:
    KeyedRowsTest() {
        // Data set 7: polygon 0 with points 0-2 (point 1 twice: the first row counts), polygon
        // 2 with a Null value at point 3; data set 8's rows never count.
        execute("INSERT INTO E4 (ID, POLYNR, PKTNR, X1, Y1) VALUES "
                "(7, 2, 3, NULL, 23), (7, 0, 1, 1, 11), (7, 0, 0, 0, 10), (7, 0, 2, 2, 12), "
                "(7, 0, 1, 99, 99)");
        E4.ETABELLE(QStringLiteral("E4"));
    }
    data::clsDATEN E4;
};

TEST_F(KeyedRowsTest, gives_what_single_reads_and_index_queries_give) {
    data::KeyedRows rows(E4, {QStringLiteral("POLYNR"), QStringLiteral("PKTNR")});
    ASSERT_TRUE(rows.load(QStringList{QStringLiteral("X1"), QStringLiteral("Y1")}));

    struct Case {
        const char* name;
        int k1, k2;
    };
    const Case cases[] = {{"first point", 0, 0},   {"a key held twice", 0, 1},
                          {"last point", 0, 2},    {"a Null value", 2, 3},
                          {"no such point", 1, 0}, {"data set 8's point", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* column : {"X1", "Y1"}) {
            vb::Variant single;
            ASSERT_TRUE(
                E4.DTVV(QString::fromLatin1(column), single, {{"POLYNR", c.k1}, {"PKTNR", c.k2}}));
            EXPECT_EQ(rows.value(QString::fromLatin1(column), c.k1, c.k2), single) << column;
        }
    }
    // A read by the outer key alone finds the polygon's first point.
    EXPECT_EQ(rows.firstValue(QStringLiteral("Y1"), 2).toDouble(), 23);
    EXPECT_TRUE(rows.firstValue(QStringLiteral("Y1"), 1).isEmpty());

    EXPECT_EQ(rows.count(), 5);
    EXPECT_EQ(rows.count(0), 4);
    EXPECT_EQ(rows.count(0, 1), 2);
    EXPECT_EQ(rows.count(1, 0), 0);
    EXPECT_EQ(rows.smallestOuter(), 0);
    EXPECT_EQ(rows.largestOuter(), 2);
    EXPECT_EQ(rows.largestInner(), 3);
    EXPECT_EQ(rows.largestInner(0), 2);
    EXPECT_EQ(rows.largestInner(1), std::nullopt);
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(KeyedRowsTest, a_column_that_cannot_be_read_shows_its_message_and_the_others_are_read) {
    const QStringList columns{QStringLiteral("X1"), QStringLiteral("GONE"), QStringLiteral("Y1")};
    struct Case {
        const char* name;
        bool untilFirstFailure;
        double y; // Y1 of point (0, 2); 0 when it was not read
    };
    for (const Case c : {Case{"every column", false, 12}, Case{"up to the failure", true, 0}}) {
        SCOPED_TRACE(c.name);
        prompts->clear();
        prompts->answer(ui::vbOK);
        data::KeyedRows rows(E4, {QStringLiteral("POLYNR"), QStringLiteral("PKTNR")});
        EXPECT_FALSE(rows.load(columns, c.untilFirstFailure));
        ASSERT_EQ(prompts->recorded().size(), 1u);
        EXPECT_EQ(prompts->last().title, "Datenfehler");
        EXPECT_TRUE(prompts->last().text.contains("Spalte GONE der Tabelle E4"));
        EXPECT_EQ(rows.value(QStringLiteral("X1"), 0, 2).toDouble(), 2);
        EXPECT_EQ(rows.value(QStringLiteral("Y1"), 0, 2).toDouble(), c.y);
        EXPECT_TRUE(rows.value(QStringLiteral("GONE"), 0, 2).isEmpty());
    }
}

TEST_F(KeyedRowsTest, a_table_without_keys_answers_with_its_first_row) {
    execute("INSERT INTO E2 (ID, BVERF, FAK) VALUES (7, 3, 1.5), (8, 4, 2.5)");
    data::clsDATEN E2;
    E2.ETABELLE(QStringLiteral("E2"));
    data::KeyedRows rows(E2, {});
    ASSERT_TRUE(rows.load(QStringList{QStringLiteral("BVERF"), QStringLiteral("FAK")}));
    EXPECT_EQ(rows.value(QStringLiteral("BVERF"), 0).toDouble(), 3);
    EXPECT_EQ(rows.value(QStringLiteral("FAK"), 0).toDouble(), 1.5);
    EXPECT_EQ(rows.count(), 1);

    data::KeyedRows none(E4, {});
    E4.ESPIDW(99);
    ASSERT_TRUE(none.load(QStringList{QStringLiteral("X1")}));
    EXPECT_EQ(none.count(), 0);
    EXPECT_TRUE(none.value(QStringLiteral("X1"), 0).isEmpty());
}

} // namespace
