// The enabling rules of the input form (FORMATIEREN): the rules of EnablingRules.h applied to
// the controls.
#include "grid/clsFLX.h"
#include "input/form/EnablingRules.h"
#include "input/form/mdiEINGABE.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/StepRunner.h"

#include <initializer_list>

namespace input {

namespace {

// Sets each listed control, label and box alike, to the same state; unlike setIf it always
// applies, so it suits rules that decide every time.
void enable(std::initializer_list<QWidget*> controls, bool on) {
    for (QWidget* c : controls) {
        c->setEnabled(on);
    }
}

// Applies a state that a rule set; one it left open changes nothing.
template <class F> void setIf(const std::optional<bool>& state, F&& f) {
    if (state) {
        f(*state);
    }
}

} // namespace

// Applies the enabling rules of tab TAB to its controls. Each group of controls is its own step of
// the runner titled "Formatieren", so one group's failure does not stop the others. A tab without
// rules changes nothing.
void mdiEINGABE::FORMATIEREN(int TAB) {
    // The enabling and visibility changes made here are not counted as the user's changes for as
    // long as this guard lives, which is until the method returns.
    const OwnChanges own(*this);
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Formatieren")));
    switch (TAB) {
    case TabGeneral::number: {
        // Which tabs and frames the choices on tab 0 offer, rule by rule.
        const GeneralStates s = generalRules(tab0.choices());
        run.step([&] {
            setIf(s.tabEnabled[1], [&](bool on) { SSTab->TabEnabled(1, on); });
            setIf(s.tabEnabled[2], [&](bool on) { SSTab->TabEnabled(2, on); });
            setIf(s.monteCarloEnabled, [&](bool on) { tab1.fraREITER1[1]->Enabled(on); });
        });
        run.step([&] {
            setIf(s.tabEnabled[11], [&](bool on) { SSTab->TabEnabled(11, on); });
            setIf(s.tabEnabled[12], [&](bool on) { SSTab->TabEnabled(12, on); });
        });
        run.step([&] {
            setIf(s.vlmEnabled, [&](bool on) { tab0.fraREITER0[0]->Enabled(on); });
            setIf(s.bishopEnabled, [&](bool on) { tab0.fraREITER0[3]->Enabled(on); });
            setIf(s.elementsVlmEnabled, [&](bool on) { tab7.fraREITER6[1]->Enabled(on); });
        });
        run.step([&] {
            setIf(s.pressureLineVisible, [&](bool on) { tab10.fraREITER9[0]->Visible(on); });
        });
        run.step([&] {
            setIf(s.waterVisible, [&](bool on) { tab0.fraREITER0[1]->Visible(on); });
            setIf(s.tabEnabled[5], [&](bool on) { SSTab->TabEnabled(5, on); });
            setIf(s.tabEnabled[6], [&](bool on) { SSTab->TabEnabled(6, on); });
            // The label and its list share one state, so the transition layer's choice is shown or
            // hidden as a pair.
            setIf(s.transitionLayerShown, [&](bool on) {
                tab5.lblNA2->Visible(on);
                tab5.cboNA2->Visible(on);
            });
        });
        run.step([&] {
            setIf(s.overpressureVisible, [&](bool on) { tab0.fraREITER0[2]->Visible(on); });
        });
        run.step([&] { setIf(s.tabEnabled[9], [&](bool on) { SSTab->TabEnabled(9, on); }); });
        run.step([&] { setIf(s.tabEnabled[7], [&](bool on) { SSTab->TabEnabled(7, on); }); });
        run.step([&] { setIf(s.tabEnabled[8], [&](bool on) { SSTab->TabEnabled(8, on); }); });
        break;
    }
    case TabSoil::number:
        run.step([&] {
            // The rule is read from the method list on tab 0 (cboBVERF[1]), even though the
            // controls it governs sit on tab 4.
            setIf(softeningEnabled(tab0.cboBVERF[1]->ListIndex()), [&](bool on) {
                tab4.fraENT->Enabled(on);
                tab4.chkENT->Enabled(on);
            });
        });
        break;
    case TabPresets::number:
        // The counts and the iteration accuracy in their display formats.
        for (const DisplayFormat& format : presetFormats()) {
            run.step([&] {
                auto* box = findChild<controls::TextBox*>(QString::fromLatin1(format.control));
                box->Text(displayText(box->Text(), QString::fromLatin1(format.pattern)));
            });
        }
        break;
    case TabCircles::number: {
        run.step([&] {
            const controls::MSFlexGrid& centres = *grid(TabCircles::number).msgFLX;
            QStringList corners;
            // Row 0 holds the headings, so only data rows are read; for example, a grid of 4 rows
            // gives 3 texts from column 3.
            for (int r = 1; r < centres.Rows(); ++r) {
                corners << centres.TextMatrix(r, 3);
            }
            tab11.fraREITER10->Enabled(rasterOffered(corners));
        });
        // This step must follow the one above. When the optimisation's raster rule is open, the
        // frame keeps the state the corners gave it; a set rule overrides it.
        run.step([&] {
            const std::optional<OptimisationStates> s =
                optimisationRules(tab11.cboOPT->ListIndex());
            // A list index for which optimisationRules has no states leaves every control of this
            // step as it was.
            if (!s) {
                return;
            }
            TabCircles& t = tab11;
            t.fraOPTPAR->Enabled(s->parameters);
            enable({t.lblANITG, t.txtANITG}, s->ANITG);
            enable({t.lblANSCH, t.txtANSCH}, s->ANSCH);
            enable({t.lblDE[0], t.lblDE[1], t.lblDE[2], t.txtDE}, s->DE);
            enable({t.lblS, t.txtS}, s->S);
            enable({t.lblRM[0], t.lblRM[1], t.txtRM}, s->RM);
            enable({t.txtDERAD, t.lblDERAD[0], t.lblDERAD[1]}, s->DERAD);
            setIf(s->raster, [&](bool on) { t.fraREITER10->Enabled(on); });
        });
        break;
    }
    // The other tabs have no enabling rules of their own.
    default:
        break;
    }
}

} // namespace input
