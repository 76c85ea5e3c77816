// The write-back of the digitising window: one transaction, rows that keep their own stored
// values, dependent rows that follow their parents.
#include "DigitiseFixture.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/SSTab.h"

namespace {

using digitisetest::Digitising;

const char* const everyTable[] = {"E4",   "E5", "E6",  "E7",    "E8_1",
                                  "E8_2", "E9", "E12", "E13_1", "E13_2"};

TEST_F(Digitising, TrianglesFollowTheirNodesAndGoWithARemovedOne) {
    digitise::frmDIGIT* w = open(digitisetest::everyGrid());
    ASSERT_NE(w, nullptr);
    removeRow(*w, 3, 2); // node 1
    w->cmdOK_Click();
    EXPECT_EQ(rows("SELECT KPKTNR, XU, YU, HU FROM E6 ORDER BY KPKTNR"),
              (QStringList{"0|0|0|1", "1|10|10|3", "2|0|10|4"}));
    // Triangle 0 (nodes 0, 1, 2) went; triangle 1 (0, 2, 3) is triangle 0 on the new numbers.
    EXPECT_EQ(rows("SELECT ELNR, PKTNR, NREL FROM E7 ORDER BY ELNR, PKTNR"),
              (QStringList{"0|0|0", "0|1|1", "0|2|2"}));
}

TEST_F(Digitising, APrismsVariationFollowsItsSurfaceAndGoesWithIt) {
    data::DataSet set = samples::prismaticSlip();
    ASSERT_EQ(set.E13_2.size(), 1u);
    // A second surface, its points 1 m higher, with a variation of its own.
    const std::size_t points = set.E13_1.size();
    for (std::size_t i = 0; i < points; ++i) {
        schema::row::E13_1 p = set.E13_1[i];
        p.GFNR = 1;
        p.YPG += 1.0f;
        set.E13_1.push_back(p);
    }
    schema::row::E13_2 v = set.E13_2.front();
    v.GFNR = 1;
    v.DEX = 0.25f;
    set.E13_2.push_back(v);
    digitise::frmDIGIT* w = open(set);
    ASSERT_NE(w, nullptr);
    // The points of the first surface removed: the second keeps its number 1 (nothing numbers
    // the grid anew), and the first surface's variation goes with it.
    for (std::size_t i = 0; i < points; ++i) {
        removeRow(*w, 7, 1);
    }
    w->cmdOK_Click();
    EXPECT_EQ(rows("SELECT DISTINCT GFNR FROM E13_1"), QStringList{"1"});
    EXPECT_EQ(rows("SELECT GFNR, DEX FROM E13_2"), QStringList{"1|0,25"});
}

TEST_F(Digitising, AFailingWriteLeavesEveryTableAsItWasAndTheWindowOpen) {
    digitise::frmDIGIT* w = open(digitisetest::everyGrid());
    ASSERT_NE(w, nullptr);
    // Edits in several grids, so that every table is written with something new.
    w->msgFLX(0).TextMatrix(2, 2, "1,25");
    removeRow(*w, 4, 3);
    removeRow(*w, 5, 1);
    removeRow(*w, 3, 4);

    db::Connection& c = project.connection();
    const auto snapshot = [&] {
        QStringList all;
        for (const char* table : everyTable) {
            all << rows(QString("SELECT * FROM %1 ORDER BY rowid").arg(table));
        }
        all << rows("SELECT * FROM G0 ORDER BY IDOBJEKT");
        return all;
    };
    c.execute("CREATE TABLE zfault (n INTEGER, at INTEGER)");
    c.execute("INSERT INTO zfault VALUES (0, 0)");
    for (const char* table : everyTable) {
        c.execute(QString("CREATE TRIGGER zfault_%1 BEFORE INSERT ON %1 BEGIN "
                          "UPDATE zfault SET n = n + 1; "
                          "SELECT RAISE(ABORT, 'Schreibfehler') "
                          "WHERE (SELECT n FROM zfault) = (SELECT at FROM zfault); END")
                      .arg(table));
    }
    const QStringList before = snapshot();
    int failures = 0;
    for (int n = 1; n < 200 && input->window() != nullptr; ++n) {
        c.execute("UPDATE zfault SET n = 0, at = ?", {vb::Variant(std::int32_t(n))});
        const std::size_t boxes = prompts->recorded().size();
        prompts->answer(ui::vbOK);
        w->cmdOK_Click();
        QCoreApplication::processEvents();
        if (prompts->recorded().size() > boxes) {
            ++failures;
            SCOPED_TRACE(n);
            EXPECT_EQ(prompts->last().title, "OK");
            EXPECT_TRUE(prompts->last().text.contains("kann nicht geschrieben werden"))
                << prompts->last().text.toStdString();
            EXPECT_EQ(snapshot(), before);
            ASSERT_EQ(input->window(), w);
        } else {
            // The first n beyond the number of rows written: everything went in.
            prompts.service().clear();
        }
    }
    EXPECT_GT(failures, 30);
    EXPECT_EQ(input->window(), nullptr);
    EXPECT_EQ(rows("SELECT X1 FROM E4 WHERE POLYNR=0 AND PKTNR=1"), QStringList{"1,25"});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM E9"), QStringList{"4"});
}

} // namespace
