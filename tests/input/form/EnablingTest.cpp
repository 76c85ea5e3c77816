// Which tabs, frames and fields the form offers for the choices on the general tab, the method
// (softening on the soil tab) and the optimisation on the circle tab.
#include "FormFixture.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/SSTab.h"

#include <functional>

namespace {

using namespace formtest;
using input::mdiEINGABE;

// The enabled tabs, "1" or "0" for tabs 0 to 12.
QString enabledTabs(const mdiEINGABE& f) {
    // One character per tab, in tab order, so character k is tab k; thirteen tabs give strings
    // such as "1001100000110", where tabs 0, 3, 4, 10 and 11 are enabled.
    QString flags;
    for (int k = 0; k < f.SSTab->Tabs(); ++k) {
        flags += f.SSTab->TabEnabled(k) ? QLatin1Char('1') : QLatin1Char('0');
    }
    return flags;
}

// The frames and fields that the rules of tab 0 switch, in this order, "1" on and "0" off:
// Monte Carlo (enabled), VLM on tab 0 (enabled), Bishop/Janbu (enabled), VLM on tab 7
// (enabled), pressure line (visible), water models (visible), transition layer label and list
// (visible), overpressure (visible).
QString frames(const mdiEINGABE& f) {
    // The order of this array is the order of the characters in every frames string in cases
    // below, so a change here means rewriting all of them; the transition layer counts as shown
    // only when both its label and its list are visible.
    const bool states[] = {f.tab1.fraREITER1[1]->isEnabled(),
                           f.tab0.fraREITER0[0]->isEnabled(),
                           f.tab0.fraREITER0[3]->isEnabled(),
                           f.tab7.fraREITER6[1]->isEnabled(),
                           f.tab10.fraREITER9[0]->Visible(),
                           f.tab0.fraREITER0[1]->Visible(),
                           f.tab5.lblNA2->Visible() && f.tab5.cboNA2->Visible(),
                           f.tab0.fraREITER0[2]->Visible()};
    QString flags;
    for (bool on : states) {
        flags += on ? QLatin1Char('1') : QLatin1Char('0');
    }
    return flags;
}

// One row of the table: its choices run on a freshly loaded form, then both strings are compared.
struct Case {
    const char* name;
    std::function<void(mdiEINGABE&)> choose; // the user's choices, on tab 0
    const char* tabs;                        // enabledTabs
    const char* frames;                      // frames
};

// The box is ticked before the model is picked; model is the index into the optZ1 option array,
// and in the cases 0 to 4 enable tab 5 while 5 enables tab 6.
void water(mdiEINGABE& f, int model) {
    f.tab0.chkZ1->Value(1);
    (*f.tab0.optZ1)(model).Value(true);
}

// Each row differs from the new data set only where its choices reach, e.g. Monte Carlo adds tabs
// 1 and 2 and the first frame flag.
const Case cases[] = {
    {"a new data set", [](mdiEINGABE&) {}, "1001100000110", "01011010"},
    {"Monte Carlo", [](mdiEINGABE& f) { f.tab0.cboBTYP->ListIndex(1); }, "1111100000110",
     "11011010"},
    {"point estimates", [](mdiEINGABE& f) { f.tab0.cboBTYP->ListIndex(2); }, "1111100000110",
     "01011010"},
    {"back to deterministic",
     [](mdiEINGABE& f) {
         // Choosing and then undoing Monte Carlo must give back exactly the strings of a new data
         // set.
         f.tab0.cboBTYP->ListIndex(1);
         f.tab0.cboBTYP->ListIndex(0);
     },
     "1001100000110", "01011010"},
    {"prisms", [](mdiEINGABE& f) { f.tab0.cboBVERF[0]->ListIndex(1); }, "1001100000101",
     "01011010"},
    {"Bishop/Janbu without earth pressure", [](mdiEINGABE& f) { f.tab0.cboBVERF[1]->ListIndex(0); },
     "1001100000110", "00100010"},
    {"Bishop/Janbu with earth pressure",
     [](mdiEINGABE& f) {
         f.tab0.cboBVERF[1]->ListIndex(0);
         f.tab0.chkBVERF->Value(1);
     },
     "1001100000110", "00101010"},
    {"VLM ignores the earth-pressure box",
     [](mdiEINGABE& f) {
         // The earth-pressure box is ticked while Bishop/Janbu is chosen, then the method goes
         // back to VLM, so the expected frames are those of VLM.
         f.tab0.cboBVERF[1]->ListIndex(0);
         f.tab0.chkBVERF->Value(1);
         f.tab0.cboBVERF[1]->ListIndex(1);
         f.tab0.chkBVERF->Value(0);
     },
     "1001100000110", "01011010"},
    {"surface water only", [](mdiEINGABE& f) { water(f, 0); }, "1001110000110", "01011100"},
    {"one height line", [](mdiEINGABE& f) { water(f, 2); }, "1001110000110", "01011100"},
    {"two height lines, horizontal", [](mdiEINGABE& f) { water(f, 3); }, "1001110000110",
     "01011110"},
    {"two height lines, slope-parallel", [](mdiEINGABE& f) { water(f, 4); }, "1001110000110",
     "01011110"},
    {"triangle net", [](mdiEINGABE& f) { water(f, 5); }, "1001101000110", "01011100"},
    {"water off after two height lines keeps the transition layer shown",
     [](mdiEINGABE& f) {
         // With model 3 the transition layer was shown; unticking the water disables tab 5 but
         // leaves that visibility as the model set it.
         water(f, 3);
         f.tab0.chkZ1->Value(0);
     },
     "1001100000110", "01011010"},
    {"water off after one height line keeps the transition layer hidden",
     [](mdiEINGABE& f) {
         // With model 0 the transition layer was never shown, so unticking leaves it hidden; the
         // strings differ only in the seventh frame flag.
         water(f, 0);
         f.tab0.chkZ1->Value(0);
     },
     "1001100000110", "01011000"},
    {"overpressure", [](mdiEINGABE& f) { f.tab0.chkZ2->Value(1); }, "1001100000110", "01011011"},
    {"loads", [](mdiEINGABE& f) { f.tab0.chkZ3->Value(1); }, "1001100001110", "01011010"},
    {"construction elements", [](mdiEINGABE& f) { f.tab0.chkZ4->Value(1); }, "1001100100110",
     "01011010"},
    {"earthquake", [](mdiEINGABE& f) { f.tab0.chkZ5->Value(1); }, "1001100010110", "01011010"},
    {"a greyed box leaves its tab as it was",
     [](mdiEINGABE& f) {
         // Value 2 is the greyed state: the loads tab stays enabled as the tick left it, and
         // greying the unticked water box leaves tab 5 disabled.
         f.tab0.chkZ3->Value(1);
         f.tab0.chkZ3->Value(2);
         f.tab0.chkZ1->Value(2);
     },
     "1001100001110", "01011010"},
    {"everything",
     [](mdiEINGABE& f) {
         // All choices at once: the prisms turn tab 11 off and tab 12 on, and the triangle net
         // enables tab 6.
         f.tab0.cboBTYP->ListIndex(1);
         f.tab0.cboBVERF[0]->ListIndex(1);
         water(f, 5);
         for (controls::CheckBox* chk : {f.tab0.chkZ2, f.tab0.chkZ3, f.tab0.chkZ4, f.tab0.chkZ5}) {
             chk->Value(1);
         }
     },
     "1111101111101", "11011101"},
};

class Enabling : public FormTest {};

TEST_F(Enabling, the_choices_on_the_general_tab_decide_the_tabs_and_frames) {
    // load() replaces the form on every pass, so no case sees the choices of the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mdiEINGABE& f = load();
        c.choose(f);
        EXPECT_EQ(enabledTabs(f), QString::fromLatin1(c.tabs));
        EXPECT_EQ(frames(f), QString::fromLatin1(c.frames));
    }
}

// The method is changed on tab 0 and then tab 4 is shown, so the softening state is checked as the
// soil tab comes up.
TEST_F(Enabling, softening_follows_the_method_when_the_soil_tab_is_shown) {
    mdiEINGABE& f = load();
    const struct {
        int method;
        bool enabled;
    } methods[] = {{0, false}, {1, true}};
    // Method 0 must disable both the softening frame and its box; method 1 must enable both.
    for (const auto& m : methods) {
        SCOPED_TRACE(m.method);
        f.SSTab->Tab(0);
        f.tab0.cboBVERF[1]->ListIndex(m.method);
        f.SSTab->Tab(4);
        EXPECT_EQ(f.tab4.fraENT->isEnabled(), m.enabled);
        EXPECT_EQ(f.tab4.chkENT->Enabled(), m.enabled);
    }
}

// The optimisation parameters and the raster subdivision on the circle tab.
TEST_F(Enabling, the_optimisation_decides_its_parameters_and_the_raster) {
    // With opt 0 only the exact text "4" enables fraREITER10; "3", "4,0" and " 4" leave everything
    // off, and the other opts give the same states whatever the corner, even an empty one.
    const struct {
        int opt;
        const char* corner; // column 3 of the first centre row
        // fraREITER10, fraOPTPAR, ANITG, ANSCH, DE, S, RM, DERAD
        const char* states;
    } rows[] = {
        {0, "4", "10000000"}, {0, "3", "00000000"}, {0, "4,0", "00000000"}, {0, " 4", "00000000"},
        {1, "4", "01111001"}, {2, "4", "01111101"}, {3, "4", "01110011"},   {3, "", "01110011"},
    };
    // One form serves all rows; each row rewrites the corner and re-runs the rules, so no row
    // depends on what the one before left.
    mdiEINGABE& f = load();
    f.SSTab->Tab(11);
    const input::TabCircles& t = f.tab11;
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.opt << " '" << row.corner << "'");
        // TextMatrix writes the cell directly, without the cell's check or the tab's rules
        // running.
        f.grid(11).msgFLX->TextMatrix(1, 3, QString::fromUtf8(row.corner));
        // A click on the list runs the rules of tab 11 from scratch.
        t.cboOPT->ListIndex(-1);
        // Setting -1 first makes this a change even when row.opt equals the previous row's, as in
        // the four rows with opt 0.
        t.cboOPT->ListIndex(row.opt);
        // Same order as the column comment above; each field counts as on only when its text box
        // and all its labels are enabled.
        const bool states[] = {t.fraREITER10->isEnabled(),
                               t.fraOPTPAR->isEnabled(),
                               t.txtANITG->Enabled() && t.lblANITG->Enabled(),
                               t.txtANSCH->Enabled() && t.lblANSCH->Enabled(),
                               t.txtDE->Enabled() && t.lblDE[0]->Enabled() && t.lblDE[2]->Enabled(),
                               t.txtS->Enabled() && t.lblS->Enabled(),
                               t.txtRM->Enabled() && t.lblRM[1]->Enabled(),
                               t.txtDERAD->Enabled() && t.lblDERAD[1]->Enabled()};
        // Built as in enabledTabs, one character per entry, so "01111001" means fraOPTPAR, ANITG,
        // ANSCH, DE and DERAD are on.
        QString flags;
        for (bool on : states) {
            flags += on ? QLatin1Char('1') : QLatin1Char('0');
        }
        EXPECT_EQ(flags, QString::fromLatin1(row.states));
    }
    // Only the enabling changes: the parameters keep their texts.
    EXPECT_EQ(t.txtANITG->Text(), "10");
}

} // namespace
