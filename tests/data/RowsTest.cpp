// Catalogue rows through the database layer: every column on insert, only the columns with a
// value on write, rows back in key order; and a row written through a table-access object
// stores and reports exactly what its single-value writes, column by column, would.
#include "data/Rows.h"

#include "data/ProjectContext.h"
#include "data/clsDATEN.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/env/Files.h"
#include "schema/Catalogue.h"
#include "support/Printers.h"
#include "support/ScriptedPrompts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace {

namespace row = schema::row;

// A copy of the project template with data set 7 current.
class CatalogueRows : public ::testing::Test {
protected:
    CatalogueRows() {
        const QString path = dir.filePath(QStringLiteral("ZAB.mdb"));
        env::copyFile(
            env::joinPath(qEnvironmentVariable("ZAB_PROGRAM_DIR"), QStringLiteral("ZAB.mdb")), path,
            true);
        context.workingCopy = db::Connection::open(path);
        project().execute(
            QStringLiteral("INSERT INTO [E1] ([ID],[KEN],[AKT]) VALUES (7,'Damm',1)"));
    }

    db::Connection& project() { return *context.workingCopy; }
    vb::Variant scalar(const char* sql) { return project().scalar(QString::fromUtf8(sql)); }

    // The values of a row as the database layer reads them.
    std::vector<vb::Variant> stored(const QString& table, const QString& where) {
        db::Recordset rows =
            project().query(QStringLiteral("SELECT * FROM [%1] WHERE %2").arg(table, where));
        std::vector<vb::Variant> values;
        for (int i = 0; !rows.isEOF() && i < rows.fieldCount(); ++i) {
            values.push_back(rows.value(i));
        }
        return values;
    }

    // The value columns of an A4 row exactly as stored: an expression column is not rounded to
    // its declared type on reading. Empty when there is no row.
    std::vector<vb::Variant> storedSlice(int STRNR) {
        QStringList columns;
        for (const schema::ColumnInfo& column : schema::columnsOf<row::A4>) {
            if (!column.key) {
                columns << QStringLiteral("[%1]+0").arg(QLatin1String(column.name));
            }
        }
        db::Recordset rows = project().query(
            QStringLiteral("SELECT %1 FROM [A4] WHERE [STRNR]=?").arg(columns.join(u',')),
            {vb::Variant(std::int16_t(STRNR))});
        std::vector<vb::Variant> values;
        for (int i = 0; !rows.isEOF() && i < rows.fieldCount(); ++i) {
            values.push_back(rows.value(i));
        }
        return values;
    }

    QTemporaryDir dir;
    data::SimpleProjectContext context;
    data::ScopedProjectContext contextScope{context};
    ScriptedPrompts prompts;
};

TEST_F(CatalogueRows, insert_every_column_and_read_back_in_key_order) {
    row::E1 e1;
    e1.KEN = QStringLiteral("Böschung");
    data::insertRow(project(), 8, e1);
    // The empty text is Null.
    EXPECT_EQ(scalar("SELECT [KOM] IS NULL AND [EPS]=CAST(0.001 AS REAL) IS NOT NULL FROM [E1] "
                     "WHERE [ID]=8"),
              vb::Variant(std::int32_t{1}));

    data::insertRows(project(), 8,
                     std::vector<row::E4>{{1, 0, 5, 6, schema::E4::BOLS::Drawn},
                                          {0, 1, 3, 4, schema::E4::BOLS::Drawn},
                                          {0, 0, 1, 2, schema::E4::BOLS::NotDrawn}});
    const auto points = data::readRows<row::E4>(project(), 8);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ((std::pair(points[0].POLYNR, points[0].PKTNR)),
              (std::pair<std::int16_t, std::int16_t>(0, 0)));
    EXPECT_EQ((std::pair(points[2].POLYNR, points[2].X1)), (std::pair<std::int16_t, float>(1, 5)));

    // An empty optional is Null and reads back empty; a Null plain column reads as 0.
    row::E9 element;
    element.NR = 4;
    element.SPS = 12.5f;
    data::insertRow(project(), 8, element);
    EXPECT_EQ(scalar("SELECT [KF] IS NULL AND [PAS] IS NULL AND [SPS]=12.5 FROM [E9]"),
              vb::Variant(std::int32_t{1}));
    project().execute(QStringLiteral("UPDATE [E9] SET [X4]=NULL"));
    const auto elements = data::readRows<row::E9>(project(), 8);
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0], element);
    EXPECT_TRUE(data::readRows<row::E9>(project(), 9).empty());
}

TEST_F(CatalogueRows, write_only_the_columns_that_hold_a_value_under_their_key) {
    // A new row takes the template's defaults in the other columns.
    row::A1 result;
    result.NRG = 3;
    data::writeRow(project(), 7, result);
    EXPECT_EQ(stored("A1", "[ID]=7").at(1), vb::Variant(true)); // BONEU
    EXPECT_EQ(scalar("SELECT [NRG]=3 AND [NRGL] IS NULL AND [IT]=5 FROM [A1]"),
              vb::Variant(std::int32_t{1}));

    // An existing row keeps them: the range of a centre, then its surface.
    row::A2 range;
    range.NRG = 2;
    range.XARK = 1.5f;
    data::writeRow(project(), 7, range);
    row::A2 surface;
    surface.NRG = 2;
    surface.NRGL = 40000;
    surface.ETA = 1.25f;
    data::writeRow(project(), 7, surface);
    range.NRG = 3;
    data::writeRow(project(), 7, range);
    const auto rows = data::readRows<row::A2>(project(), 7);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].XARK, 1.5f);
    EXPECT_EQ(rows[0].ETA, 1.25f);
    EXPECT_EQ(rows[0].NRGL, 40000);
    EXPECT_FALSE(rows[0].XERK.has_value());
    EXPECT_FALSE(rows[1].ETA.has_value());

    // A key row without values leaves a row that is there as it was.
    row::A2 key;
    key.NRG = 2;
    data::writeRow(project(), 7, key);
    EXPECT_EQ(data::readRows<row::A2>(project(), 7)[0], rows[0]);
}

// The columns of a row that hold a value (a plain member always does), written one by one
// through the single-value writer of the table-access object, as the calculation once wrote its
// results.
template <class Row> bool writeColumnByColumn(data::clsDATEN& table, const Row& row) {
    data::Keys keys;
    schema::forEachColumn(row, [&](const auto& column, const auto& field) {
        if (column.key) {
            keys = data::Keys(data::Key(QString::fromLatin1(column.name), data::toVariant(field)));
        }
    });
    bool written = true;
    schema::forEachColumn(row, [&](const auto& column, const auto& field) {
        if constexpr (schema::IsOptional<std::remove_cvref_t<decltype(field)>>::value) {
            if (!column.key && field) {
                written = table.writeValue(QString::fromLatin1(column.name),
                                           data::toVariant(*field), keys) &&
                          written;
            }
        } else if (!column.key) {
            written =
                table.writeValue(QString::fromLatin1(column.name), data::toVariant(field), keys) &&
                written;
        }
    });
    return written;
}

TEST_F(CatalogueRows, through_a_table_object_store_and_report_as_its_single_value_writes) {
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        const char* table; // the object's table
        row::A4 slice;     // key STRNR: 0 for the row write, 1 for the single writes
        int messages;      // per way of writing
    };
    row::A4 values;
    values.X = 0.1f;
    values.Y = -0.0f;
    values.TH = 1e-40f; // subnormal
    values.NSI = 32767;
    values.MYB = 3.0e38f;
    values.CM = -1;
    row::A4 unstorable = values;
    unstorable.TH = infinity;
    unstorable.U = -infinity;
    const Case cases[] = {
        {"every value fits", "A4", values, 0},
        {"two values do not fit their Single column", "A4", unstorable, 2},
        // Every plain column of the row and the one element column set, MYB.
        {"the statement fails: no such table", "A4X", values, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        project().execute(QStringLiteral("DELETE FROM [A4]"));
        data::clsDATEN table;
        table.ETABELLE(QString::fromLatin1(c.table));
        std::vector<ui::Prompt> reported[2];
        bool result[2] = {};
        for (int way = 0; way < 2; ++way) {
            prompts->clear();
            for (int i = 0; i < c.messages; ++i) {
                prompts->answer(ui::vbOK);
            }
            row::A4 slice = c.slice;
            slice.STRNR = std::int16_t(way);
            result[way] =
                way == 0 ? data::writeRow(table, slice) : writeColumnByColumn(table, slice);
            reported[way] = prompts->recorded();
        }
        EXPECT_EQ(result[0], c.messages == 0);
        EXPECT_EQ(result[0], result[1]);
        ASSERT_EQ(reported[0].size(), std::size_t(c.messages));
        ASSERT_EQ(reported[1].size(), reported[0].size());
        for (std::size_t i = 0; i < reported[0].size(); ++i) {
            EXPECT_EQ(reported[0][i].text, reported[1][i].text);
            EXPECT_EQ(reported[0][i].style, reported[1][i].style);
            EXPECT_EQ(reported[0][i].title, reported[1][i].title);
        }
        // Bit for bit the same values: the Singles as written, not a rounding of them.
        const std::vector<vb::Variant> rows[2] = {storedSlice(0), storedSlice(1)};
        EXPECT_EQ(rows[0], rows[1]);
        EXPECT_EQ(rows[0].empty(), std::string_view(c.table) != "A4");
    }
}

} // namespace
