// Saving (OK) and loading (OEFFNEN) a data set through the input form: the codes the controls
// stand for, the demo data sets read and saved again unchanged, refused and failing saves that
// leave every table as it was, and what a load makes of unusual stored values.
#include "FormFixture.h"
#include "data/DataSet.h"
#include "fixtures/DataSetExpectations.h"
#include "platform/controls/OptionButton.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ScriptedPromptService.h"
#include "samples/Boreholes.h"
#include "samples/DataSetBuilder.h"
#include "samples/SampleDataSets.h"

#include <functional>

namespace {

using namespace formtest;
using samples::Point;

// Each test stores a data set with store, reads it into a fresh form with open, saves it with
// save, and then checks the tables by SQL or the form's controls.
class Storage : public FormTest {
protected:
    // Each test starts with a PROFILE.mdb in the project holding the cutting borehole; the
    // profile-name test depends on it, expecting PID 1 for smallSlope's profile "B1".
    Storage() {
        samples::copyTemplate(QStringLiteral("PROFILE.mdb"), projectFile("PROFILE.mdb"));
        auto profiles = db::Connection::open(projectFile("PROFILE.mdb"));
        samples::writeBorehole(*profiles, samples::cuttingBorehole());
    }

    // Every query, write and trigger below goes through the working copy held in the fixture
    // context.
    db::Connection& cnn() { return *context.workingCopy; }

    // The data set stored as the only current one.
    std::int32_t store(const data::DataSet& set, std::optional<std::int32_t> id = {}) {
        // Without an ID the writer chooses one and returns it; with one, as the unusual-value test
        // passes 1 after emptying E1, each case reuses the same key.
        const std::int32_t stored = data::writeDataSet(cnn(), set, id);
        data::makeCurrent(cnn(), stored);
        return stored;
    }
    // A fresh form with the data set read into it.
    input::mdiEINGABE& open(std::int32_t id) {
        // A prompt the read raises is answered by the fixture's prompt service, so tests that
        // expect a box queue an answer before calling open.
        input::mdiEINGABE& f = load();
        form->OEFFNEN(id);
        return f;
    }
    // The ID is where the form's contents go; false means the save was refused or failed.
    bool save(std::int32_t id) { return form->OK(id); }

    // The query's single placeholder is bound to the ID; a Null column comes back as a Null
    // variant, which the profile test checks with isNull.
    vb::Variant value(const QString& sql, std::int32_t id) {
        return cnn().scalar(sql, {vb::Variant(id)});
    }
    // The table name is bracketed into the SQL text; only the ID is bound as a parameter.
    int count(const char* table, std::int32_t id) {
        return cnn()
            .scalar(
                QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE ID=?").arg(QLatin1String(table)),
                {vb::Variant(id)})
            .toLong();
    }

    // Every row of the input tables of a data set, E10 included, as text.
    QStringList everyRow(std::int32_t id) {
        // Each row becomes "table|cell|cell…", with Null cells written as the word Null, so two
        // lists are equal only when every table holds the same values in the same rows.
        QStringList rows;
        for (const char* table :
             {"E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8_1", "E8_2", "E9", "E10", "E11", "E12",
              "E13_1", "E13_2", "E15", "E16", "P1", "P2"}) {
            // Ordering by rowid keeps the insertion order, so a write that leaves the same rows in
            // another order also shows as a difference.
            auto rs = cnn().query(QStringLiteral("SELECT * FROM [%1] WHERE ID=? ORDER BY rowid")
                                      .arg(QLatin1String(table)),
                                  {vb::Variant(id)});
            for (; !rs.isEOF(); rs.MoveNext()) {
                QStringList cells{QString::fromLatin1(table)};
                for (int c = 0; c < rs.fieldCount(); ++c) {
                    const vb::Variant v = rs.value(c);
                    cells << (v.isNull() ? QStringLiteral("Null") : v.toString());
                }
                rows << cells.join(QLatin1Char('|'));
            }
        }
        return rows;
    }

    // E4 gets the four ground points plus the two layer-boundary points, the six rows the
    // disabled-grid test still expects; it also has one load, one anchor, one centre grid and
    // profile "B1".
    static data::DataSet smallSlope() {
        using schema::E8_2::TYPNR;
        return samples::DataSetBuilder(QStringLiteral("Klein"))
            .method(schema::E2::BVERF::CircleBishop)
            .groundSurface({{0, 10}, {10, 10}, {20, 15}, {30, 15}})
            .layer(samples::soil::coulomb(19, 20, 30, 5), {{0, 5}, {30, 5}})
            .load({22, 15}, {26, 15}, TYPNR::PermanentVertical, 10, 10)
            .element(samples::elements::anchor({12, 11}, {18, 8}, 100, 50))
            .circleCentre({10, 25}, 10, 20, 2)
            .profile(QStringLiteral("B1"), {25, 15}, 1)
            .build();
    }
};

// --- The codes of the controls ----------------------------------------------------------------

TEST_F(Storage, a_save_stores_the_code_of_every_control_state) {
    using Set = std::function<void(input::mdiEINGABE&)>;
    // Each case sets one control state on a freshly loaded form, saves it under its own ID and
    // reads the stored code back with its query.
    struct Case {
        const char* name;
        Set set;
        const char* sql; // the stored value, ID as the parameter
        int code;
    };
    // method(surface, kind, earthPressure) sets both method lists and the earth-pressure box;
    // method(1, 0, 1), prism with Janbu and earth pressure, must store BVERF 4.
    const auto method = [](int surface, int kind, int earthPressure) {
        return [=](input::mdiEINGABE& f) {
            f.tab0.cboBVERF[0]->ListIndex(surface);
            f.tab0.cboBVERF[1]->ListIndex(kind);
            f.tab0.chkBVERF->Value(earthPressure);
        };
    };
    // A pointer to a TabGeneral member lets one helper serve optBR, optRR and optZ7; it selects
    // the button at index in that group.
    const auto option = [](controls::OptionArray* input::TabGeneral::*group, int index) {
        return [=](input::mdiEINGABE& f) { ((f.tab0.*group))->operator()(index).Value(true); };
    };
    // The box is ticked first; buttons 0 to 5 then store -1, 1, 2, 3, 4 and 5, while 0 is left to
    // the box being off.
    const auto water = [](int index) {
        return [=](input::mdiEINGABE& f) {
            f.tab0.chkZ1->Value(1);
            (*f.tab0.optZ1)(index).Value(true);
        };
    };
    // Row 1 is the first data row of the grid, so the stored row to check is the one keyed 0 (NR,
    // MPKTNR, GFNR or I1 equal to 0).
    const auto cell = [](int k, int col, const char* text) {
        return [=](input::mdiEINGABE& f) {
            f.grid(k).msgFLX->TextMatrix(1, col, QString::fromUtf8(text));
        };
    };
    const char* const bverf = "SELECT BVERF FROM E2 WHERE ID=?";
    const char* const z1 = "SELECT Z1 FROM E2 WHERE ID=?";
    const Case cases[] = {
        {"circle, Bishop", method(0, 0, 0), bverf, 1},
        {"circle, Bishop, earth pressure", method(0, 0, 1), bverf, 2},
        {"prism, Janbu", method(1, 0, 0), bverf, 3},
        {"prism, Janbu, earth pressure", method(1, 0, 1), bverf, 4},
        {"circle, local mobilisation", method(0, 1, 1), bverf, 5},
        {"prism, local mobilisation", method(1, 1, 0), bverf, 6},
        {"x axis to the left", option(&input::TabGeneral::optBR, 1), "SELECT BR FROM E2 WHERE ID=?",
         -1},
        {"x axis to the right", option(&input::TabGeneral::optBR, 0),
         "SELECT BR FROM E2 WHERE ID=?", 1},
        {"against x", option(&input::TabGeneral::optRR, 0), "SELECT RR FROM E2 WHERE ID=?", -1},
        {"along x", option(&input::TabGeneral::optRR, 1), "SELECT RR FROM E2 WHERE ID=?", 1},
        {"no water", [](input::mdiEINGABE& f) { f.tab0.chkZ1->Value(0); }, z1, 0},
        {"surface water only", water(0), z1, -1},
        {"one line, horizontal", water(1), z1, 1},
        {"one line, slope-parallel", water(2), z1, 2},
        {"two lines, horizontal", water(3), z1, 3},
        {"two lines, slope-parallel", water(4), z1, 4},
        {"net", water(5), z1, 5},
        {"superposition", option(&input::TabGeneral::optZ7, 1), "SELECT Z7 FROM E2 WHERE ID=?", 1},
        {"constant inclination", [](input::mdiEINGABE& f) { (*f.tab10.optZ10)(2).Value(true); },
         "SELECT Z10 FROM E11 WHERE ID=?", 3},
        {"Mohr layer", cell(input::flx::unitWeights, 1, "M"),
         "SELECT KSCH FROM E3 WHERE ID=? AND SCHICHTNR=0", 2},
        {"reinforcement", cell(input::flx::elements, 5, "B"),
         "SELECT KZS FROM E9 WHERE ID=? AND NR=0", 2},
        {"friction", cell(input::flx::elements, 7, "K"),
         "SELECT KENSPS FROM E9 WHERE ID=? AND NR=0", 1},
        {"tangential", cell(input::flx::elements, 10, "T"),
         "SELECT PAS FROM E9 WHERE ID=? AND NR=0", 2},
        {"circles through the fixed point", cell(input::flx::circleCentres, 7, "J"),
         "SELECT PKTK FROM E12 WHERE ID=? AND MPKTNR=0", 1},
        {"prism points fixed", cell(input::flx::prismVariation, 4, "J"),
         "SELECT PKTK FROM E13_2 WHERE ID=? AND GFNR=0", 1},
        {"designations hidden", cell(input::flx::profiles, 4, "N"),
         "SELECT BEZ FROM E16 WHERE ID=? AND I1=0", 1},
        {"soil-type colours", cell(input::flx::profiles, 5, "ÖNorm"),
         "SELECT FARBE FROM E16 WHERE ID=? AND I1=0", 2},
        {"natural colours", cell(input::flx::profiles, 5, "natürliche"),
         "SELECT FARBE FROM E16 WHERE ID=? AND I1=0", 1},
    };
    // IDs run 1, 2, 3 … one per case, so each case's stored code is read from its own save.
    std::int32_t id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new form per case, so a state set by one case is not carried into the next.
        input::mdiEINGABE& f = loadNamed();
        c.set(f);
        ++id;
        ASSERT_TRUE(save(id));
        EXPECT_EQ(value(QString::fromLatin1(c.sql), id).toLong(), c.code);
    }
}

// --- Demo data sets read and saved again --------------------------------------------------------

TEST_F(Storage, each_demo_data_set_opened_and_saved_under_a_new_id_is_unchanged) {
    // Each demo is stored, opened and saved again under another ID; reading both back must give
    // equal data sets, so a value the load does not show or the save does not write back appears
    // as a difference.
    for (const data::DataSet& demo : samples::demoDataSets()) {
        SCOPED_TRACE(demo.E1.KEN.toStdString());
        const std::int32_t id = store(demo);
        open(id);
        // The copy gets its own ID, 101 for a demo stored as 1, so the original stays to compare
        // with.
        const std::int32_t copy = id + 100;
        ASSERT_TRUE(save(copy));
        fixtures::expectSameDataSet(data::readDataSet(cnn(), copy), data::readDataSet(cnn(), id));
        EXPECT_EQ(count("E10", copy), 1);
    }
}

// With the two load grids and the element grid disabled, the save writes no rows for their tables,
// while the enabled grids still write theirs.
TEST_F(Storage, a_disabled_grid_leaves_its_table_without_rows) {
    const std::int32_t id = store(smallSlope());
    input::mdiEINGABE& f = open(id);
    // The load row exists before the save, so the zero after it shows rows removed, not rows never
    // written.
    ASSERT_EQ(count("E8_1", id), 1);
    f.grid(input::flx::loadGeometry).msgFLX->Enabled(false);
    f.grid(input::flx::loadMagnitudes).msgFLX->Enabled(false);
    f.grid(input::flx::elements).msgFLX->Enabled(false);
    ASSERT_TRUE(save(id));
    EXPECT_EQ(count("E8_1", id), 0);
    EXPECT_EQ(count("E8_2", id), 0);
    EXPECT_EQ(count("E9", id), 0);
    EXPECT_EQ(count("E4", id), 6);
}

TEST_F(Storage, a_profile_name_not_in_the_list_stores_no_profile_id) {
    const std::int32_t id = store(smallSlope());
    input::mdiEINGABE& f = open(id);
    // "B1" names the borehole written into PROFILE.mdb, so PID is 1; "B9" names none, so the save
    // keeps the text in KEN and stores PID as Null.
    EXPECT_EQ(value("SELECT PID FROM E16 WHERE ID=?", id).toLong(), 1);
    f.grid(input::flx::profiles).msgFLX->TextMatrix(1, 1, QStringLiteral("B9"));
    ASSERT_TRUE(save(id));
    EXPECT_TRUE(value("SELECT PID FROM E16 WHERE ID=?", id).isNull());
    EXPECT_EQ(value("SELECT KEN FROM E16 WHERE ID=?", id).toString(), "B9");
}

// --- Refused saves -------------------------------------------------------------------------------

// (Typed keys out of order cannot reach the checks through the form: its update numbers them
// before every save. Their refusal is checked over grid texts in SaveChecksTest.)
TEST_F(Storage, a_refused_save_writes_nothing_and_keeps_what_was_typed) {
    struct Case {
        const char* name;
        int grid;
        int row;
        int col;
        const char* text;
        const char* message; // its beginning
    };
    const Case cases[] = {
        {"element running left", input::flx::elements, 1, 3, "11", "Düb/Bew/Ank, Element 0:"},
        {"distribution without variation", input::flx::randomVariables, 2, 4, "1",
         "Wenn ein Verteilungstyp"},
    };
    // The snapshot is taken once; each case opens the unchanged stored data set again, so a
    // refusal is compared against the same rows every time.
    const std::int32_t id = store(smallSlope());
    const QStringList before = everyRow(id);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input::mdiEINGABE& f = open(id);
        // The random-variables case first sets column 5 to "0", so the type typed into column 4 is
        // a distribution with no variation.
        if (c.grid == input::flx::randomVariables) {
            f.grid(c.grid).msgFLX->TextMatrix(c.row, 5, QStringLiteral("0"));
        }
        f.grid(c.grid).msgFLX->TextMatrix(c.row, c.col, QString::fromUtf8(c.text));
        prompts->answer(ui::vbOK);
        EXPECT_FALSE(save(id));
        EXPECT_TRUE(prompts->last().text.startsWith(QString::fromUtf8(c.message)))
            << prompts->last().text.toStdString();
        // A refused save must leave every table row for row as it was and keep the typed text in
        // its cell for correction.
        EXPECT_EQ(everyRow(id), before);
        EXPECT_EQ(f.grid(c.grid).msgFLX->TextMatrix(c.row, c.col), QString::fromUtf8(c.text));
    }
}

// A prompt service that answers every box with Cancel where it offers one, else OK.
class CancellingPrompts : public ui::ScriptedPromptService {
public:
    // Only showMessage is overridden: every prompt is recorded, so the test can tell a failure was
    // shown.
    CancellingPrompts() : ScriptedPromptService([](const QString&) {}) {}
    int showMessage(const QString& prompt, int style, const QString& title) override {
        texts << prompt;
        // The low three bits of the style pick the button set, as in VB's MsgBox; only an
        // OK/Cancel box is answered with Cancel.
        const int buttons = style & 7;
        static_cast<void>(title);
        return buttons == ui::vbOKCancel ? ui::vbCancel : ui::vbOK;
    }
    QStringList texts;
};

TEST_F(Storage, a_save_failing_at_any_write_leaves_every_table_as_it_was) {
    // An older version of the data set, so that every write meets rows it must not change.
    const std::int32_t id = store(smallSlope());
    input::mdiEINGABE& f = open(id);
    // The changed comment and layer-boundary cell make the save differ from the stored rows.
    f.txtKOM->Text(QStringLiteral("geändert"));
    f.grid(input::flx::layerBoundaries).msgFLX->TextMatrix(1, 3, QStringLiteral("11"));
    const QStringList before = everyRow(id);

    // Every row written, changed or deleted in an input table counts down; at 0 it fails.
    cnn().execute("CREATE TEMP TABLE fault (left INTEGER)");
    cnn().execute("INSERT INTO fault VALUES (-1)");
    for (const char* table : {"E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8_1", "E8_2", "E9", "E10",
                              "E11", "E12", "E13_1", "E13_2", "E15", "E16", "P1", "P2"}) {
        for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
            // One BEFORE trigger per table and event, 19 tables times 3 events; each fires per
            // row, decrements the counter and aborts with "Schreibfehler" once it reads 0.
            cnn().execute(QStringLiteral("CREATE TEMP TRIGGER fault_%1_%2 BEFORE %2 ON main.[%1] "
                                         "BEGIN UPDATE fault SET left = left - 1; "
                                         "SELECT RAISE(ABORT, 'Schreibfehler') "
                                         "WHERE (SELECT left FROM fault) = 0; END")
                              .arg(QLatin1String(table), QLatin1String(event)));
        }
    }
    CancellingPrompts failing;
    ui::ScopedPromptService scope(failing);
    // A save that runs through counts its writes (and is rolled back by hand).
    int writes = 0;
    {
        // The probe save runs inside a transaction that ends without a commit, so its writes are
        // undone when the block closes; the check after the block confirms it.
        db::Transaction probe(cnn());
        ASSERT_TRUE(save(id));
        // The counter falls by one per write: after 120 writes it reads -121, and -1 - (-121) =
        // 120.
        writes = -1 - cnn().scalar("SELECT left FROM fault").toLong();
    }
    ASSERT_EQ(everyRow(id), before);
    ASSERT_GT(writes, 100);
    for (int n = 1; n <= writes; ++n) {
        SCOPED_TRACE(n);
        // Setting the counter to n makes the n-th write of the next save abort: n = 1 fails the
        // first write, n = writes the last, so each write is made to fail once.
        cnn().execute("UPDATE fault SET left = ?", {vb::Variant(n)});
        failing.texts.clear();
        EXPECT_FALSE(save(id));
        EXPECT_FALSE(failing.texts.isEmpty()); // the failure was shown
        // Each failing save must undo the writes that went through before the abort.
        ASSERT_EQ(everyRow(id), before);
    }
    // The failed saves leave the form's edited comment as typed.
    EXPECT_EQ(f.txtKOM->Text(), "geändert");
}

// --- Unusual stored values -----------------------------------------------------------------------

TEST_F(Storage, a_load_decodes_unusual_codes_as_the_form_shows_them) {
    // Each case changes the stored data set by SQL, opens it, and checks what the form shows.
    struct Case {
        const char* name;
        const char* update; // on the stored data set, ID as the parameter
        std::function<void(input::mdiEINGABE&)> check;
    };
    // Wraps a check of tab 0 into the case's check signature.
    const auto general = [](std::function<void(const input::TabGeneral&)> check) {
        return [=](input::mdiEINGABE& f) { check(f.tab0); };
    };
    const Case cases[] = {
        {"no water leaves the buttons", "UPDATE E2 SET Z1=0 WHERE ID=?",
         general([](const input::TabGeneral& t) {
             EXPECT_EQ(t.chkZ1->Value(), 0);
             EXPECT_EQ(t.optZ1->selectedIndex(), 1); // as the form came
         })},
        {"surface water only", "UPDATE E2 SET Z1=-1 WHERE ID=?",
         general([](const input::TabGeneral& t) {
             EXPECT_EQ(t.chkZ1->Value(), 1);
             EXPECT_EQ(t.optZ1->selectedIndex(), 0);
         })},
        {"method 0 changes nothing", "UPDATE E2 SET BVERF=0 WHERE ID=?",
         general([](const input::TabGeneral& t) {
             EXPECT_EQ(t.cboBVERF[0]->ListIndex(), 0);
             EXPECT_EQ(t.cboBVERF[1]->ListIndex(), 1);
             EXPECT_EQ(t.chkBVERF->Value(), 0);
         })},
        {"method 4", "UPDATE E2 SET BVERF=4 WHERE ID=?", general([](const input::TabGeneral& t) {
             // Code 4 reads back as the state that the control-code test saves as 4: prism, kind
             // 0, earth pressure on.
             EXPECT_EQ(t.cboBVERF[0]->ListIndex(), 1);
             EXPECT_EQ(t.cboBVERF[1]->ListIndex(), 0);
             EXPECT_EQ(t.chkBVERF->Value(), 1);
         })},
        {"method 5 leaves the earth-pressure box", "UPDATE E2 SET BVERF=5 WHERE ID=?",
         general([](const input::TabGeneral& t) {
             // Code 5 sets the lists to circle and local mobilisation but leaves the box at 0,
             // although the control-code test stores 5 from a state with the box on.
             EXPECT_EQ(t.cboBVERF[0]->ListIndex(), 0);
             EXPECT_EQ(t.cboBVERF[1]->ListIndex(), 1);
             EXPECT_EQ(t.chkBVERF->Value(), 0);
         })},
        {"Null directions and combination", "UPDATE E2 SET BR=NULL, RR=NULL, Z7=NULL WHERE ID=?",
         general([](const input::TabGeneral& t) {
             EXPECT_EQ(t.optBR->selectedIndex(), 0); // as the form came
             EXPECT_EQ(t.optRR->selectedIndex(), 0);
             EXPECT_EQ(t.optZ7->selectedIndex(), 0); // Null reads 0
         })},
        {"other directions", "UPDATE E2 SET BR=-1, RR=1, Z7=1 WHERE ID=?",
         general([](const input::TabGeneral& t) {
             EXPECT_EQ(t.optBR->selectedIndex(), 1);
             EXPECT_EQ(t.optRR->selectedIndex(), 1);
             EXPECT_EQ(t.optZ7->selectedIndex(), 1);
         })},
        {"profile codes", "UPDATE E16 SET BEZ=1, FARBE=2 WHERE ID=?",
         [](input::mdiEINGABE& f) {
             EXPECT_EQ(f.grid(input::flx::profiles).msgFLX->TextMatrix(1, 4), "N");
             EXPECT_EQ(f.grid(input::flx::profiles).msgFLX->TextMatrix(1, 5), "ÖNorm");
         }},
        {"a colouring without a name", "UPDATE E16 SET FARBE=3 WHERE ID=?",
         [](input::mdiEINGABE& f) {
             // A FARBE value with no named colouring shows as its number.
             EXPECT_EQ(f.grid(input::flx::profiles).msgFLX->TextMatrix(1, 5), "3");
         }},
        {"net heights with unit weight of water",
         "INSERT INTO E6 (ID,KPKTNR,XU,YU,HU) VALUES (?1,0,0,10,12.5),(?1,1,5,NULL,12.5)",
         [](input::mdiEINGABE& f) {
             // Both rows keep HU 12.5; the second has a Null YU, and the case pins what the grid
             // shows for each.
             EXPECT_EQ(f.grid(input::flx::netNodes).msgFLX->TextMatrix(1, 3), "25");
             EXPECT_EQ(f.grid(input::flx::netNodes).msgFLX->TextMatrix(2, 3), "125");
         }},
        // Choices as the form comes raise no click, so tab 0 is not brought up to date before
        // the net is read.
        {"net heights without unit weight of water",
         "UPDATE E2 SET GAW=NULL, BVERF=5, Z3=0, Z4=0 WHERE ID=?1; "
         "INSERT INTO E6 (ID,KPKTNR,XU,YU,HU) VALUES (?1,0,0,10,12.5)",
         [](input::mdiEINGABE& f) {
             EXPECT_EQ(f.grid(input::flx::netNodes).msgFLX->TextMatrix(1, 3), "");
             EXPECT_EQ(f.tab0.txtGAW->Text(), "10"); // the default after the reads
         }},
        {"net heights with another unit weight of water",
         "UPDATE E2 SET GAW=9 WHERE ID=?1; "
         "INSERT INTO E6 (ID,KPKTNR,XU,YU,HU) VALUES (?1,0,0,10,12.5)",
         [](input::mdiEINGABE& f) {
             EXPECT_EQ(f.grid(input::flx::netNodes).msgFLX->TextMatrix(1, 3), "22,5");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying E1 and storing under ID 1 gives every case a fresh copy of smallSlope at the
        // same key, which the ?1 placeholders bind.
        cnn().execute("DELETE FROM E1");
        const std::int32_t id = store(smallSlope(), 1);
        // Updates made of several statements are split on ';' and run one by one with the ID
        // bound; empty pieces, as after a trailing semicolon, are skipped.
        for (const QString& statement : QString::fromLatin1(c.update).split(QLatin1Char(';'))) {
            if (!statement.trimmed().isEmpty()) {
                cnn().execute(statement, {vb::Variant(id)});
            }
        }
        c.check(open(id));
    }
}

TEST_F(Storage, a_load_goes_on_after_a_centre_key_beyond_its_rows) {
    // Centres 0 and 2: the grid gets two rows; the code of the missing centre 1 reads 0 ("N")
    // into row 2, the code of centre 2 has no row 3 and shows the box, OK goes on.
    const std::int32_t id = store(smallSlope());
    // Adds centre 2 beside stored centre 0, leaving key 1 unused.
    cnn().execute("INSERT INTO E12 (ID,MPKTNR,XM,YM,PKTK,XPKT,YPKT) VALUES (?,2,5,30,1,4,9)",
                  {vb::Variant(id)});
    prompts->answer(ui::vbOK);
    input::mdiEINGABE& f = open(id);
    EXPECT_EQ(prompts->last().title, "Datei/Öffnen");
    const controls::MSFlexGrid& centres = *f.grid(input::flx::circleCentres).msgFLX;
    // A header row plus two data rows.
    ASSERT_EQ(centres.Rows(), 3);
    EXPECT_EQ(centres.TextMatrix(2, 7), "N");
    // Column 8 of row 2 holds "4", the new row's XPKT, so reading went on after the box.
    EXPECT_EQ(centres.TextMatrix(2, 8), "4"); // XPKT was still read
}

TEST_F(Storage, a_load_goes_on_after_a_pressure_line_rule_without_a_button) {
    // Without an E11 row the rule reads 0, which names no button: the box, then the load goes
    // on with FA and the tables after it.
    const std::int32_t id = store(smallSlope());
    // With no E11 row the rule reads 0.
    cnn().execute("DELETE FROM E11 WHERE ID=?", {vb::Variant(id)});
    prompts->answer(ui::vbOK);
    input::mdiEINGABE& f = open(id);
    // Exactly one box, so the load raised no further error on the tables after it.
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_EQ(prompts->last().title, "Datei/Öffnen");
    EXPECT_EQ(f.tab10.txtFA->Text(), "");
    // Centre x 10 and profile "B1" come from smallSlope, read after the box.
    EXPECT_EQ(f.grid(input::flx::circleCentres).msgFLX->TextMatrix(1, 1), "10");
    EXPECT_EQ(f.grid(input::flx::profiles).msgFLX->TextMatrix(1, 1), "B1");
}

TEST_F(Storage, a_failing_read_of_the_name_ends_the_load) {
    const std::int32_t id = store(smallSlope());
    input::mdiEINGABE& f = load();
    // The column is renamed after the form is loaded but before OEFFNEN, so the read of the name
    // is the one that fails.
    cnn().execute("ALTER TABLE E1 RENAME COLUMN KEN TO NAME");
    prompts->answer(ui::vbOK);
    std::int32_t opened = id;
    f.OEFFNEN(opened);
    EXPECT_EQ(prompts->last().title, "Datenfehler");
    EXPECT_EQ(f.txtKEN->Text(), "");
    // Neither the name nor the layer boundaries reach the form: the grid keeps two rows and an
    // empty cell.
    EXPECT_EQ(f.grid(input::flx::layerBoundaries).msgFLX->Rows(), 2);
    EXPECT_EQ(f.grid(input::flx::layerBoundaries).msgFLX->TextMatrix(1, 2), "");
}

} // namespace
