// The picture store on a database built from the program's own schema script.
#include "drawing/SqlPictureStore.h"

#include "drawing/clsGRAFIK.h"
#include "platform/db/Connection.h"
#include "platform/db/CreateDatabase.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/vb/NumberLocale.h"
#include "support/CommitCounter.h"
#include "support/ScriptedPrompts.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using drawing::G0Column;

namespace {

// Each test gets a fresh database file in a temporary directory, built by running the schema
// script under the directory named by ZAB_SOURCE_DIR, plus a store on an open connection to it.
// Members are destroyed in reverse order, so the store and connection are released before the
// temporary directory is removed.
class SqlStoreTest : public ::testing::Test {
protected:
    SqlStoreTest() {
        QFile script(qEnvironmentVariable("ZAB_SOURCE_DIR") +
                     QStringLiteral("/src/schema/ZAB.sql"));
        // The check uses EXPECT rather than ASSERT because gtest's fatal assertions cannot be used
        // in a constructor, so the fixture still finishes building when the script is missing.
        EXPECT_TRUE(script.open(QIODevice::ReadOnly)) << "the schema script is missing";
        path = dir.filePath(QStringLiteral("ZAB.mdb"));
        db::createDatabase(path, QString::fromUtf8(script.readAll()));
        connection = db::Connection::open(path);
        store = std::make_shared<drawing::SqlPictureStore>(connection);
    }

    // Runs one query and returns its single value, so tests can check what actually reached the
    // tables without going through the store.
    vb::Variant scalar(const char* sql) { return connection->scalar(QString::fromUtf8(sql)); }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<db::Connection> connection;
    std::shared_ptr<drawing::SqlPictureStore> store;
    ScriptedPrompts prompts;
    // Fixes '.' as the decimal separator for the fixture's lifetime, so values quoted in messages
    // such as 2.5 format the same on any machine.
    vb::ScopedNumberLocale locale{vb::NumberLocale{QLatin1Char('.'), QStringLiteral("en")}};
};

} // namespace

// With E1 empty the current data set reads 0. Of the two rows inserted, only ID 5 has AKT 1, so 5
// is returned even though the row with ID 3 comes first.
TEST_F(SqlStoreTest, TheCurrentDataSetIsTheFirstMarkedOneOr0) {
    EXPECT_EQ(store->currentDataSet(), 0);
    connection->execute(QStringLiteral(
        "INSERT INTO E1 (ID, KEN, AKT) VALUES (3, 'Damm', 0), (5, 'Einschnitt', 1)"));
    EXPECT_EQ(store->currentDataSet(), 5);
}

// The write to XMAX adds the row for key (5, 21), and the write to MX updates that same row, which
// is why the count stays 1.
TEST_F(SqlStoreTest, AMissingRowReadsZerosAndAWriteAddsItOnceThenUpdatesIt) {
    const G0Column columns[] = {G0Column::OX, G0Column::XMAX, G0Column::MX};
    double values[] = {-1, -1, -1};
    // The buffer starts at -1, so a 0 afterwards proves that readG0 filled the slot for the row
    // that does not exist.
    ASSERT_TRUE(store->readG0(5, 21, columns, values));
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(values[1], 0);

    EXPECT_TRUE(store->writeG0(5, 21, G0Column::XMAX, 12.5));
    EXPECT_TRUE(store->writeG0(5, 21, G0Column::MX, 0.25));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM G0").toLong(), 1);
    ASSERT_TRUE(store->readG0(5, 21, columns, values));
    EXPECT_EQ(values[0], 0); // a Null column reads 0
    EXPECT_EQ(values[1], 12.5);
    EXPECT_EQ(values[2], 0.25);
}

TEST_F(SqlStoreTest, FailuresShowTheDataMessageNamingTheColumn) {
    // Two OK answers are queued, one for each failing call below, since each failure shows its own
    // box.
    prompts->answer(ui::vbOK).answer(ui::vbOK);
    connection->execute(QStringLiteral("ALTER TABLE G0 DROP COLUMN MSP"));
    const G0Column columns[] = {G0Column::MX, G0Column::MSP};
    double values[] = {0.5, 3};
    // Reading MSP fails once the column is gone. The message quotes 3, the value the caller's slot
    // held before the read.
    EXPECT_FALSE(store->readG0(5, 21, columns, values));
    EXPECT_EQ(prompts->last().text,
              "Wert 3 kann nicht aus der Spalte MSP der Tabelle G0 eingelesen werden!");
    EXPECT_EQ(prompts->last().title, "Datenfehler");

    // Dropping the whole table makes the write fail. The value is quoted with the '.' of the
    // fixture's locale.
    connection->execute(QStringLiteral("DROP TABLE G0"));
    EXPECT_FALSE(store->writeG0(5, 21, G0Column::XMIN, 2.5));
    EXPECT_EQ(prompts->last().text,
              "Wert 2.5 kann nicht in die Spalte XMIN der Tabelle G0 gespeichert werden!");
}

TEST_F(SqlStoreTest, StoredTextsComeByRunningNumberAndAGapReadsEmpty) {
    connection->execute(QStringLiteral(
        "INSERT INTO G1 (ID, IDOBJEKT, KEN, LFDNR, TXT, FB, XP, WI) VALUES "
        "(5, 11, 0, 1, 'Lehm', 4, 12.5, 90), (5, 11, 0, 3, 'Sand', 2, 0, 0), "
        "(5, 11, 1, 2, 'andere Art', 0, 0, 0), (5, 13, 0, 1, 'anderes Bild', 0, 0, 0)"));
    // The rows with KEN 1 and with IDOBJEKT 13 are excluded. The entry after 'Lehm' has no row of
    // its own and reads as an empty text, not as 'Sand'.
    const auto texts = store->readTexts(5, 11);
    ASSERT_EQ(texts.size(), 2u); // two texts of kind 0: numbers 1 and 2
    EXPECT_EQ(texts[0].TXT, "Lehm");
    EXPECT_EQ(texts[0].FB, 4);
    EXPECT_EQ(texts[0].XP, 12.5f);
    EXPECT_EQ(texts[0].WI, 90);
    EXPECT_TRUE(texts[1].TXT.isEmpty());
    // A data set with no rows gives an empty list.
    EXPECT_TRUE(store->readTexts(6, 11).empty());
}

// The surface is 200 x 100 mm with all four margins 10 mm, leaving 180 x 80 mm to draw in. For the
// data span 3..37, SKALEN writes the window 0..40 into the row that already exists.
TEST_F(SqlStoreTest, SkalenWritesItsBoundsAndScalesIntoTheWorkingCopy) {
    connection->execute(QStringLiteral("INSERT INTO E1 (ID, KEN, AKT) VALUES (5, 'Damm', 1)"));
    connection->execute(
        QStringLiteral("INSERT INTO G0 (ID, IDOBJEKT, OX, OY, RL, RR, RO, RU, YMAX, MYMX, MX, MY) "
                       "VALUES (5, 11, 1, 1, 10, 10, 10, 10, 20, 1, 0, 0)"));
    // The sizes are given at 56.7 units per millimetre.
    draw::RecordingSurface surface(draw::SurfaceKind::PictureBox, 200 * 56.7, 100 * 56.7);
    drawing::clsGRAFIK g(store);
    g.setEOBJEKT(&surface);
    g.setELXMIN({0, 10, 20, 30, 40, 50});
    g.setELXDIFF({10, 20, 30, 40, 50});
    g.setELXIT({5, 5, 5, 5, 5});
    g.setELXGIT({0, 0, 0, 0, 0});
    g.setELYMIN(std::nullopt); // y keeps its stored window 0..20
    g.setEBOXMIN(true);
    g.setEBOXMAX(true);
    g.SKALEN(-1, std::vector<float>{3, 37});
    EXPECT_EQ(scalar("SELECT XMIN FROM G0 WHERE ID=5 AND IDOBJEKT=11").toSingle(), 0.0f);
    EXPECT_EQ(scalar("SELECT XMAX FROM G0 WHERE ID=5 AND IDOBJEKT=11").toSingle(), 40.0f);
    EXPECT_EQ(scalar("SELECT YMAX FROM G0 WHERE ID=5 AND IDOBJEKT=11").toSingle(), 20.0f);
    // MX = 40 / 180, MY = 20 / 80 is coarser and wins under the ratio 1.
    EXPECT_FLOAT_EQ(scalar("SELECT MX FROM G0 WHERE ID=5 AND IDOBJEKT=11").toSingle(), 0.25f);
    EXPECT_FLOAT_EQ(scalar("SELECT MY FROM G0 WHERE ID=5 AND IDOBJEKT=11").toSingle(), 0.25f);
    // SKALEN updates the inserted row rather than adding a second one.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM G0").toLong(), 1);
}

// Only the G2_1 rows with KEN 0 become polylines. Points are inserted with PKTNR 1 before 0 but
// come back ordered 0 first.
TEST_F(SqlStoreTest, StoredPolylinesComeWithTheirPointsAndArcsWithTheirPens) {
    connection->execute(QStringLiteral(
        "INSERT INTO G2_1 (ID, IDOBJEKT, KEN, LFDNR, TXT, LA, FB, LB, PSTYP, PSIT, LAGEPFEIL) "
        "VALUES (5, 11, 0, 1, 'Achse', 1, 4, 0.25, 3, 2, 1), (5, 11, 0, 2, '', 0, 0, 0, 0, 0, 0), "
        "(5, 11, 1, 3, 'andere Art', 0, 0, 0, 0, 0, 0)"));
    connection->execute(QStringLiteral(
        "INSERT INTO G2_2 (ID, IDOBJEKT, KEN, LFDNR, PKTNR, PX, PY) VALUES "
        "(5, 11, 'W', 1, 1, 20, 2.5), (5, 11, 'W', 1, 0, 10, 1.5), (5, 11, 'X', 2, 0, 1, 1)"));
    connection->execute(QStringLiteral(
        "INSERT INTO G3 (ID, IDOBJEKT, KEN, LFDNR, MPX, MPY, R, AL1, AL2, LA, LB, FB, LAGEPFEIL) "
        "VALUES (5, 11, 0, 1, 12.5, 3, 2, 90, 180, 2, 0.35, 9, 4)"));
    const auto lines = store->readPolylines(5, 11);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].TXT, "Achse");
    EXPECT_EQ(lines[0].FB, 4);
    EXPECT_FLOAT_EQ(lines[0].LB, 0.25f);
    EXPECT_EQ(lines[0].PSIT, 2);
    ASSERT_EQ(lines[0].points.size(), 2u);
    EXPECT_EQ(lines[0].points[0].PKTNR, 0);
    EXPECT_EQ(lines[0].points[0].PX, 10.0f);
    EXPECT_EQ(lines[0].points[1].PY, 2.5f);
    EXPECT_TRUE(lines[1].points.empty()); // its only point is of another kind
    // The single G3 row reads back as one arc with its stored fields, and data set 6 has none.
    const auto arcs = store->readArcs(5, 11);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].AL2, 180.0f);
    EXPECT_EQ(arcs[0].FB, 9);
    EXPECT_EQ(arcs[0].LAGEPFEIL, 4);
    EXPECT_TRUE(store->readArcs(6, 11).empty());
}

TEST_F(SqlStoreTest, ABatchCommitsItsWritesOnceAndAValueStoredAlreadyIsNotWrittenAgain) {
    const std::pair<G0Column, double> row[] = {{G0Column::OX, 1},     {G0Column::OY, 1},
                                               {G0Column::XMIN, -30}, {G0Column::XMAX, 50},
                                               {G0Column::YMIN, 0},   {G0Column::YMAX, 40}};
    // The count is taken after building the fixture, because creating the database may already
    // have committed.
    quint32 before = dbfiles::commits(path);
    {
        drawing::SettingsBatch batch(store);
        // The batches nest, and only the outermost one puts the pending writes on the file.
        drawing::SettingsBatch inner(store); // a drawing inside a page's loading
        for (const auto& [column, value] : row) {
            EXPECT_TRUE(store->writeG0(5, 11, column, value));
        }
        inner.commit();
        EXPECT_EQ(dbfiles::commits(path),
                  before); // nothing is on the file before the outer batch ends
        batch.commit();
    }
    // Six writes under two batches end in exactly one commit.
    EXPECT_EQ(dbfiles::commits(path), before + 1);
    EXPECT_EQ(scalar("SELECT XMAX FROM G0 WHERE ID=5 AND IDOBJEKT=11").toDouble(), 50.0);

    // The same values again, in a batch or alone: the file is not touched.
    before = dbfiles::commits(path);
    {
        drawing::SettingsBatch batch(store);
        for (const auto& [column, value] : row) {
            EXPECT_TRUE(store->writeG0(5, 11, column, value));
        }
    }
    // A lone write of a value already stored does not touch the file either.
    EXPECT_TRUE(store->writeG0(5, 11, G0Column::XMIN, -30));
    // Reset and computed again (as a picture's scales are): read back as written meanwhile,
    // and nothing on the file.
    {
        drawing::SettingsBatch batch(store);
        // Inside a batch, readG0 sees the pending 0 for XMAX alongside the stored -30. Setting
        // XMAX back to 50 leaves nothing changed to commit.
        EXPECT_TRUE(store->writeG0(5, 11, G0Column::XMAX, 0));
        const G0Column columns[] = {G0Column::XMIN, G0Column::XMAX};
        double values[] = {-1, -1};
        ASSERT_TRUE(store->readG0(5, 11, columns, values));
        EXPECT_EQ(values[0], -30.0);
        EXPECT_EQ(values[1], 0.0);
        EXPECT_TRUE(store->writeG0(5, 11, G0Column::XMAX, 50));
    }
    EXPECT_EQ(dbfiles::commits(path), before);
    // Without a batch each change is a commit of its own; a batch that goes commits too.
    EXPECT_TRUE(store->writeG0(5, 11, G0Column::XMIN, -40));
    EXPECT_EQ(dbfiles::commits(path), before + 1);
    {
        drawing::SettingsBatch batch(store);
        EXPECT_TRUE(store->writeG0(5, 11, G0Column::MX, 0.5));
    }
    EXPECT_EQ(dbfiles::commits(path), before + 2);
    // No transaction is left open after a batch ends.
    EXPECT_FALSE(connection->inTransaction());
}

// hasG0 is true only when XMIN, XMAX, YMIN and YMAX are all non-Null. Row (5, 13) lacks YMAX, and
// (5, 12) has no row at all.
TEST_F(SqlStoreTest, ARowWithAnEmptyWindowFieldCountsAsMissing) {
    // As a cut-off writing value by value left it: the axes and margins, no window yet.
    connection->execute(QStringLiteral(
        "INSERT INTO G0 (ID, IDOBJEKT, OX, OY, RL, XMIN, XMAX, YMIN, YMAX) VALUES "
        "(5, 11, 1, 1, 12, NULL, NULL, NULL, NULL), (5, 13, 1, -1, 0, 0, 95, 0, NULL), "
        "(5, 15, 1, 1, 0, 0, 70, 0, 65), (6, 11, 1, 1, 12, -10, NULL, 0, 30)"));
    EXPECT_FALSE(store->hasG0(5, 11));
    EXPECT_FALSE(store->hasG0(5, 13));
    EXPECT_TRUE(store->hasG0(5, 15));
    EXPECT_FALSE(store->hasG0(5, 12));
    // This is true because of the complete row (5, 15).
    EXPECT_TRUE(store->hasAnyG0(5));
    EXPECT_FALSE(store->hasAnyG0(6)); // its only row lacks XMAX
    EXPECT_FALSE(store->hasAnyG0(7));
    // A window being written in a batch counts before it is on the file.
    drawing::SettingsBatch batch(store);
    for (G0Column column : {G0Column::XMIN, G0Column::XMAX, G0Column::YMIN, G0Column::YMAX}) {
        // Pending writes count, but the window stays incomplete until the fourth field is written.
        EXPECT_FALSE(store->hasG0(5, 11));
        store->writeG0(5, 11, column, 1);
    }
    EXPECT_TRUE(store->hasG0(5, 11));
    EXPECT_FALSE(store->hasG0(5, 13));
    // XMIN, YMIN and YMAX are already on the file for (6, 11), so the pending XMAX completes its
    // window.
    store->writeG0(6, 11, G0Column::XMAX, 40);
    EXPECT_TRUE(store->hasAnyG0(6));
}
