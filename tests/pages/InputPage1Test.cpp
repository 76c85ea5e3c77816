// Input page 1: its model, its loading, the cross-section with its settings and profiles, and
// the picture settings it writes.
#include "PagesFixture.h"
#include "data/DataSet.h"
#include "drawing/clsKOPFFUSS.h"
#include "pages/InputPage1Data.h"
#include "pages/PrintJob.h"
#include "pages/mdiESEITE1.h"
#include "platform/db/Connection.h"
#include "samples/Boreholes.h"
#include "samples/SampleDataSets.h"
#include "samples/Templates.h"
#include "support/CommitCounter.h"
#include "support/Tolerances.h"

#include <QDir>
#include <functional>
#include <tuple>

namespace {

using pages::PageKind;
using samples::DataSetBuilder;
using G0 = drawing::G0Column;
namespace soil = samples::soil;
namespace elements = samples::elements;

// A slope with a load of 40 kN/m² and an anchor of 25 kN/m, its geometry from x = 2 to 30 and
// y = 5 to 15, and a prism (which stays out of the extent).
data::DataSet slopeWithLoadAndAnchor() {
    return DataSetBuilder(QStringLiteral("Modell"))
        .method(schema::E2::BVERF::PrismJanbu)
        .groundSurface({{2, 10}, {10, 10}, {20, 15}, {30, 15}})
        .layer(soil::coulomb(19, 20, 30, 5), {{2, 5}, {30, 5}})
        .load({22, 15}, {28, 15}, schema::E8_2::TYPNR::PermanentVertical, 40, 20)
        .element(elements::anchor({12, 9}, {18, 7}, 25, 100))
        .prism({{4, 10}, {10, 6}, {24, 6}, {28, 15.5f}}, -1, 0, 2)
        .build();
}

class InputPage : public ::testing::Test {
protected:
    void execute(const QString& statements) {
        for (const QString& sql : statements.split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
            project.connection().execute(sql);
        }
    }
    double scalar(const QString& sql) {
        const vb::Variant value = project.connection().scalar(sql);
        return value.isNull() || value.isEmpty() ? 0.0 : value.toDouble();
    }
    // The page model of the current data set.
    pages::InputPage1Data model(bool BONEU, std::function<bool()> noLayers = {}) {
        pages::InputPage1Tables tables;
        pages::InputPage1Data d;
        read = pages::readInputPage1(d, tables, {registry.progress(), BONEU, std::move(noLayers)});
        return d;
    }
    // Input page 1 of the current data set; the pages after it are stand-ins.
    pages::mdiESEITE1* load() {
        pagestest::standInsExcept(registry, chain, {PageKind::ESEITE1});
        return static_cast<pages::mdiESEITE1*>(registry.load(PageKind::ESEITE1));
    }
    // The soil-profile database of the project, with the cutting's borehole.
    void profileDatabase() {
        const QString folder =
            QDir(project.context().projectsFolder).filePath(project.context().project);
        QDir().mkpath(folder);
        const QString file = QDir(folder).filePath(QStringLiteral("PROFILE.mdb"));
        samples::copyTemplate(QStringLiteral("PROFILE.mdb"), file);
        samples::writeBorehole(*db::Connection::open(file), samples::cuttingBorehole());
    }
    double g0(int picture, const char* column) {
        return scalar(
            QStringLiteral("SELECT %1 FROM G0 WHERE IDOBJEKT=%2").arg(column).arg(picture));
    }

    ScriptedPrompts prompts;
    fixtures::CalculatedProject project;
    pages::HeadlessHost host;
    pages::PageRegistry registry{host};
    std::vector<PageKind> chain;
    bool read = false;
};

// ---- The model -------------------------------------------------------------------------------

TEST_F(InputPage, the_model_holds_the_geometry_its_extent_and_the_default_scales) {
    const std::int32_t id = project.add(slopeWithLoadAndAnchor());
    struct Case {
        const char* name;
        const char* change;
        std::array<float, 2> X, Y;
    };
    const Case cases[] = {
        {"as entered", "", {2, 30}, {5, 15}},
        // A point missing from the numbering reads as (0, 0) and widens the extent.
        {"a gap in the points", "DELETE FROM E4 WHERE POLYNR=1 AND PKTNR=0", {0, 30}, {0, 15}},
        {"a gap in the polygons", "UPDATE E4 SET POLYNR=2 WHERE POLYNR=1", {0, 30}, {0, 15}},
        // Geometry below 0 keeps the largest y at 0.
        {"all below 0",
         "UPDATE E4 SET Y1=Y1-100; UPDATE E9 SET Y4=Y4-100, Y9=Y9-100",
         {2, 30},
         {-95, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data::writeDataSet(project.connection(), slopeWithLoadAndAnchor(), id);
        data::makeCurrent(project.connection(), id);
        execute(QString::fromUtf8(c.change));
        const pages::InputPage1Data d = model(false);
        EXPECT_TRUE(read);
        EXPECT_EQ(d.XBEREICH, c.X);
        EXPECT_EQ(d.YBEREICH, c.Y);
    }

    // The largest vertical intensity drawn 15 mm long; without fresh results the force scale
    // is neither computed nor written.
    data::writeDataSet(project.connection(), slopeWithLoadAndAnchor(), id);
    data::makeCurrent(project.connection(), id);
    execute("UPDATE E10 SET KMS=7");
    pages::InputPage1Data d = model(false);
    EXPECT_FLOAT_EQ(d.MSP, 40.0f / 15.0f);
    EXPECT_EQ(d.KMS, 0.0f);
    EXPECT_EQ(scalar("SELECT KMS FROM E10"), 7.0);
    EXPECT_EQ(d.X1ENDE(0), 30.0f);
    EXPECT_EQ(d.Y1ENDE(1), 5.0f);
    EXPECT_EQ(d.KZS(0), 3);
    EXPECT_EQ(d.XPGLAST(0), 3);

    // With fresh results: the largest of the intensity 40 and the force 25 drawn 10 mm long,
    // and stored, also for a data set without a row of display options.
    execute("DELETE FROM E10");
    d = model(true);
    EXPECT_FLOAT_EQ(d.MSP, 40.0f / 15.0f);
    EXPECT_EQ(d.KMS, 4.0f);
    EXPECT_EQ(scalar("SELECT KMS FROM E10"), 4.0);
    EXPECT_EQ(scalar("SELECT BO0 FROM E10"), 1.0); // the new row takes its defaults
}

TEST_F(InputPage, two_rows_of_one_load_type_read_as_none) {
    project.add(slopeWithLoadAndAnchor());
    // The load holds a row of every type; a second one of type 0.
    execute("UPDATE E8_2 SET P1=30, P2=12 WHERE TYPNR=2; "
            "INSERT INTO E8_2 (ID, LASTNR, TYPNR, P1, P2) SELECT ID, 0, 0, 50, 50 FROM E1");
    const pages::InputPage1Data d = model(false);
    EXPECT_EQ(d.ONE(0, 0), 0);
    EXPECT_EQ(d.P1(0, 0), 0.0f);
    EXPECT_EQ(d.ONE(0, 2), 1);
    EXPECT_EQ(d.P1(0, 2), 30.0f);
    EXPECT_EQ(d.P2(0, 2), 12.0f);
    EXPECT_FLOAT_EQ(d.MSP, 2.0f); // 30 / 15
}

TEST_F(InputPage, height_lines_numbered_from_above_0_are_read_whole) {
    project.add(samples::layeredCutting());
    execute("UPDATE E5 SET POLYNR=POLYNR+1, PKTNR=PKTNR+2");
    const pages::InputPage1Data d = model(false);
    EXPECT_TRUE(read);
    EXPECT_EQ(d.X2.first1(), 1);
    EXPECT_EQ(d.X2.first2(), 2);
    EXPECT_EQ(d.X2(1, 2), -30.0f);
    EXPECT_EQ(d.Y2(1, 5), 15.0f);
    EXPECT_EQ(d.X2LAST(1), 5);

    // The page draws it without a box (height line 1 is the line numbered 0: none here).
    pages::mdiESEITE1* page = load();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->loadedCompletely());
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(InputPage, a_data_set_without_layers_asks_for_the_window_and_stops_without_settings) {
    project.add(samples::homogeneousEmbankment());
    execute("DELETE FROM E4");
    int dialogs = 0;
    bool write = false;
    registry.hooks().frmKONTEXT11 = [&](pages::Page& page) {
        ++dialogs;
        EXPECT_EQ(page.frame().kind, PageKind::ESEITE1);
        if (write) {
            execute("INSERT INTO G0 (ID, IDOBJEKT, OX, OY, RL, RR, RO, RU, XMIN, XMAX, YMIN, YMAX, "
                    "MYMX) SELECT ID, 11, 1, 1, 12, 3, 8, 12, -10, 40, 0, 30, 1 FROM E1");
        }
    };
    pages::mdiESEITE1* page = load();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(dialogs, 1);
    // Nothing beyond the analysis settings was read; the page goes on with its pictures.
    EXPECT_EQ(page->data().BVERF, 1);
    EXPECT_EQ(page->data().X1.last1(), -1);
    EXPECT_EQ(page->data().E12rows, 0);
    EXPECT_TRUE(page->loadedCompletely());

    // The dialog gave the cross-section its settings: the reading goes on, with one point (0, 0).
    registry.unloadAll();
    execute("DELETE FROM G0");
    write = true;
    page = load();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(dialogs, 2);
    ASSERT_EQ(page->data().X1.last1(), 0);
    ASSERT_EQ(page->data().X1.last2(), 0);
    EXPECT_EQ(page->data().X1(0, 0), 0.0f);
    EXPECT_LE(page->data().XBEREICH[0], 0.0f);
    EXPECT_GT(page->data().E12rows, 0);
    EXPECT_EQ(g0(11, "XMIN"), -10.0); // the dialog's window
}

// ---- Loading ---------------------------------------------------------------------------------

TEST_F(InputPage, loads_draws_its_pictures_and_the_chain_and_moves_the_progress_bar) {
    project.addCalculated(samples::homogeneousEmbankment());
    pages::mdiESEITE1* page = load();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(prompts->recorded().empty());
    EXPECT_TRUE(page->loadedCompletely());
    EXPECT_EQ(chain, (std::vector<PageKind>{PageKind::ESEITE2, PageKind::ESEITE3}));
    EXPECT_FALSE(page->BONEU());
    EXPECT_EQ(page->KEN(), "Damm");
    ASSERT_NE(page->headerObject(), nullptr);
    // No groundwater: picture 14 stays undrawn.
    for (int picture : {11, 12, 13, 15}) {
        EXPECT_NE(page->drawingObject(picture), nullptr) << picture;
    }
    EXPECT_EQ(page->drawingObject(14), nullptr);

    // 1, the reading (3, 4, 5, then 5 over the 25 centres), the header and the pictures.
    ASSERT_GE(host.progress.size(), 10u);
    EXPECT_EQ(std::vector<float>(host.progress.begin(), host.progress.begin() + 4),
              (std::vector<float>{1, 3, 4, 5}));
    EXPECT_NEAR(host.progress[host.progress.size() - 7], 10.0, 1e-4);
    EXPECT_EQ(std::vector<float>(host.progress.end() - 6, host.progress.end()),
              (std::vector<float>{15, 24, 26, 27, 27, 28}));
}

// ---- The cross-section's settings and profiles -------------------------------------------------

TEST_F(InputPage, the_cross_section_writes_its_default_settings_only_for_fresh_results_or_none) {
    const std::int32_t id = project.add(samples::layeredCutting());
    execute("UPDATE E2 SET BR=-1");
    enum class Then { Defaults, Kept, KeptWithAxes };
    struct Case {
        const char* name;
        bool calculated; // fresh results (A1.BONEU)
        // The row of picture 11 before: OX, OY, margins, XMIN, XMAX, YMIN, YMAX, MYMX, MX, MY.
        const char* stored;
        Then then;
    };
    const char* const other = "1, 1, 20, 20, 20, 20, -40, 60, 0, 40, 1, 0.5, 0.5";
    const Case cases[] = {
        {"fresh results", true, other, Then::Defaults},
        {"stored settings", false, other, Then::Kept},
        {"no settings yet", false, nullptr, Then::Defaults},
        // A writing cut off before the window: the row counts as missing.
        {"a row without its window", false, "1, 1, 20, 20, 20, 20, NULL, NULL, NULL, NULL, 1, 0, 0",
         Then::Defaults},
        {"a row without YMAX", false, "1, 1, 20, 20, 20, 20, -40, 60, 0, NULL, 1, 0.5, 0.5",
         Then::Defaults},
        // The option dialog chose the window before the picture was drawn: the window stays,
        // the axis directions are added.
        {"a window without axes", false, "NULL, NULL, 20, 20, 20, 20, -40, 60, 0, 40, 0, 0.5, 0.5",
         Then::KeptWithAxes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        execute("DELETE FROM G0; DELETE FROM A1");
        if (c.calculated) {
            ASSERT_TRUE(project.calculate(id));
        }
        if (c.stored != nullptr) {
            execute(QStringLiteral("INSERT INTO G0 (ID, IDOBJEKT, OX, OY, RL, RR, RO, RU, XMIN, "
                                   "XMAX, YMIN, YMAX, MYMX, MX, MY) SELECT ID, 11, %1 FROM E1")
                        .arg(QString::fromLatin1(c.stored)));
        }
        pages::mdiESEITE1* page = load();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(prompts->recorded().empty());
        if (c.then == Then::Defaults) {
            EXPECT_EQ(g0(11, "OX"), -1.0); // as the data set's x axis
            EXPECT_EQ(g0(11, "OY"), 1.0);
            EXPECT_EQ(g0(11, "RL"), 12.0);
            EXPECT_EQ(g0(11, "RR"), 3.0);
            EXPECT_EQ(g0(11, "RO"), 8.0);
            EXPECT_EQ(g0(11, "RU"), 12.0);
            EXPECT_EQ(g0(11, "MYMX"), 1.0);
            // The window covers the geometry (x -30 to 50) and the centres (y up to 32).
            EXPECT_LE(g0(11, "XMIN"), -30.0);
            EXPECT_GE(g0(11, "XMAX"), 50.0);
            EXPECT_GE(g0(11, "YMAX"), 32.0);
            EXPECT_GT(g0(11, "MX"), 0.0);
            EXPECT_FLOAT_EQ(page->MX(), float(g0(11, "MX")));
            // The small pictures of millimetres get the window of their boxes.
            const std::tuple<int, double, double, double> boxes[] = {{13, -1, 95, 20},
                                                                     {15, 1, 70, 65}};
            for (const auto& [picture, OY, width, height] : boxes) {
                SCOPED_TRACE(picture);
                EXPECT_EQ(g0(picture, "OY"), OY);
                EXPECT_EQ(g0(picture, "MX"), 1.0);
                EXPECT_EQ(g0(picture, "XMIN"), 0.0);
                EXPECT_EQ(g0(picture, "XMAX"), width);
                EXPECT_EQ(g0(picture, "YMAX"), height);
            }
        } else {
            EXPECT_EQ(g0(11, "RL"), 20.0);
            EXPECT_EQ(g0(11, "XMIN"), -40.0);
            EXPECT_EQ(g0(11, "XMAX"), 60.0);
            EXPECT_EQ(g0(11, "YMAX"), 40.0);
            EXPECT_EQ(g0(11, "MX"), 0.5);
            EXPECT_EQ(page->MX(), 0.5f);
            EXPECT_EQ(g0(11, "OX"), c.then == Then::KeptWithAxes ? -1.0 : 1.0);
            EXPECT_EQ(g0(11, "OY"), 1.0);
        }
        registry.unloadAll();
    }
}

TEST_F(InputPage, loading_stores_its_settings_in_one_commit_and_printing_them_stores_nothing) {
    project.add(samples::layeredCutting()); // never calculated: no settings rows yet
    const quint32 before = dbfiles::commits(project.path());
    pages::mdiESEITE1* page = load();
    ASSERT_NE(page, nullptr);
    EXPECT_GE(g0(11, "XMAX"), 50.0);
    EXPECT_EQ(g0(15, "YMAX"), 65.0);
    EXPECT_EQ(dbfiles::commits(project.path()), before + 1);
    // Printed and drawn again with the settings as stored: nothing to write.
    pages::PrintJob job;
    page->DRUCKEN(job);
    job.finish();
    page->BILD(11, 0);
    EXPECT_EQ(job.sheets().size(), 1u);
    EXPECT_EQ(dbfiles::commits(project.path()), before + 1);
    EXPECT_TRUE(prompts->recorded().empty());
}

TEST_F(InputPage, the_profiles_are_drawn_only_from_the_profile_database_when_switched_on) {
    project.add(samples::layeredCutting());
    struct Call {
        std::int32_t PID;
        float X, EYB;
        std::int16_t SG;
        bool cad;
    };
    std::vector<Call> calls;
    registry.hooks().clsPROFIL = [&](const pages::ProfileCall& call) {
        calls.push_back({call.DAT.ESPIDW(), call.X, call.EYB, call.SG, call.EBOACAD});
        EXPECT_EQ(call.DAT.ETABELLE(), "E2");
    };
    struct Case {
        const char* name;
        bool database;
        int BO45;
        std::size_t calls;
    };
    const Case cases[] = {{"no profile database", false, 1, 0},
                          {"profiles switched off", true, 0, 0},
                          {"profiles drawn", true, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.database) {
            profileDatabase();
        }
        execute(QStringLiteral("UPDATE E10 SET BO45=%1").arg(c.BO45));
        calls.clear();
        pages::mdiESEITE1* page = load();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(prompts->recorded().empty());
        ASSERT_EQ(calls.size(), c.calls);
        if (!calls.empty()) {
            EXPECT_EQ(calls[0].PID, 1);
            EXPECT_EQ(calls[0].X, 30.0f);
            EXPECT_EQ(calls[0].EYB, 20.0f);
            EXPECT_EQ(calls[0].SG, 6);
            EXPECT_FALSE(calls[0].cad);
        }
        registry.unloadAll();
    }
}

} // namespace
