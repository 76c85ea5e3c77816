// A new data set: what the form shows after its load and once the tabs of the general data,
// the probabilistic settings, the earthquake and the calculation presets are selected.
#include "FormFixture.h"
#include "data/clsDATEN.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Frame.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/SSTab.h"
#include "platform/ui/PromptService.h"

namespace {

using namespace formtest;

class NewDataSet : public FormTest {};

TEST_F(NewDataSet, the_general_tab_shows_the_defaults_and_the_design_state) {
    input::mdiEINGABE& f = load();
    const input::TabGeneral& t = f.tab0;
    EXPECT_EQ(f.currentTab(), 0);
    EXPECT_EQ(t.txtGAW->Text(), "10");
    EXPECT_EQ(t.txtFGA->Text(), "1");
    EXPECT_EQ(t.txtBS->Text(), "1");
    EXPECT_EQ(t.txtKENTK->Text(), "1");
    EXPECT_EQ(t.cboBVERF[0]->Text(), "kreiszylindrisch");
    EXPECT_EQ(t.cboBVERF[1]->Text(), "VLM");
    EXPECT_EQ(t.cboBTYP->Text(), "deterministisch");
    EXPECT_EQ(t.optBR->selectedIndex(), 0); // "rechts"
    EXPECT_EQ(t.optRR->selectedIndex(), 0); // "entgegen x-Richtung"
    EXPECT_EQ(t.optZ1->selectedIndex(), 1); // one height line, horizontal flow
    EXPECT_EQ(t.optZ7->selectedIndex(), 0); // "Größerer der Werte"
    EXPECT_EQ(t.chkKENIN->Value(), 1);
    EXPECT_EQ(t.chkKENIN1->Value(), 1);
    for (const controls::CheckBox* chk :
         {t.chkBVERF, t.chkKENTF, t.chkZ1, t.chkZ11, t.chkZ2, t.chkZ3, t.chkZ4, t.chkZ5}) {
        EXPECT_EQ(chk->Value(), 0) << chk->objectName().toStdString();
    }
    EXPECT_EQ(f.tab11.cboOPT->Text(), "Keine Optimierung");
    EXPECT_EQ(f.txtKEN->Text(), "");
    // The table objects of the save, one per input table.
    for (const char* name : {"E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8_1", "E8_2", "E9", "E10",
                             "E11", "E12", "E13_1", "E13_2", "E15", "E16", "P1", "P2"}) {
        const data::clsDATEN* table = f.table(QString::fromLatin1(name));
        ASSERT_NE(table, nullptr) << name;
        EXPECT_EQ(table->ETABELLE(), QString::fromLatin1(name));
    }
}

TEST_F(NewDataSet, the_probabilistic_tab_gets_its_defaults_when_it_is_selected) {
    input::mdiEINGABE& f = load();
    f.tab0.cboBTYP->ListIndex(1); // Monte Carlo
    const input::TabProbabilistic& t = f.tab1;
    EXPECT_EQ(t.txtNV->Text(), ""); // nothing before the tab is shown
    f.SSTab->Tab(1);
    for (const controls::ComboBox* list : {t.cboKZPR, t.cboKZPS, t.cboKZPZ, t.cboKZPM}) {
        EXPECT_EQ(list->Text(), "Normal") << list->objectName().toStdString();
    }
    EXPECT_EQ(t.txtNV->Text(), "100");
    EXPECT_EQ(t.txtANKL->Text(), "100");
    EXPECT_EQ(t.txtMINM->Text(), "0,5");
    EXPECT_EQ(t.txtMAXM->Text(), "2");
    for (const controls::TextBox* box : {t.txtMINR, t.txtMAXR, t.txtMINS, t.txtMINZ, t.txtMAXZ}) {
        EXPECT_EQ(box->Text(), "") << box->objectName().toStdString();
    }
    EXPECT_TRUE(t.fraREITER1[1]->isEnabled()); // the number of variations
}

TEST_F(NewDataSet, the_presets_tab_gets_its_defaults_in_their_display_formats) {
    input::mdiEINGABE& f = load();
    const input::TabPresets& t = f.tab10;
    f.SSTab->Tab(10);
    EXPECT_EQ(t.txtNMI->Text(), "8");
    EXPECT_EQ(t.txtANSTRMAX->Text(), "50");
    EXPECT_EQ(t.txtEPS->Text(), "0,001");
    EXPECT_EQ(t.txtNMAX->Text(), "10");
    EXPECT_EQ(t.txtNMAXSI->Text(), "10");
    EXPECT_EQ(t.txtFA->Text(), "0,333");
    EXPECT_EQ(t.txtDES->Text(), "0");
    for (const input::TabPresets::Factor& factor : t.factors) {
        EXPECT_EQ(factor.box->Text(), "1") << factor.box->objectName().toStdString();
    }
    EXPECT_EQ(t.optZ10->selectedIndex(), 0);
    EXPECT_EQ(t.chkZ20->Value(), 0);
    // The number of classes on the probabilistic tab gets its default here as well.
    EXPECT_EQ(f.tab1.txtANKL->Text(), "100");
}

TEST_F(NewDataSet, the_earthquake_and_circle_tabs_keep_their_design_values) {
    input::mdiEINGABE& f = load();
    f.SSTab->Tab(8);
    for (const controls::TextBox* box : {f.tab8.txtEPSH, f.tab8.txtEPSV, f.tab8.txtBEPS}) {
        EXPECT_EQ(box->Text(), "0") << box->objectName().toStdString();
    }
    // An emptied coefficient stays empty: the tab has no update.
    f.tab8.txtEPSV->Text(QString());
    f.SSTab->Tab(0);
    f.SSTab->Tab(8);
    EXPECT_EQ(f.tab8.txtEPSV->Text(), "");

    const input::TabCircles& c = f.tab11;
    EXPECT_EQ(c.txtS->Text(), "1");
    EXPECT_EQ(c.txtRM->Text(), "1");
    EXPECT_EQ(c.txtDERAD->Text(), "1");
    EXPECT_EQ(c.txtANSCH->Text(), "10");
    EXPECT_EQ(c.txtANITG->Text(), "10");
    EXPECT_EQ(c.txtDE->Text(), "1");
    EXPECT_EQ(c.txtHN->Text(), "");
}

TEST_F(NewDataSet, updates_fill_only_empty_boxes_and_formats_round) {
    input::mdiEINGABE& f = load();
    // An emptied box keeps its emptiness until its tab is updated again.
    f.tab0.txtGAW->Text(QString());
    f.tab0.txtFGA->Text(QStringLiteral("2,5"));
    f.SSTab->Tab(3);
    EXPECT_EQ(f.tab0.txtGAW->Text(), "");
    f.SSTab->Tab(0);
    EXPECT_EQ(f.tab0.txtGAW->Text(), "10");
    EXPECT_EQ(f.tab0.txtFGA->Text(), "2,5");

    // Every box with a default: an empty or blank one gets it; a text that is no number stays
    // as typed (the save refuses it on its box).
    const struct {
        const char* control;
        int tab;
        const char* fallback;
    } defaults[] = {
        {"txtGAW", 0, "10"},       {"txtFGA", 0, "1"},      {"txtBS", 0, "1"},
        {"txtKENTK", 0, "1"},      {"txtNV", 1, "100"},     {"txtANKL", 1, "100"},
        {"txtMINM", 1, "0,5"},     {"txtMAXM", 1, "2"},     {"txtFMY", 7, "0"},
        {"txtANSTRMAX", 10, "50"}, {"txtNMAXSI", 10, "10"}, {"txtNMI", 10, "8"},
        {"txtEPS", 10, "0,001"},   {"txtNMAX", 10, "10"},   {"txtFA", 10, "0,333"},
        {"txtDES", 10, "0"},       {"txtGAGA", 10, "1"},    {"txtGAZ", 10, "1"},
        {"txtHN", 11, "0"},
    };
    for (const auto& d : defaults) {
        SCOPED_TRACE(d.control);
        auto& box = control(d.control);
        const int other = d.tab == 0 ? 3 : 0;
        for (const char* typed : {"", "   ", "5a", "abc"}) {
            f.SSTab->Tab(d.tab);
            box.Text(QString::fromLatin1(typed));
            f.SSTab->Tab(other);
            f.SSTab->Tab(d.tab); // the update of the box's tab
            const bool blank = QString::fromLatin1(typed).trimmed().isEmpty();
            EXPECT_EQ(box.Text(), blank ? QString::fromLatin1(d.fallback) : typed) << typed;
        }
    }

    // The presets keep numbers and show them in their formats; other texts stay as typed.
    const input::TabPresets& t = f.tab10;
    t.txtNMI->Text(QStringLiteral("12,7"));
    t.txtEPS->Text(QStringLiteral("0,1"));
    t.txtNMAX->Text(QStringLiteral("1,4"));
    f.SSTab->Tab(10);
    EXPECT_EQ(t.txtNMI->Text(), "13");
    EXPECT_EQ(t.txtEPS->Text(), "0,100");
    EXPECT_EQ(t.txtNMAX->Text(), "1");
    t.txtEPS->Text(QStringLiteral("0,1234567"));
    t.txtDES->Text(QString());
    (*t.optZ10)(2).Value(true); // an option click updates the current tab
    EXPECT_EQ(t.txtEPS->Text(), "0,12346");
    EXPECT_EQ(t.txtDES->Text(), "0");
}

} // namespace

namespace {

using namespace formtest;

class UpdateErrors : public FormTest {};

TEST_F(UpdateErrors, a_failing_statement_shows_the_box_ok_goes_on_and_cancel_leaves) {
    // A list without entries cannot take its default: run-time error 380 in the update.
    for (const int answer : {ui::vbOK, ui::vbCancel}) {
        SCOPED_TRACE(answer);
        input::mdiEINGABE& f = load();
        f.tab1.cboKZPS->Clear();
        prompts->answer(answer);
        f.AKTUALISIEREN(1);
        const ui::Prompt& box = prompts->last();
        EXPECT_TRUE(box.text.startsWith("VB-Fehler: 380\n")) << box.text.toStdString();
        EXPECT_EQ(box.title, "Aktualisieren");
        EXPECT_EQ(box.style, ui::vbOKCancel | ui::vbExclamation);
        EXPECT_EQ(f.tab1.cboKZPR->Text(), "Normal"); // the statement before
        // OK goes on with the next statement, Cancel leaves the update.
        EXPECT_EQ(f.tab1.txtNV->Text(), answer == ui::vbOK ? "100" : "");
    }
}

} // namespace
