// The template databases against the described tables: columns, types, keys, defaults of new
// rows, and every column type through the database layer.
#include "Expectations.h"
#include "ExpectedSchema.h"
#include "TemplateFixture.h"
#include "data/DataSet.h"
#include "data/DataSetTables.h"
#include "platform/db/Error.h"
#include "schema/Catalogue.h"
#include "schema/InputCodes.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sqlite3.h>
#include <tuple>

namespace {

using schematest::expectedTables;
using schematest::Key;
using TemplateTables = schematest::TemplateTest;

QStringList indexColumns(db::Connection& connection, const QString& index) {
    QStringList columns;
    db::Recordset info =
        connection.query(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"),
                         {vb::Variant(index)});
    for (; !info.isEOF(); info.MoveNext()) {
        columns << info.value(0).toString();
    }
    return columns;
}

QString collation(db::Connection& connection, const QString& table, const QString& column) {
    const char* declared = nullptr;
    const char* collating = nullptr;
    int notNull = 0, primaryKey = 0, autoIncrement = 0;
    const int rc = sqlite3_table_column_metadata(
        connection.handle(), nullptr, table.toUtf8().constData(), column.toUtf8().constData(),
        &declared, &collating, &notNull, &primaryKey, &autoIncrement);
    return rc == SQLITE_OK ? QString::fromUtf8(collating) : QString();
}

TEST_F(TemplateTables, hold_every_described_column_with_its_type_in_order) {
    for (const auto& expected : expectedTables()) {
        SCOPED_TRACE((expected.database + u'.' + expected.name).toStdString());
        db::Connection& connection = database(expected.database);
        const db::TableInfo& actual = connection.table(expected.name);
        ASSERT_EQ(actual.columns.size(), expected.columns.size());
        for (std::size_t i = 0; i < expected.columns.size(); ++i) {
            SCOPED_TRACE(expected.columns[i].name.toStdString());
            EXPECT_EQ(actual.columns[i].name, expected.columns[i].name);
            EXPECT_EQ(actual.columns[i].type, expected.columns[i].type);
            const auto type = expected.columns[i].type;
            if (type == db::ColumnType::Text || type == db::ColumnType::Memo) {
                EXPECT_EQ(collation(connection, expected.name, expected.columns[i].name),
                          QStringLiteral("NOCASE"));
            }
        }
    }
}

TEST_F(TemplateTables, key_their_rows_as_described) {
    for (const auto& expected : expectedTables()) {
        SCOPED_TRACE((expected.database + u'.' + expected.name).toStdString());
        db::Connection& connection = database(expected.database);
        QStringList primaryKey;
        for (int position = 1;; ++position) {
            bool found = false;
            for (const auto& column : connection.table(expected.name).columns) {
                if (column.primaryKey == position) {
                    primaryKey << column.name;
                    found = true;
                }
            }
            if (!found) {
                break;
            }
        }
        const QString keyIndex = expected.name + QStringLiteral("_KEY");
        if (expected.key == Key::Primary) {
            EXPECT_EQ(primaryKey, expected.keyColumns);
            EXPECT_TRUE(indexColumns(connection, keyIndex).isEmpty());
        } else {
            // Written column by column, a key repeats between two statements: no unique key.
            EXPECT_TRUE(primaryKey.isEmpty());
            EXPECT_EQ(indexColumns(connection, keyIndex), expected.keyColumns);
            EXPECT_EQ(connection
                          .scalar(QStringLiteral("SELECT [unique] FROM pragma_index_list(?) "
                                                 "WHERE name=?"),
                                  {vb::Variant(expected.name), vb::Variant(keyIndex)})
                          .toLong(),
                      0);
        }
        // The data set's ID (and every key of the tables outside the project) is never Null.
        EXPECT_TRUE(connection.table(expected.name).columns.front().notNull);
    }
}

TEST_F(TemplateTables, are_exactly_the_described_ones) {
    std::map<QString, std::set<QString>> expected;
    for (const auto& table : expectedTables()) {
        expected[table.database].insert(table.name);
    }
    for (const auto& [name, tables] : expected) {
        SCOPED_TRACE(name.toStdString());
        std::set<QString> actual;
        db::Recordset master = database(name).query(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'"));
        for (; !master.isEOF(); master.MoveNext()) {
            actual.insert(master.value(0).toString());
        }
        EXPECT_EQ(actual, tables);
    }
    // The project database holds exactly the tables that make up a data set, each keyed by
    // the data set's ID first (export and import copy these tables by position).
    const std::set<QString> perDataSet(data::TABELLEN().begin(), data::TABELLEN().end());
    EXPECT_EQ(perDataSet, expected[QStringLiteral("ZAB")]);
    EXPECT_EQ(data::TABELLEN().size(), 35);
    for (const QString& table : perDataSet) {
        EXPECT_EQ(database(QStringLiteral("ZAB")).table(table).columns.front().name,
                  QStringLiteral("ID"))
            << table.toStdString();
    }
}

// A new row that names only its ID (as a save writes E10, and the recalculation A1).
std::map<QString, vb::Variant> newRow(db::Connection& connection, const QString& table) {
    db::Recordset adding =
        connection.query(QStringLiteral("SELECT * FROM [%1] WHERE [ID]=7").arg(table));
    adding.AddNew();
    adding.setValue(QStringLiteral("ID"), vb::Variant(std::int32_t{7}));
    adding.Update();
    db::Recordset row =
        connection.query(QStringLiteral("SELECT * FROM [%1] WHERE [ID]=7").arg(table));
    std::map<QString, vb::Variant> values;
    for (int i = 0; i < row.fieldCount(); ++i) {
        values[row.fieldName(i)] = row.value(i);
    }
    return values;
}

TEST_F(TemplateTables, give_new_display_option_rows_their_defaults) {
    using V = vb::Variant;
    auto flag = [](int on) { return V(static_cast<std::int16_t>(on)); };
    const V zero(0.0f);
    struct Case {
        const char* table;
        std::map<QString, V> expected;
    };
    const Case cases[] = {
        {"E10", {{"BO0", flag(1)},  {"BO1", flag(1)},   {"BO2", flag(1)},   {"BO3", flag(1)},
                 {"BO4", flag(1)},  {"BO5", flag(1)},   {"BO7", flag(1)},   {"BO8", flag(1)},
                 {"BO9", flag(1)},  {"BO10", flag(1)},  {"BO11", flag(1)},  {"BO12", flag(0)},
                 {"BO13", flag(0)}, {"BO14", flag(0)},  {"BO15", flag(1)},  {"BO16", flag(0)},
                 {"BO19", flag(1)}, {"BO21", flag(0)},  {"BO22", flag(1)},  {"BO23", flag(1)},
                 {"BO25", flag(1)}, {"BO28", flag(1)},  {"BO43", flag(1)},  {"BO44", flag(1)},
                 {"BO45", flag(1)}, {"BOLHE", flag(0)}, {"BOLSE", flag(0)}, {"KMS", zero},
                 {"KMSV", zero},    {"SPMG", zero},     {"SPMUS", zero},    {"MV", zero}}},
        {"A1", {{"BONEU", V(true)}, {"NRG", V::null()}, {"NRGL", V::null()},  {"BO50", flag(1)},
                {"BO51", flag(1)},  {"BO52", flag(1)},  {"IT", flag(5)},      {"DEF", zero},
                {"BO60", flag(1)},  {"BO61", flag(1)},  {"BO62", flag(0)},    {"BO70", flag(1)},
                {"BO71", flag(1)},  {"BO72", flag(1)},  {"BO73", flag(0)},    {"BO74", flag(1)},
                {"BO75", flag(0)},  {"BO76", flag(0)},  {"BO77", flag(0)},    {"BO78", flag(0)},
                {"KMEV", zero},     {"BO27", flag(1)},  {"BO28", flag(1)},    {"BO29", flag(1)},
                {"BO30", flag(1)},  {"BO31", flag(1)},  {"BO32", flag(1)},    {"BO33", flag(1)},
                {"BO34", flag(1)},  {"BO35", flag(1)},  {"BO36", flag(1)},    {"BO37", flag(1)},
                {"BO38", flag(1)},  {"BO39", flag(1)},  {"EXPMAX", V::null()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        auto values = newRow(database(QStringLiteral("ZAB")), QString::fromLatin1(c.table));
        values.erase(QStringLiteral("ID"));
        EXPECT_EQ(values.size(), c.expected.size());
        for (const auto& [column, value] : c.expected) {
            EXPECT_EQ(values[column], value) << column.toStdString();
        }
    }
}

TEST_F(TemplateTables, round_trip_every_column_type_through_the_database_layer) {
    struct Case {
        const char* name;
        const char* database;
        const char* table;
        const char* column;
        vb::Variant value;
    };
    const vb::Date noon{45352.5}; // 2024-03-01 12:00:00
    const Case cases[] = {
        {"Integer, lowest", "ZAB", "E3", "SCHICHTNR", vb::Variant(std::int16_t{-32768})},
        {"Integer, highest", "ZAB", "E3", "SCHICHTNR", vb::Variant(std::int16_t{32767})},
        {"Long, highest", "ZAB", "E16", "PID", vb::Variant(std::int32_t{2147483647})},
        {"Long, lowest", "ZAB", "A9", "LFDPZS", vb::Variant(std::int32_t{-2147483647 - 1})},
        {"Single, not exact in binary", "ZAB", "E3", "GAOH", vb::Variant(0.1f)},
        {"Single, large", "ZAB", "P4", "BEP", vb::Variant(3.0e38f)},
        {"Double", "VORGABE", "ZAB_VE2", "POSITION", vb::Variant(0.1)},
        {"Boolean true", "ZAB", "E1", "AKT", vb::Variant(true)},
        {"Boolean false", "ZAB", "A1", "BONEU", vb::Variant(false)},
        {"Text with umlauts", "ZAB", "E1", "KEN", vb::Variant("Böschung Süd")},
        {"Text of the picture items", "ZAB", "G2_2", "KEN", vb::Variant("W")},
        {"Date", "PROFILE", "GRUNDWASSER", "GWDATUM", vb::Variant(noon)},
    };
    std::set<db::ColumnType> covered;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db::Connection& connection = database(QString::fromLatin1(c.database));
        const QString table = QString::fromLatin1(c.table);
        const QString column = QString::fromLatin1(c.column);
        connection.execute(QStringLiteral("DELETE FROM [%1]").arg(table));
        db::Recordset adding = connection.query(QStringLiteral("SELECT * FROM [%1]").arg(table));
        adding.AddNew();
        for (const auto& expected : expectedTables()) {
            if (expected.database == QLatin1String(c.database) && expected.name == table) {
                for (const QString& key : expected.keyColumns) {
                    if (key != column) {
                        adding.setValue(key, vb::Variant(std::int32_t{1}));
                    }
                }
            }
        }
        adding.setValue(column, c.value);
        adding.Update();
        db::Recordset reading =
            connection.query(QStringLiteral("SELECT [%1] FROM [%2]").arg(column, table));
        EXPECT_EQ(reading.value(0), c.value);
        covered.insert(reading.fieldType(0));
    }
    // Booleans are stored as 1 and 0, so that "[AKT]=true" finds them.
    db::Connection& project = database(QStringLiteral("ZAB"));
    project.execute(QStringLiteral("UPDATE [E1] SET [AKT]=?"), {vb::Variant(true)});
    EXPECT_EQ(project.scalar(QStringLiteral("SELECT typeof([AKT]) || [AKT] FROM [E1]")),
              vb::Variant("integer1"));
    EXPECT_EQ(project.scalar(QStringLiteral("SELECT COUNT(*) FROM [E1] WHERE [AKT]=true")).toLong(),
              1);
    // Text compares without regard to case, umlauts included.
    EXPECT_EQ(project
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM [E1] WHERE [KEN]=?"),
                          {vb::Variant("BÖSCHUNG SÜD")})
                  .toLong(),
              1);
    // A number beyond the Integer range is refused when it is assigned.
    db::Recordset layers = project.query(QStringLiteral("SELECT [ID],[SCHICHTNR] FROM [E3]"));
    layers.AddNew();
    EXPECT_THROW(layers.setValue(QStringLiteral("SCHICHTNR"), vb::Variant(std::int32_t{32768})),
                 vb::RuntimeError);
    // Every type the templates use (no Memo column is described) went through once.
    std::set<db::ColumnType> used;
    for (const auto& table : expectedTables()) {
        for (const auto& column : table.columns) {
            used.insert(column.type);
        }
    }
    EXPECT_EQ(covered, used);
}

// A catalogued table against the DDL of its template: ID and the row's columns in order, their
// declared types, and the key (ID and the key columns) as the primary key or as the index
// <table>_KEY.
template <class Row> void expectAsDeclared(db::Connection& connection) {
    SCOPED_TRACE(Row::table);
    QStringList names{QStringLiteral("ID")};
    QStringList types{QStringLiteral("INT32")};
    QStringList keys{QStringLiteral("ID")};
    for (const schema::ColumnInfo& column : schema::columnsOf<Row>) {
        names << QString::fromLatin1(column.name);
        types << QString::fromLatin1(schema::typeName(column.type));
        if (column.key) {
            keys << names.back();
        }
    }
    const db::TableInfo& table = connection.table(QString::fromLatin1(Row::table));
    QStringList actualNames;
    QStringList actualTypes;
    std::map<int, QString> primaryKey;
    for (const auto& column : table.columns) {
        actualNames << column.name;
        actualTypes << column.declaredType;
        if (column.primaryKey > 0) {
            primaryKey[column.primaryKey] = column.name;
        }
    }
    EXPECT_EQ(actualNames, names);
    EXPECT_EQ(actualTypes, types);
    QStringList actualKey;
    for (const auto& [position, name] : primaryKey) {
        actualKey << name;
    }
    if (actualKey.isEmpty()) {
        actualKey = indexColumns(connection, table.name + QStringLiteral("_KEY"));
    }
    EXPECT_EQ(actualKey, keys);
    // Each column names its own member: the members follow the columns in declaration order.
    Row row;
    std::vector<const void*> members;
    schema::forEachColumn(row, [&](const auto&, const auto& field) { members.push_back(&field); });
    EXPECT_TRUE(std::is_sorted(members.begin(), members.end(), std::less_equal<>()) &&
                std::adjacent_find(members.begin(), members.end()) == members.end());
}

template <class... Rows>
QStringList expectAllAsDeclared(db::Connection& connection, std::tuple<Rows...>*) {
    (expectAsDeclared<Rows>(connection), ...);
    return {QString::fromLatin1(Rows::table)...};
}

TEST_F(TemplateTables, and_the_column_catalogue_agree_on_every_column_type_and_key) {
    db::Connection& project = database(QStringLiteral("ZAB"));
    const QStringList projectTables =
        expectAllAsDeclared(project, static_cast<schema::ProjectTables*>(nullptr));
    expectAllAsDeclared(database(QStringLiteral("PROFILE")),
                        static_cast<schema::ProfileTables*>(nullptr));
    // Every table of a data set is catalogued.
    EXPECT_EQ(projectTables, data::TABELLEN());
}

// The fixed rows of the random variables: three blocks of nine for the layers 0 to 2, then the
// six global variables.
static_assert(schema::P1::row(0, schema::P1::LayerParameter::GAU) == 1);
static_assert(schema::P1::row(1, schema::P1::LayerParameter::PH) == 12);
static_assert(schema::P1::row(2, schema::P1::LayerParameter::CRS) == 27);
static_assert(schema::P1::row(schema::P1::GlobalRow::EP) == 33);
static_assert(std::string_view(schema::P1::shortName(19)) == "GAU");
static_assert(std::string_view(schema::P1::shortName(27)) == "CRS");
static_assert(std::string_view(schema::P1::shortName(28)) == "PVST");
static_assert(std::string_view(schema::P1::shortName(34)).empty());
// The methods: circles 1, 2, 5; forces between the slices 2, 4, 5, 6.
static_assert(schema::E2::isCircular(schema::E2::BVERF::CircleLocalMobilisation));
static_assert(!schema::E2::isCircular(schema::E2::BVERF::PrismJanbu));
static_assert(!schema::E2::hasInterSliceForces(schema::E2::BVERF::CircleBishop));
static_assert(schema::E2::hasInterSliceForces(schema::E2::BVERF::PrismLocalMobilisation));

} // namespace
