// The cross-section options: what the loading shows, the dependent options, the field checks
// and what OK writes.
#include "DialogsFixture.h"
#include "dialogs/OptionModel.h"
#include "dialogs/frmKONTEXT11.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Frame.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/BusyCursor.h"

#include <QTest>

namespace {

using namespace dialogtest;
using dialogs::KONTEXT11Window;
using dialogs::OptionWindow;
using pages::PageKind;

class CrossSectionOptions : public DialogTest {
protected:
    // The data set's method and optimisation, and the settings row of picture 11.
    void dataSet(int BVERF, int OPT) {
        // BVERF and OPT are put into the SQL text; only the data set's ID is bound as a parameter.
        sql(QStringLiteral("UPDATE E2 SET BVERF = %1, OPT = %2 WHERE ID = ?").arg(BVERF).arg(OPT));
    }
    // Replaces picture 11's G0 row with fixed margins (RL 12, RR 8, RO 8, RU 12) and MSP 2, using
    // one MX for both MX and MY. MSP 2 is why the window test expects txtSPMP to show "20".
    void window(double XMIN, double XMAX, double YMIN, double YMAX, double MX = 0.5) {
        sql(QStringLiteral("DELETE FROM G0 WHERE ID = ? AND IDOBJEKT = 11"));
        project.connection().execute(
            QStringLiteral("INSERT INTO G0 (ID, IDOBJEKT, OX, OY, RL, RR, RO, RU, XMIN, XMAX, "
                           "YMIN, YMAX, MX, MY, MSP) VALUES (?, 11, 1, 1, 12, 8, 8, 12, ?, ?, ?, "
                           "?, ?, ?, 2)"),
            {vb::Variant(id), vb::Variant(XMIN), vb::Variant(XMAX), vb::Variant(YMIN),
             vb::Variant(YMAX), vb::Variant(MX), vb::Variant(MX)});
    }
    // A results row with known KMEV 1.5, IT 4 and DEF 0.25. The cancel test expects KMEV 1.5 to be
    // written back.
    void resultsRow() {
        sql(QStringLiteral("DELETE FROM A1 WHERE ID = ?"));
        sql(QStringLiteral(
            "INSERT INTO A1 (ID, BONEU, KMEV, IT, DEF) VALUES (?, 0, 1.5, 4, 0.25)"));
    }
    // Each opening uses a new RecordingPage, so `drawn` only holds what this opening asked for.
    KONTEXT11Window& open(PageKind kind) {
        page = std::make_unique<RecordingPage>(kind);
        OptionWindow* w = dialog.open(page.get());
        EXPECT_NE(w, nullptr);
        return dialog.controls();
    }
    // A box counts as checked only when its Value is exactly 1.
    bool checked(const char* column) { return dialog.controls().box(column).Value() == 1; }

    dialogs::frmKONTEXT11 dialog{store};
    std::unique_ptr<RecordingPage> page;
};

// Each list shows the lowest entry at or above the stored value, or nothing when there is none.
// For example, XMIN −3 shows "0", and the range 9.5 − (−3) = 12.5 shows "15". The scales show
// ten-fold with three decimals: 0.1234567 gives "1,235", and MSP 2 gives "20".
TEST_F(CrossSectionOptions, the_window_shows_rounded_up_to_the_lists_and_scales_ten_fold) {
    struct Case {
        double XMIN, XMAX, YMIN, YMAX;
        const char *cboXMIN, *cboXDIFF, *cboYMIN, *cboYDIFF;
    };
    const Case cases[] = {
        {-3, 9.5, -1200, -1100, "0", "15", "-1000", "100"},
        {1002, 1010, 0, 600, "", "10", "0", ""},
        {-100, 50, 0, 495, "-100", "150", "0", "495"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.XMIN);
        window(c.XMIN, c.XMAX, c.YMIN, c.YMAX, 0.1234567);
        KONTEXT11Window& w = open(PageKind::SEITE1);
        EXPECT_EQ(w.cboXMIN->Text(), c.cboXMIN);
        EXPECT_EQ(w.cboXDIFF->Text(), c.cboXDIFF);
        EXPECT_EQ(w.cboYMIN->Text(), c.cboYMIN);
        EXPECT_EQ(w.cboYDIFF->Text(), c.cboYDIFF);
        EXPECT_EQ(w.cboXMIN->ListCount(), 401);
        EXPECT_EQ(w.cboXDIFF->ListCount(), 100);
        EXPECT_EQ(w.txtMX->Text(), "1,235");
        EXPECT_EQ(w.txtSPMP->Text(), "20");
        EXPECT_EQ(w.txtRL->Text(), "12");
    }
}

// With no A1 row, every result box is unchecked and the fields show their defaults (KMEV 0, IT 5,
// DEF 0). The E10 flags are still read, and the busy cursor is released after loading.
TEST_F(CrossSectionOptions, a_data_set_without_results_loads_unchecked_with_the_fields_defaults) {
    sql(QStringLiteral("DELETE FROM A1"));
    sql(QStringLiteral("UPDATE E10 SET BO0 = 1, BO5 = 1, BO22 = 1 WHERE ID = ?"));
    KONTEXT11Window& w = open(PageKind::SEITE1);
    for (const char* c :
         {"BO50", "BO51", "BO52", "BO70", "BO71", "BO72", "BO73", "BO74", "BO75", "BO76", "BO77"}) {
        EXPECT_FALSE(checked(c)) << c;
    }
    EXPECT_TRUE(checked("BO0"));
    EXPECT_TRUE(checked("BO5"));
    EXPECT_TRUE(checked("BO22"));
    EXPECT_EQ(w.txtKMEV->Text(), "0");
    EXPECT_EQ(w.txtIT->Text(), "5");
    EXPECT_EQ(w.txtDEF->Text(), "0");
    EXPECT_EQ(w.optBO78->selectedIndex(), -1);
    EXPECT_FALSE(ui::BusyCursor::active());
}

// BO77 is the master of the vertical sections. While it is 0, the stored BO76 = 1 and BO78 = 2 are
// not shown. Once it is 1, BO76 shows checked and code 2 shows as option index 1.
TEST_F(CrossSectionOptions, vertical_sections_off_leave_their_diagrams_unchecked) {
    resultsRow();
    sql(QStringLiteral("UPDATE A1 SET BO70 = 1, BO76 = 1, BO77 = 0, BO78 = 2 WHERE ID = ?"));
    open(PageKind::SEITE1);
    EXPECT_FALSE(checked("BO76"));
    EXPECT_EQ(dialog.controls().optBO78->selectedIndex(), -1);
    sql(QStringLiteral("UPDATE A1 SET BO77 = 1 WHERE ID = ?"));
    open(PageKind::SEITE1);
    EXPECT_TRUE(checked("BO76"));
    EXPECT_EQ(dialog.controls().optBO78->selectedIndex(), 1);
}

// The pages used here are the input page ESEITE1 and the result page SEITE1. BVERF selects between
// circles and prisms, and a nonzero OPT changes the iso-line frame and enables the optimisation
// tab on the result page.
TEST_F(CrossSectionOptions, the_page_method_and_optimisation_decide_what_is_shown) {
    struct Case {
        const char* name;
        PageKind page;
        int BVERF, OPT;
        bool optimisationTab, resultFrame, circles, prisms, isoLines, profiles, vlm;
    };
    const Case cases[] = {
        {"input page", PageKind::ESEITE1, 1, 0, false, false, true, false, true, true, false},
        {"prisms", PageKind::SEITE1, 3, 0, true, true, false, true, true, false, true},
        {"circles optimised", PageKind::SEITE1, 2, 2, true, true, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dataSet(c.BVERF, c.OPT);
        KONTEXT11Window& w = open(c.page);
        EXPECT_EQ(w.window->SSTab->TabEnabled(4), c.optimisationTab);
        EXPECT_EQ(w.fraREITER3.at(0)->Visible(), c.resultFrame);
        EXPECT_EQ(w.fraREITER0->Visible(), c.resultFrame);
        EXPECT_EQ(w.fraREITER3.at(1)->Visible(), c.circles);
        EXPECT_EQ(w.fraREITER3.at(2)->Visible(), c.prisms);
        EXPECT_EQ(w.fraREITER5.at(0)->Visible(), c.isoLines);
        EXPECT_EQ(w.fraREITER5.at(1)->Visible(), !c.isoLines);
        EXPECT_EQ(w.box("BO45").Visible(), c.profiles);
        EXPECT_EQ(w.fraREITER2.at(2)->Visible(), c.vlm);
        // Only SEITE1 is served as the result page; ESEITE1 is served as the input page.
        EXPECT_EQ(dialog.served() == dialogs::ServedPage::Result, c.page == PageKind::SEITE1);
        // Pictures of each tab are saved only when ZAB_DIALOG_SHOTS names a folder; otherwise
        // shoot does nothing.
        for (int tab = 0; tab < 5; ++tab) {
            w.window->SSTab->Tab(tab);
            shoot(*w.window,
                  QStringLiteral("kontext11_%1_%2")
                      .arg(QString::fromUtf8(c.name).replace(QLatin1Char(' '), QLatin1Char('_')))
                      .arg(tab));
        }
    }
    // A page that is neither keeps the page of the last opening.
    open(PageKind::SEITE2);
    EXPECT_EQ(dialog.served(), dialogs::ServedPage::Result);
}

// Unchecking BO70 clears BO71 to BO75.
TEST_F(CrossSectionOptions, dependent_options_are_cleared_with_their_master) {
    resultsRow();
    sql(QStringLiteral("UPDATE A1 SET BO70 = 1, BO71 = 1, BO72 = 1, BO73 = 1, BO74 = 1, "
                       "BO75 = 1 WHERE ID = ?"));
    open(PageKind::SEITE1);
    EXPECT_TRUE(checked("BO75"));
    dialog.controls().box("BO70").Value(0);
    for (const char* c : {"BO71", "BO72", "BO73", "BO74", "BO75"}) {
        EXPECT_FALSE(checked(c)) << c;
    }
    // A box with the rules of its own cannot be checked without its master; one without can.
    dialog.controls().box("BO74").Value(1);
    EXPECT_FALSE(checked("BO74"));
    dialog.controls().box("BO75").Value(1);
    EXPECT_TRUE(checked("BO75"));
    // The iso-safety lines: off clears their companions and the fields follow.
    dialog.controls().box("BO50").Value(1);
    dialog.controls().box("BO51").Value(1);
    // Unchecking BO50 clears BO51 and disables txtIT.
    dialog.controls().box("BO50").Value(0);
    EXPECT_FALSE(checked("BO51"));
    EXPECT_FALSE(dialog.controls().txtIT->isEnabled());
}

// Each case works on its own project and its own dialog. The triggers then log only this case's
// updates, and the seeded A1 row sets BO77 and BO78 directly.
TEST_F(CrossSectionOptions, ok_writes_the_columns_of_its_list_and_redraws_the_page) {
    struct Case {
        const char* name;
        PageKind page;
        int BVERF, OPT;
        bool verticalSections;
        int storedCode;   // BO78 before OK
        const char* code; // BO78 after OK
    };
    const Case cases[] = {
        {"input page, circles", PageKind::ESEITE1, 1, 0, true, 3, "3"},
        {"result page, prisms, optimised", PageKind::SEITE1, 3, 2, false, 2, "0"},
        {"input page, optimised", PageKind::ESEITE1, 5, 1, false, 3, "0"},
        {"result page, circles", PageKind::SEITE1, 2, 0, true, 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh database for each case.
        fixtures::CalculatedProject fresh;
        const std::int32_t freshId = fresh.add(samples::homogeneousEmbankment());
        fresh.connection().execute(QStringLiteral("UPDATE E2 SET BVERF = %1, OPT = %2 WHERE ID = ?")
                                       .arg(c.BVERF)
                                       .arg(c.OPT),
                                   {vb::Variant(freshId)});
        fresh.connection().execute(
            QStringLiteral("INSERT INTO A1 (ID, BONEU, BO77, BO78) VALUES (?, 0, %1, %2)")
                .arg(c.verticalSections ? 1 : 0)
                .arg(c.storedCode),
            {vb::Variant(freshId)});
        // This dialog works on a store over the fresh project, not on the fixture's `dialog`.
        dialogs::frmKONTEXT11 options(std::make_shared<drawing::SqlPictureStore>(fresh.shared()));
        RecordingPage target(c.page);
        options.open(&target);
        // Every write from here on.
        auto& cnn = fresh.connection();
        // The log is created after the dialog has opened, so only OK's updates are counted. The
        // triggers fire on UPDATE alone, so a row insert would not appear.
        cnn.execute(QStringLiteral(
            "CREATE TABLE WriteLog (N INTEGER PRIMARY KEY AUTOINCREMENT, COL TEXT)"));
        for (const char* table : {"E10", "A1"}) {
            const QString t = QString::fromLatin1(table);
            db::Recordset columns = cnn.query(QStringLiteral("PRAGMA table_info(%1)").arg(t));
            for (; !columns.isEOF(); columns.MoveNext()) {
                const QString col = columns.value(QStringLiteral("name")).toString();
                if (col != QLatin1String("ID")) {
                    cnn.execute(QStringLiteral("CREATE TRIGGER log_%1_%2 AFTER UPDATE OF %2 ON %1 "
                                               "BEGIN INSERT INTO WriteLog (COL) VALUES ('%1.%2'); "
                                               "END")
                                    .arg(t, col));
                }
            }
        }
        options.cmdOK_Click();
        QStringList expected;
        const auto page =
            c.page == PageKind::SEITE1 ? dialogs::ServedPage::Result : dialogs::ServedPage::Input;
        // The expected order is the column list of the served page, method and optimisation. G0
        // columns are left out because no trigger watches G0 here, and BO76 is left out when the
        // vertical sections are off.
        for (const auto& col :
             dialogs::crossSectionColumns(page, std::int16_t(c.BVERF), std::int16_t(c.OPT))) {
            if (col.table == dialogs::OptionTable::G0 ||
                (QLatin1String(col.column) == QLatin1String("BO76") && !c.verticalSections)) {
                continue;
            }
            expected << (col.table == dialogs::OptionTable::E10 ? QStringLiteral("E10.")
                                                                : QStringLiteral("A1.")) +
                            QString::fromLatin1(col.column);
        }
        QStringList written;
        db::Recordset log = cnn.query(QStringLiteral("SELECT COL FROM WriteLog ORDER BY N"));
        for (; !log.isEOF(); log.MoveNext()) {
            written << log.value(0).toString();
        }
        EXPECT_EQ(written, expected);
        // The code of the sections: with no option chosen, the one the loading read while they
        // are on (none when there was none), 0 when they are off.
        EXPECT_EQ(
            cnn.scalar(QStringLiteral("SELECT BO78 FROM A1 WHERE ID = ?"), {vb::Variant(freshId)})
                .toString(),
            c.code);
        // RecordingPage records picture * 10 + target, and OK asks for these two entries, in this
        // order.
        EXPECT_EQ(target.drawn, (std::vector<int>{110, 130}));
        EXPECT_TRUE(prompts->recorded().empty());
    }
}

// Scales are stored as tenths of what the fields show: "25" gives 2.5 for both MX and MY, and "5"
// gives an MSP of 0.5. The window is stored as its min and max: −100 + 150 gives an XMAX of 50.
TEST_F(CrossSectionOptions, ok_stores_tenths_of_the_scales_and_the_window_as_min_and_max) {
    sql(QStringLiteral("DELETE FROM A1"));
    window(-3, 9.5, 0, 20);
    KONTEXT11Window& w = open(PageKind::ESEITE1);
    // The window is shown so that the final check can see OK hide it.
    w.window->show();
    w.txtMX->Text(QStringLiteral("25"));
    w.txtSPMP->Text(QStringLiteral("5"));
    w.txtKMS->Text(QStringLiteral("2.5")); // a point is a decimal point here
    w.cboXMIN->Text(QStringLiteral("-100"));
    w.cboXDIFF->Text(QStringLiteral("150"));
    // An empty IT field is stored as Null, while an empty RR field is stored as 0.
    w.txtIT->Text(QString());
    w.txtRR->Text(QString());
    dialog.cmdOK_Click();
    EXPECT_EQ(stored("G0", "MX", 11), vb::Variant(2.5f));
    EXPECT_EQ(stored("G0", "MY", 11), vb::Variant(2.5f));
    EXPECT_EQ(stored("G0", "MSP", 11), vb::Variant(0.5f));
    EXPECT_EQ(stored("G0", "XMIN", 11), vb::Variant(-100.0f));
    EXPECT_EQ(stored("G0", "XMAX", 11), vb::Variant(50.0f));
    EXPECT_EQ(stored("G0", "RR", 11), vb::Variant(0.0f));
    EXPECT_EQ(stored("E10", "KMS"), vb::Variant(0.25f));
    // The A1 row was added by the first write into it; the empty field stored Null.
    EXPECT_TRUE(stored("A1", "IT").isNull());
    // KMEV 0 is the default shown when there is no A1 row, and OK writes it as it stands.
    EXPECT_EQ(stored("A1", "KMEV"), vb::Variant(0.0f));
    EXPECT_FALSE(dialog.controls().window && dialog.controls().window->isVisible());
}

TEST_F(CrossSectionOptions, cancel_at_any_box_of_ok_writes_nothing_further_and_keeps_the_dialog) {
    resultsRow();
    window(0, 100, 0, 50);
    // Eleven values that do not convert: four empty lists, six empty scales (which their check
    // lets pass) and the scale that is not checked.
    auto spoil = [](KONTEXT11Window& w) {
        for (controls::ComboBox* list : {w.cboXMIN, w.cboXDIFF, w.cboYMIN, w.cboYDIFF}) {
            list->ListIndex(-1);
        }
        for (controls::TextBox* box :
             {w.txtMX, w.txtKMS, w.txtKMSV, w.txtSPMP, w.txtSPMG, w.txtSPMUS}) {
            box->Text(QString());
        }
        w.txtKMEV->Text(QStringLiteral("x"));
    };
    constexpr int boxes = 11;
    // Logging starts once for all cases; since no case may write, WriteLog stays empty throughout.
    logWrites();
    for (int n = 1; n <= boxes; ++n) {
        SCOPED_TRACE(n);
        KONTEXT11Window& w = open(PageKind::SEITE1);
        spoil(w);
        // The first n − 1 failing values are answered with OK and the n-th with Cancel. Nothing
        // may have been written or drawn by then, and the window must still exist.
        for (int k = 1; k < n; ++k) {
            prompts->answer(ui::vbOK);
        }
        prompts->answer(ui::vbCancel);
        dialog.cmdOK_Click();
        EXPECT_EQ(prompts->recorded().size(), std::size_t(n));
        EXPECT_EQ(prompts->last().title, "Kontext 11");
        EXPECT_TRUE(prompts->last().text.startsWith("VB-Fehler:13\n"));
        EXPECT_TRUE(writes().isEmpty());
        EXPECT_TRUE(page->drawn.empty());
        EXPECT_TRUE(dialog.controls().window);
        prompts->clear();
    }
    // OK at every box: the values the loading read are written back, and the page is redrawn.
    KONTEXT11Window& w = open(PageKind::SEITE1);
    spoil(w);
    for (int k = 0; k < boxes; ++k) {
        prompts->answer(ui::vbOK);
    }
    dialog.cmdOK_Click();
    EXPECT_EQ(stored("G0", "XMAX", 11), vb::Variant(100.0f));
    EXPECT_EQ(stored("G0", "MX", 11), vb::Variant(0.5f));
    EXPECT_EQ(stored("A1", "KMEV"), vb::Variant(1.5f));
    EXPECT_EQ(page->drawn, (std::vector<int>{110, 130}));
}

TEST_F(CrossSectionOptions, cancel_in_the_loading_stops_it_and_gives_the_pointer_back) {
    sql(QStringLiteral("UPDATE E10 SET BO0 = 1 WHERE ID = ?"));
    // Dropping E7 makes a loading step fail, and the Cancel answer stops the loading there.
    sql(QStringLiteral("DROP TABLE E7"));
    prompts->answer(ui::vbCancel);
    open(PageKind::SEITE1);
    EXPECT_EQ(prompts->last().title, "Kontext 11");
    // BO0 is stored as 1 but shows unchecked, because the loading never reached the flags.
    EXPECT_FALSE(checked("BO0")); // the flags come after the failed step
    EXPECT_FALSE(ui::BusyCursor::active());
}

class CrossSectionKeys : public CrossSectionOptions {
protected:
    // The keyboard tests need the window shown and active so that focus and key clicks reach its
    // fields.
    KONTEXT11Window& shown(PageKind kind) {
        KONTEXT11Window& w = open(kind);
        EXPECT_TRUE(showActive(*w.window));
        return w;
    }
};

TEST_F(CrossSectionKeys, a_refused_field_keeps_the_focus_with_its_message) {
    resultsRow();
    KONTEXT11Window& w = shown(PageKind::SEITE1);
    w.window->SSTab->Tab(4);
    w.txtIT->setFocus();
    ASSERT_TRUE(w.txtIT->hasFocus());
    // 11 is above the IT maximum of 10. Leaving the field with Tab prompts, keeps the focus and
    // keeps the text.
    w.txtIT->Text(QStringLiteral("11"));
    prompts->answer(ui::vbOK);
    QTest::keyClick(w.txtIT, Qt::Key_Tab);
    EXPECT_EQ(prompts->last().title, "Isoasphalien");
    EXPECT_EQ(prompts->last().text,
              "Zahlenwert außerhalb der vorgegeben Schranken:\r\nMinimum: 0, Maximum: 10");
    EXPECT_TRUE(w.txtIT->hasFocus());
    EXPECT_EQ(w.txtIT->Text(), "11");
}

TEST_F(CrossSectionKeys, enter_checks_the_focused_field_before_ok) {
    logWrites();
    KONTEXT11Window& w = shown(PageKind::SEITE1);
    w.txtMX->setFocus();
    // 0 is below the scale minimum of 1E-06. Enter checks the focused field first, so nothing is
    // written and the window stays open.
    w.txtMX->Text(QStringLiteral("0"));
    prompts->answer(ui::vbOK);
    QTest::keyClick(w.txtMX, Qt::Key_Return);
    EXPECT_EQ(prompts->last().title, "Maßstäbe");
    EXPECT_TRUE(prompts->last().text.endsWith("Minimum: 1E-06, Maximum: 1000000"));
    EXPECT_TRUE(writes().isEmpty());
    EXPECT_TRUE(w.window->isVisible());
    // A value it takes: Enter stores and closes.
    w.txtMX->Text(QStringLiteral("10"));
    QTest::keyClick(w.txtMX, Qt::Key_Return);
    EXPECT_EQ(stored("G0", "MX", 11), vb::Variant(1.0f));
    EXPECT_FALSE(dialog.controls().window && dialog.controls().window->isVisible());
}

TEST_F(CrossSectionKeys, the_keypad_decimal_key_types_a_point_and_esc_writes_nothing) {
    logWrites();
    KONTEXT11Window& w = shown(PageKind::SEITE1);
    w.window->SSTab->Tab(4);
    w.txtDEF->setFocus();
    w.txtDEF->Text(QStringLiteral("0"));
    // The keypad decimal key types a point even under the German locale.
    QTest::keyClick(w.txtDEF, Qt::Key_Comma, Qt::KeypadModifier);
    QTest::keyClick(w.txtDEF, Qt::Key_5);
    EXPECT_EQ(w.txtDEF->Text(), "0.5");
    // Esc closes without writing or drawing.
    QTest::keyClick(w.txtDEF, Qt::Key_Escape);
    EXPECT_TRUE(writes().isEmpty());
    EXPECT_TRUE(page->drawn.empty());
}

TEST_F(CrossSectionKeys, a_click_on_a_box_runs_the_dependent_options) {
    sql(QStringLiteral("UPDATE E10 SET BO0 = 1, BO5 = 1 WHERE ID = ?"));
    KONTEXT11Window& w = shown(PageKind::SEITE1);
    w.window->SSTab->Tab(2);
    // The click lands 6 pixels from the left edge of the box, at half its height.
    const QPoint box(6, w.box("BO0").height() / 2);
    clickInWindow(w.box("BO0"), box);
    EXPECT_FALSE(checked("BO0"));
    EXPECT_FALSE(checked("BO5"));
    // BO0 is off at this point, so the click does not check BO5.
    clickInWindow(w.box("BO5"), box); // refused while its master is off
    EXPECT_FALSE(checked("BO5"));
    clickInWindow(w.box("BO0"), box);
    EXPECT_TRUE(checked("BO0"));
}

} // namespace
