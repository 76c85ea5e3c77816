#include "DbFixture.h"
#include "platform/vb/NumberLocale.h"

#include <cmath>
#include <limits>

namespace {

using dbtest::errorNumber;
using DbRecordset = dbtest::DbTest;

const vb::NumberLocale german{QLatin1Char(','), QStringLiteral("de")};

TEST_F(DbRecordset, is_a_snapshot_that_later_changes_do_not_reach) {
    auto rs = connection->query(QStringLiteral("SELECT [KEN] FROM [E1] ORDER BY [ID]"));
    connection->execute(QStringLiteral("UPDATE E1 SET KEN='anders'"));
    connection->execute(QStringLiteral("INSERT INTO E1 (ID) VALUES (4)"));
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.value("KEN"), vb::Variant("Damm"));
    rs.MoveLast();
    EXPECT_EQ(rs.value("ken"), vb::Variant("Prisma"));
}

TEST_F(DbRecordset, update_writes_only_the_assigned_fields_of_the_row) {
    auto rs = connection->query(QStringLiteral("SELECT * FROM [E3] WHERE [ID] = 1 ORDER BY "
                                               "[SCHICHTNR]"));
    ASSERT_TRUE(rs.isUpdatable());
    // Another writer changes a column of the same row after the snapshot was taken.
    connection->execute(QStringLiteral("UPDATE E3 SET PHI=35 WHERE SCHICHTNR=1"));
    rs.setValue("GAOH", vb::Variant(21.5));
    rs.Update();
    EXPECT_EQ(rs.value("GAOH"), vb::Variant(21.5f));
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT PHI FROM E3 WHERE SCHICHTNR=1")),
              vb::Variant(35.0));
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT GAOH FROM E3 WHERE SCHICHTNR=1")),
              vb::Variant(21.5f));
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT GAOH FROM E3 WHERE SCHICHTNR=2")),
              vb::Variant(19.0f));
}

// Writes `value` into `column` of a new E3 row and returns what a fresh query reads back; the
// snapshot must agree with it.
vb::Variant roundTrip(db::Connection& connection, const QString& column, const vb::Variant& value) {
    connection.execute(QStringLiteral("DELETE FROM E3 WHERE ID=9"));
    auto rs = connection.query(QStringLiteral("SELECT * FROM E3 WHERE ID=9"));
    rs.AddNew();
    rs.setValue("ID", vb::Variant(9));
    rs.setValue(column, value);
    rs.Update();
    const vb::Variant snapshot = rs.value(column);
    const auto fresh = connection.query(QStringLiteral("SELECT * FROM E3 WHERE ID=9"));
    EXPECT_EQ(fresh.value(column), snapshot);
    return fresh.value(column);
}

TEST_F(DbRecordset, assigned_values_are_converted_by_the_declared_column_type) {
    const vb::ScopedNumberLocale locale(german);
    struct Case {
        const char* name;
        const char* column;
        vb::Variant value;
        vb::Variant stored; // read back; unused when an error is expected
        int error;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"Empty writes Null", "PHI", vb::Variant(), vb::Variant::null(), 0},
        {"Null writes Null", "TXT", vb::Variant::null(), vb::Variant::null(), 0},
        {"empty text into text", "TXT", vb::Variant(""), vb::Variant(""), 0},
        {"locale text into Single", "GAOH", vb::Variant("12,5"), vb::Variant(12.5f), 0},
        {"double rounded to Single", "GAOH", vb::Variant(0.1), vb::Variant(0.1f), 0},
        {"not a number", "GAOH", vb::Variant("abc"), {}, vb::TypeMismatch},
        {"empty text into number", "PHI", vb::Variant(""), {}, vb::TypeMismatch},
        {"beyond float", "GAOH", vb::Variant(1e39), {}, vb::Overflow},
        {"infinite Double", "PHI", vb::Variant(inf), {}, vb::Overflow},
        {"Integer upper bound", "SCHICHTNR", vb::Variant(32767), vb::Variant(std::int16_t(32767)),
         0},
        {"Integer lower bound", "SCHICHTNR", vb::Variant(-32768.0),
         vb::Variant(std::int16_t(-32768)), 0},
        {"Integer overflow", "SCHICHTNR", vb::Variant(32768), {}, vb::Overflow},
        {"Integer half to even", "SCHICHTNR", vb::Variant("2,5"), vb::Variant(std::int16_t(2)), 0},
        {"Long overflow", "KOH", vb::Variant(2147483648.0), {}, vb::Overflow},
        {"Boolean true", "BOV", vb::Variant(-1), vb::Variant(true), 0},
        {"Boolean text", "BOV", vb::Variant("abc"), {}, vb::TypeMismatch},
        {"number into text", "TXT", vb::Variant(12.5), vb::Variant("12,5"), 0},
        {"date", "DAT", vb::Variant(vb::Date{45000.25}), vb::Variant(vb::Date{45000.25}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString column = QString::fromUtf8(c.column);
        if (c.error != 0) {
            auto rs = connection->query(QStringLiteral("SELECT * FROM E3"));
            EXPECT_EQ(errorNumber([&] { rs.setValue(column, c.value); }), c.error);
        } else {
            EXPECT_EQ(roundTrip(*connection, column, c.value), c.stored);
        }
    }
    // A Single is stored as the float's own double value.
    roundTrip(*connection, QStringLiteral("GAOH"), vb::Variant(0.1));
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT GAOH * 1 FROM E3 WHERE ID=9")),
              vb::Variant(static_cast<double>(0.1f)));
}

TEST_F(DbRecordset, add_new_stores_the_assigned_columns_and_the_table_defaults) {
    auto rs = connection->query(QStringLiteral("SELECT [GAOH],[ID],[SCHICHTNR] FROM [E3] WHERE "
                                               "[ID] = 2 ORDER BY [SCHICHTNR]"));
    ASSERT_TRUE(rs.isEOF());
    rs.AddNew();
    rs.setValue("ID", vb::Variant(2));
    rs.Update();
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_FALSE(rs.isEOF());
    EXPECT_EQ(rs.value("SCHICHTNR"), vb::Variant(std::int16_t(1)));
    EXPECT_EQ(rs.value("GAOH"), vb::Variant(19.5f));
    // the new row is current and can be changed by its rowid
    rs.setValue("GAOH", vb::Variant(17));
    rs.Update();
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT GAOH FROM E3 WHERE ID=2")),
              vb::Variant(17.0f));
    rs.MoveNext();
    EXPECT_TRUE(rs.isEOF());

    auto e1 = connection->query(QStringLiteral("SELECT * FROM E1"));
    e1.AddNew();
    e1.Update();
    e1.MoveLast();
    EXPECT_EQ(e1.value("BEM"), vb::Variant("ohne"));
    EXPECT_EQ(e1.value("AKT"), vb::Variant(false));
    EXPECT_EQ(e1.value("ID"), vb::Variant::null());
}

TEST_F(DbRecordset, booleans_are_stored_as_one_and_any_non_zero_reads_true) {
    auto rs = connection->query(QStringLiteral("SELECT * FROM [E1] ORDER BY [ID]"));
    rs.MoveNext();
    rs.setValue("AKT", vb::Variant(true));
    rs.MoveFirst(); // saves the pending assignment
    rs.setValue("AKT", vb::Variant(false));
    rs.Update();
    connection->execute(QStringLiteral("INSERT INTO E1 (ID, AKT) VALUES (4, 2), (5, -1)"));

    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT [ID] FROM [E1] WHERE [AKT]=true")),
              vb::Variant(2));
    auto stored = connection->query(QStringLiteral("SELECT [AKT] FROM [E1] WHERE [ID]>3"));
    ASSERT_EQ(stored.RecordCount(), 2);
    for (; !stored.isEOF(); stored.MoveNext()) {
        EXPECT_EQ(stored.value(0), vb::Variant(true));
    }
}

TEST_F(DbRecordset, values_a_foreign_writer_stored_read_as_stored) {
    connection->execute(QStringLiteral(
        "INSERT INTO E3 (ID, SCHICHTNR, GAOH, KOH, BOV, DAT) VALUES (5, 70000, 'abc', 2.5, "
        "'ja', 'gestern')"));
    const auto rs = connection->query(QStringLiteral("SELECT * FROM E3 WHERE ID=5"));
    EXPECT_EQ(rs.value("SCHICHTNR"), vb::Variant(70000));
    EXPECT_EQ(rs.value("GAOH"), vb::Variant("abc"));
    EXPECT_EQ(rs.value("KOH"), vb::Variant(2.5));
    EXPECT_EQ(rs.value("BOV"), vb::Variant("ja"));
    EXPECT_EQ(rs.value("DAT"), vb::Variant("gestern"));
}

TEST_F(DbRecordset, navigation_follows_eof_and_bof) {
    auto empty = connection->query(QStringLiteral("SELECT * FROM E1 WHERE ID=0"));
    EXPECT_TRUE(empty.isEOF());
    EXPECT_TRUE(empty.isBOF());
    EXPECT_EQ(empty.RecordCount(), 0);
    EXPECT_EQ(errorNumber([&] { empty.MoveNext(); }), vb::NoCurrentRecord);
    EXPECT_EQ(errorNumber([&] { empty.MoveFirst(); }), vb::NoCurrentRecord);
    EXPECT_EQ(errorNumber([&] { empty.value(0); }), vb::NoCurrentRecord);

    auto rs = connection->query(QStringLiteral("SELECT [ID] FROM [E1] ORDER BY [ID]"));
    EXPECT_FALSE(rs.isBOF());
    EXPECT_EQ(rs.value(0), vb::Variant(1));
    rs.MoveLast();
    EXPECT_EQ(rs.value(0), vb::Variant(3));
    rs.MoveNext();
    EXPECT_TRUE(rs.isEOF());
    EXPECT_FALSE(rs.isBOF());
    EXPECT_EQ(errorNumber([&] { rs.value(0); }), vb::NoCurrentRecord);
    EXPECT_EQ(errorNumber([&] { rs.MoveNext(); }), vb::NoCurrentRecord);
    rs.MovePrevious();
    EXPECT_EQ(rs.value(0), vb::Variant(3));
    rs.MoveFirst();
    rs.MovePrevious();
    EXPECT_TRUE(rs.isBOF());
    EXPECT_EQ(errorNumber([&] { rs.MovePrevious(); }), vb::NoCurrentRecord);
    rs.MoveNext();
    EXPECT_EQ(rs.value(0), vb::Variant(1));
}

TEST_F(DbRecordset, delete_marks_the_current_row_until_the_next_move) {
    auto rs = connection->query(QStringLiteral("SELECT [ID],[KEN] FROM [E1] ORDER BY [ID]"));
    rs.MoveNext();
    rs.Delete();
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_FALSE(rs.isEOF());
    EXPECT_EQ(errorNumber([&] { rs.value(0); }), vb::NoCurrentRecord);
    EXPECT_EQ(errorNumber([&] { rs.Delete(); }), vb::NoCurrentRecord);
    rs.MoveNext();
    EXPECT_EQ(rs.value(0), vb::Variant(3));
    rs.MovePrevious(); // skips the deleted row
    EXPECT_EQ(rs.value(0), vb::Variant(1));
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT count(*) FROM E1 WHERE ID=2")),
              vb::Variant(0));

    // Deleting every row the way the column writer drops surplus rows.
    rs.MoveFirst();
    while (!rs.isEOF()) {
        rs.Delete();
        rs.MoveNext();
    }
    EXPECT_TRUE(rs.isBOF());
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT count(*) FROM E1")), vb::Variant(0));
}

TEST_F(DbRecordset, fields_are_found_by_name_without_case_and_a_repeated_name_means_the_first) {
    auto rs = connection->query(QStringLiteral("SELECT [SCHICHTNR],[ID],[SCHICHTNR] FROM [E3] "
                                               "WHERE [ID] = 1 ORDER BY [SCHICHTNR]"));
    ASSERT_EQ(rs.fieldCount(), 3);
    EXPECT_EQ(rs.fieldName(1), QStringLiteral("ID"));
    EXPECT_EQ(rs.fieldIndex("schichtnr"), 0);
    EXPECT_EQ(rs.fieldIndex("FEHLT"), -1);
    EXPECT_EQ(rs.fieldType(0), db::ColumnType::Integer);
    EXPECT_EQ(errorNumber([&] { rs.value("FEHLT"); }), vb::ItemNotFound);
    EXPECT_EQ(errorNumber([&] { rs.value(3); }), vb::ItemNotFound);
    EXPECT_EQ(errorNumber([&] { rs.setValue("FEHLT", vb::Variant(1)); }), vb::ItemNotFound);

    rs.MoveLast();
    rs.setValue("SCHICHTNR", vb::Variant(7));
    EXPECT_EQ(rs.value(2), vb::Variant(std::int16_t(7)));
    rs.Update();
    EXPECT_EQ(rs.value(2), vb::Variant(std::int16_t(7)));
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT max(SCHICHTNR) FROM E3")), vb::Variant(7));
}

TEST_F(DbRecordset, queries_that_do_not_read_one_table_row_by_row_are_read_only) {
    struct Case {
        const char* sql;
        db::ColumnType type;
    };
    const Case cases[] = {
        {"SELECT MAX([ID]) FROM [E1]", db::ColumnType::Unknown},
        {"SELECT COUNT(*) AS N FROM E3", db::ColumnType::Unknown},
        {"SELECT DISTINCT [ID] FROM [E3]", db::ColumnType::Long},
        {"SELECT [ID] FROM [E3] GROUP BY [ID]", db::ColumnType::Long},
        {"SELECT a.[KEN] FROM E1 a JOIN E3 b ON a.ID=b.ID", db::ColumnType::Text},
        {"SELECT [KEN] FROM E1, E3 WHERE E1.ID=E3.ID", db::ColumnType::Text},
        {"SELECT [ID] FROM (SELECT [ID] FROM E1)", db::ColumnType::Long},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        auto rs = connection->query(QString::fromUtf8(c.sql));
        EXPECT_FALSE(rs.isUpdatable());
        EXPECT_EQ(rs.fieldType(0), c.type);
        EXPECT_GT(rs.RecordCount(), 0);
        EXPECT_EQ(errorNumber([&] { rs.setValue(0, vb::Variant(1)); }), db::NotUpdatable);
        EXPECT_EQ(errorNumber([&] { rs.AddNew(); }), db::NotUpdatable);
        EXPECT_EQ(errorNumber([&] { rs.Delete(); }), db::NotUpdatable);
    }
    EXPECT_EQ(connection->query(QStringLiteral("SELECT MAX(ID) FROM E1")).value(0), vb::Variant(3));
}

TEST_F(DbRecordset, pending_assignments_are_saved_by_a_move_and_dropped_by_cancel_or_close) {
    const QString ken = QStringLiteral("SELECT KEN FROM E1 WHERE ID=1");
    {
        auto rs = connection->query(QStringLiteral("SELECT * FROM E1 ORDER BY ID"));
        rs.setValue("KEN", vb::Variant("verworfen"));
        EXPECT_EQ(rs.value("KEN"), vb::Variant("verworfen"));
        rs.CancelUpdate();
        EXPECT_EQ(rs.value("KEN"), vb::Variant("Damm"));
        rs.setValue("KEN", vb::Variant("nie gespeichert"));
    } // the destructor discards it
    EXPECT_EQ(connection->scalar(ken), vb::Variant("Damm"));

    auto rs = connection->query(QStringLiteral("SELECT * FROM E1 ORDER BY ID"));
    rs.setValue("KEN", vb::Variant("Damm 2"));
    rs.MoveNext();
    EXPECT_EQ(connection->scalar(ken), vb::Variant("Damm 2"));
    rs.AddNew();
    rs.setValue("ID", vb::Variant(4));
    rs.MoveFirst(); // inserts the new row first
    EXPECT_EQ(rs.RecordCount(), 4);
    rs.Close();
    EXPECT_EQ(errorNumber([&] { rs.MoveNext(); }), db::ObjectClosed);
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT count(*) FROM E1")), vb::Variant(4));
}

// The positional column writer: overwrite the rows in key order, add rows at the end, delete the
// surplus rows.
TEST_F(DbRecordset, positional_writes_overwrite_add_and_delete_rows) {
    struct Case {
        const char* name;
        std::vector<float> values;
    };
    const Case cases[] = {
        {"fewer values than rows", {1.5f}},
        {"more values than rows", {1.5f, 2.5f, 3.5f, 4.5f, 5.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString select = QStringLiteral("SELECT [GAOH],[ID],[SCHICHTNR] FROM [E3] WHERE "
                                              "[ID] = 1 ORDER BY [SCHICHTNR]");
        auto rs = connection->query(select);
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            if (rs.isEOF()) {
                rs.AddNew();
                rs.setValue("SCHICHTNR", vb::Variant(static_cast<int>(i) + 1));
            } else if (i == 0) {
                rs.MoveFirst();
            }
            rs.setValue("GAOH", vb::Variant(c.values[i]));
            rs.setValue("ID", vb::Variant(1));
            rs.Update();
            if (!rs.isEOF()) {
                rs.MoveNext();
            }
        }
        while (!rs.isEOF()) {
            rs.Delete();
            rs.MoveNext();
        }
        auto check = connection->query(select);
        std::vector<float> stored;
        for (; !check.isEOF(); check.MoveNext()) {
            stored.push_back(check.value(0).toSingle());
        }
        EXPECT_EQ(stored, c.values);
    }
}

} // namespace
