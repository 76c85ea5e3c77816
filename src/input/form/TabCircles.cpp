/*
 * Lays out tab 11 of the input form and fills in its defaults. build creates the circle-centre
 * grid with its buttons on the right, the subdivision frame and the optimisation list. It then
 * adds a frame of parameter rows whose boxes share one left edge, and connects the list's Click to
 * the form. AKTUALISIEREN hands the centre defaults and the section-count default to the given
 * step runner.
 */
#include "input/form/TabCircles.h"

#include "input/GridDefaults.h"
#include "input/form/FlexGridCells.h"
#include "input/form/FormBuilder.h"
#include "input/form/FormGrids.h"
#include "input/form/GridSettings.h"
#include "input/form/TabDefaults.h"
#include "input/form/mdiEINGABE.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/StepRunner.h"

namespace input {

using namespace build;

void TabCircles::build(controls::Frame& f, FormGrids& grids, mdiEINGABE& form) {
    // The tab's number, 11, is also the index of the circle-centres grid in flx, so the grid is
    // created under that number.
    grids.create(number, f, {240, 240, 3600, GridPlacement::Buttons::Right});

    fraREITER10 =
        frame(f, "fraREITER10", QStringLiteral("Rasterunterteilung"), 9930, 240, 2250, 1080);
    lblHN = label(*fraREITER10, "lblHN", QStringLiteral("Anzahl der Abschnitte"), 150, 300);
    txtHN = textBox(*fraREITER10, "txtHN", 150, 600, 1000);
    toolTip({lblHN, txtHN},
            QStringLiteral("Anzahl der Unterteilungen des Vierecks der Mittelpunkte (kreiszyl. "
                           "Gleitfl.)"));

    fraKZOPT = frame(f, "fraKZOPT", QStringLiteral("Optimierung"), 9930, 1500, 2250, 780);
    cboOPT =
        comboBox(*fraKZOPT, "cboOPT", 2,
                 {QStringLiteral("Keine Optimierung"), QStringLiteral("Gauß-Seidel-Verfahren"),
                  QStringLiteral("Gradientenverfahren"), QStringLiteral("Evolutionsverfahren")},
                 120, 330, 2010);

    // The optimisation parameters, one per line, their boxes in a column on the right.
    fraOPTPAR =
        frame(f, "fraOPTPAR", QStringLiteral("Optimierungsparameter"), 240, 4200, 11890, 2900);
    controls::Frame& p = *fraOPTPAR;
    constexpr double boxLeft = 10300;
    constexpr double rowGap = 420;
    // y is the top of the current row's box and grows by rowGap per row (360, 780, 1200, 1620,
    // 2040, 2460). Each label sits 60 lower so that its text lines up with the box.
    double y = 360;
    lblS =
        label(p, "lblS", QStringLiteral("Schrittweite s [m] für aufeinanderfolgende Mittelpunkte"),
              150, y + 60);
    txtS = textBox(p, "txtS", boxLeft, y, 1200, QStringLiteral("1"));
    y += rowGap;
    // r with the index M in the gap after it.
    lblRM[0] =
        label(p, "lblRM",
              QStringLiteral("Radius r     [m] um den bisher ermittelten kritischen Mittelpunkt"),
              150, y + 60, 0);
    // The caption leaves spaces after "Radius r", whose 8 characters give the offset, so the
    // subscript M is placed in that gap.
    lblRM[1] =
        subscript(p, "lblRM", QStringLiteral("M"), 150 + textOffset(*lblRM[0], 8), y + 60, 1);
    txtRM = textBox(p, "txtRM", boxLeft, y, 1200, QStringLiteral("1"));
    y += rowGap;
    // Delta r.
    lblDERAD[1] = symbol(p, "lblDERAD", "D", 150, y + 60, 1);
    // The delta symbol is created before the text at left 0, and flow then sets both from left 150
    // with the symbol first.
    lblDERAD[0] =
        label(p, "lblDERAD", QStringLiteral("r [m]: Änderung von r bei einem Mittelpunkt "), 0,
              y + 60, 0);
    flow(150, {lblDERAD[1], lblDERAD[0]});
    txtDERAD = textBox(p, "txtDERAD", boxLeft, y, 1200, QStringLiteral("1"));
    y += rowGap;
    lblANSCH = label(p, "lblANSCH",
                     QStringLiteral("Anzahl der innerhalb einer Iterationsgruppe maximal "
                                    "durchzuführenden Schritte"),
                     150, y + 60);
    txtANSCH = textBox(p, "txtANSCH", boxLeft, y, 1200, QStringLiteral("10"));
    y += rowGap;
    lblANITG = label(p, "lblANITG", QStringLiteral("Anzahl der Iterationsgruppen"), 150, y + 60);
    txtANITG = textBox(p, "txtANITG", boxLeft, y, 1200, QStringLiteral("10"));
    y += rowGap;
    // Delta x = Delta y: the deltas sit in the gaps before x and before y.
    lblDE[2] = label(p, "lblDE",
                     QStringLiteral("Schrittweite     x [m] =    y [m] für aufeinanderfolgende "
                                    "Mittelpunkte"),
                     150, y + 60, 2);
    const QString text = lblDE[2]->Caption();
    // The offsets of "x [" and "y [" in the caption mark where each variable starts. Each delta is
    // then right-aligned to end there, which fills the gaps left in the caption.
    const int before[2] = {static_cast<int>(text.indexOf(QLatin1String("x ["))),
                           static_cast<int>(text.indexOf(QLatin1String("y [")))};
    for (int i = 0; i < 2; ++i) {
        controls::Label* delta = symbol(p, "lblDE", "D", 0, y + 60, i);
        delta->Left(150 + textOffset(*lblDE[2], before[i]) - delta->Width());
        // The two deltas take slots 0 and 1, and the caption is in slot 2.
        lblDE[static_cast<std::size_t>(i)] = delta;
    }
    txtDE = textBox(p, "txtDE", boxLeft, y, 1200, QStringLiteral("1"));

    mdiEINGABE* owner = &form;
    // The form is the connection's context object, so the lambda is not called once the form is
    // destroyed.
    QObject::connect(cboOPT, &controls::ComboBox::Click, owner, [owner] { owner->cboOPT_Click(); });
}

void TabCircles::AKTUALISIEREN(ui::StepRunner& run, const FormGrids& grids) {
    FlexGridCells centres(*grids[flx::circleCentres].msgFLX);
    // The centre defaults are handed to run before the HN default is added as a step.
    updateCircleCentres(centres, run);
    // Only a blank HN box gets "0"; any other text, even a non-number, stays as typed.
    run.step([&] { defaultIfBlank(*txtHN, QStringLiteral("0")); });
}

} // namespace input
