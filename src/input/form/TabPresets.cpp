/*
 * Builds the presets tab: a frame of iteration presets, a pressure-line frame whose four options
 * carry labels and boxes, and a frame of fourteen partial safety factors laid out from a constant
 * table. The table's order is also the order of the factors' defaults in AKTUALISIEREN.
 * AKTUALISIEREN fills empty boxes step by step, including a class-count box the caller passes in.
 * Within this file only the pressure-line options route their click to the form.
 */
#include "input/form/TabPresets.h"

#include "input/form/FormBuilder.h"
#include "input/form/TabDefaults.h"
#include "input/form/mdiEINGABE.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"

namespace input {

using namespace build;

namespace {

// The partial safety factors: the box, its index (Greek where the Latin letter stands for one),
// the second index "r" of the residual Coulomb values, the column it stands in and its row.
struct FactorLayout {
    // box and labels are the control names of the text box and of all its labels. index is the
    // text of the first subscript.
    const char* box;
    const char* labels;
    const char* index;
    // greekIndex passes index through greek; residual adds a second subscript "r".
    bool greekIndex;
    bool residual;
    // column picks entry 0 or 1 of columnLeft in build. top is the box's top, and the labels sit
    // 30 lower.
    int column;
    double top;
};

// These are the tops of the four group captions in the factor frame. Each group's first row lies
// 300 below its caption, and the second lies rowGap further down.
constexpr double weightTop = 330;
constexpr double coulombTop = 1350;
constexpr double mohrTop = 2430;
constexpr double loadsTop = 3510;
constexpr double rowGap = 330;

// In the order of their defaults.
constexpr FactorLayout factorLayout[14] = {
    {"txtGAGA", "lblGAGA", "g", true, false, 0, weightTop + 300},
    {"txtGAPHC", "lblGAPHC", "f", true, false, 0, coulombTop + 300},
    {"txtGACC", "lblGACC", "c", false, false, 0, coulombTop + 300 + rowGap},
    {"txtGAPHRC", "lblGAPHRC", "f", true, true, 1, coulombTop + 300},
    {"txtGACRC", "lblGACRC", "c", false, true, 1, coulombTop + 300 + rowGap},
    {"txtGAAM", "lblGAAM", "a", false, false, 0, mohrTop + 300},
    {"txtGACM", "lblGACM", "c", false, false, 0, mohrTop + 300 + rowGap},
    {"txtGAARM", "lblGAARM", "ar", false, false, 1, mohrTop + 300},
    {"txtGACRM", "lblGACRM", "cr", false, false, 1, mohrTop + 300 + rowGap},
    {"txtGAP1", "lblGAP1", "p1", false, false, 0, loadsTop + 300},
    {"txtGAP2", "lblGAP2", "p2", false, false, 0, loadsTop + 300 + rowGap},
    {"txtGAP3", "lblGAP3", "p3", false, false, 1, loadsTop + 300},
    {"txtGAP4", "lblGAP4", "p4", false, false, 1, loadsTop + 300 + rowGap},
    {"txtGAZ", "lblGAZ", "z", false, false, 1, weightTop + 300},
};

} // namespace

void TabPresets::build(controls::Frame& f, mdiEINGABE& form) {
    // The presets of the iteration, top to bottom.
    fraREITER9[1] = frame(f, "fraREITER9", QStringLiteral("Vorgabewerte"), 240, 240, 6000, 2100, 1);
    controls::Frame& presets = *fraREITER9[1];
    constexpr double boxLeft = 4500;
    // Shared tip of the Greek letters after the three iteration captions.
    const QString etaTip =
        QStringLiteral("max. Anzahl der Interationen für die Sicherheitszahl ETA");
    lblNMI = label(presets, "lblNMI", QStringLiteral("Mindestanzahl der Streifen"), 150, 390);
    lblNMI->ToolTipText(QStringLiteral("NMI"));
    txtNMI = textBox(presets, "txtNMI", boxLeft, 330, 1200);
    lblANSTRMAX =
        label(presets, "lblANSTRMAX", QStringLiteral("max. Anzahl der Streifen"), 150, 735);
    lblANSTRMAX->ToolTipText(QStringLiteral("max. Anzahl der Streifen"));
    txtANSTRMAX = textBox(presets, "txtANSTRMAX", boxLeft, 675, 1200);
    // A caption followed by a Greek letter (eta or sigma), whose tip is that of eta's count.
    const auto withGreek = [&](const char* name, std::array<controls::Label*, 2>& lbl,
                               const char* caption, const char* latin, double top) {
        lbl[0] = label(presets, name, QString::fromUtf8(caption), 150, top, 0);
        lbl[1] = symbol(presets, name, latin, 0, top, 1);
        // The caption and its letter flow from 150 with a gap of 60.
        flow(150, {lbl[0], lbl[1]}, 60);
        lbl[1]->ToolTipText(etaTip);
    };
    withGreek("lblEPS", lblEPS, "Iterationsgenauigkeit für", "h", 1080);
    txtEPS = textBox(presets, "txtEPS", boxLeft, 1020, 1200);
    withGreek("lblNMAX", lblNMAX, "max. Anzahl der Iterationen für", "h", 1425);
    // The caption's own tip is set here, since withGreek sets only the letter's tip.
    lblNMAX[0]->ToolTipText(QStringLiteral("ETA = glob. Sicherh.beiwert bzw. Rd/Sd"));
    txtNMAX = textBox(presets, "txtNMAX", boxLeft, 1365, 1200);
    withGreek("lblNMAXSI", lblNMAXSI, "max. Anzahl der Iterationen für", "s", 1770);
    lblNMAXSI[0]->ToolTipText(QStringLiteral("SIS nach Mohrscher Bruchbedingung"));
    txtNMAXSI = textBox(presets, "txtNMAXSI", boxLeft, 1710, 1200);

    // The pressure line: one option per line, each followed by its labels and box.
    fraREITER9[0] = frame(f, "fraREITER9", QStringLiteral("Drucklinie"), 6450, 240, 5650, 2200, 0);
    controls::Frame& line = *fraREITER9[0];
    const QString distanceTip = QStringLiteral("rel. Abstand der Drucklinie");
    optZ10 = new controls::OptionArray(&line);
    auto* relative = option(*optZ10, line, "optZ10", 0,
                            QStringLiteral("Drucklinie in relativer Höhe f ="), 150, 330);
    txtFA = textBox(line, "txtFA", rightOf(*relative) + 60, 300, 900);
    auto* mean =
        option(*optZ10, line, "optZ10", 1, QStringLiteral("Mittlere Neigung von"), 150, 690);
    lblZ10[1] = symbol(line, "lblZ10", "b", 0, 720, 1);
    lblZ10[2] = label(line, "lblZ10", QStringLiteral("und"), 0, 720, 2);
    lblZ10[3] = symbol(line, "lblZ10", "f", 0, 720, 3);
    lblZ10[4] = label(line, "lblZ10", QStringLiteral("(für Coulomb)"), 0, 720, 4);
    flow(rightOf(*mean) + 30, {lblZ10[1], lblZ10[2], lblZ10[3], lblZ10[4]}, 60);
    // The third and fourth options have no caption. The labels flowed after them carry their
    // meaning, and for the third these include the box txtDES.
    auto* constant = option(*optZ10, line, "optZ10", 2, QString(), 150, 1050);
    lblZ10[5] = symbol(line, "lblZ10", "d", 0, 1080, 5);
    lblZ10[6] = subscript(line, "lblZ10", QStringLiteral("konst."), 0, 1080, 6);
    lblZ10[7] = label(line, "lblZ10", QStringLiteral("[°] ="), 0, 1080, 7);
    txtDES = textBox(line, "txtDES", 0, 1020, 900);
    // txtDES flows with the labels, so its left edge follows their widths.
    flow(rightOf(*constant) + 30, {lblZ10[5], lblZ10[6], lblZ10[7], txtDES}, 60);
    toolTip({lblZ10[5], lblZ10[7]}, distanceTip);
    auto* secant = option(*optZ10, line, "optZ10", 3, QString(), 150, 1410);
    lblZ10[8] = symbol(line, "lblZ10", "d", 0, 1440, 8);
    lblZ10[9] = subscript(line, "lblZ10", QStringLiteral("konst."), 0, 1440, 9);
    lblZ10[10] =
        label(line, "lblZ10", QStringLiteral("entspr. Sekante der Gleitfläche"), 0, 1440, 10);
    flow(rightOf(*secant) + 30, {lblZ10[8], lblZ10[9], lblZ10[10]}, 60);
    chkZ20 = checkBox(line, "chkZ20", QStringLiteral("Anzeigen von"), 150, 1770);
    lblZ10[0] = symbol(line, "lblZ10", "d > f, j", rightOf(*chkZ20) + 60, 1800, 0);
    lblZ10[0]->ToolTipText(distanceTip);

    // The partial safety factors in two columns under their group labels.
    fraREITER9[2] = frame(f, "fraREITER9", QStringLiteral("Teilsicherheitsbeiwerte"), 240, 2520,
                          11860, 4560, 2);
    controls::Frame& partial = *fraREITER9[2];
    // These are the left edges of the two factor columns. The anchors' group label sits 450 left
    // of the second column.
    constexpr double columnLeft[2] = {600, 6300};
    lblGA[0] = label(partial, "lblGA1", QStringLiteral("Wichte"), 150, weightTop);
    lblGA[1] =
        label(partial, "lblGA2", QStringLiteral("Coulombsche Scherparameter"), 150, coulombTop);
    lblGA[2] = label(partial, "lblGA3", QStringLiteral("Mohrsche Scherparameter"), 150, mohrTop);
    lblGA[3] = label(partial, "lblGA4", QStringLiteral("Lasten"), 150, loadsTop);
    lblGA[4] = label(partial, "lblGA5", QStringLiteral("Dübel/Bewehrungen/Anker"),
                     columnLeft[1] - 450, weightTop);
    // factorLayout is indexed with the same i, so factors must not hold more entries than its 14.
    for (std::size_t i = 0; i < factors.size(); ++i) {
        const FactorLayout& l = factorLayout[i];
        Factor& factor = factors[i];
        const double x = columnLeft[l.column];
        const double y = l.top + 30;
        // For the first entry, txtGAGA in column 0: x = 600, labels at y = 330 + 300 + 30 = 660,
        // the "=" at 1200, and the box at 1500 with top 630.
        factor.labels[0] = symbol(partial, l.labels, "g", x, y, 0);
        factor.labels[1] =
            subscript(partial, l.labels,
                      l.greekIndex ? greek(l.index) : QString::fromLatin1(l.index), 0, y, 1);
        // The "=" label takes the next free label index: 2, or 3 when the residual "r" holds index
        // 2, as for txtGAPHRC.
        int next = 2;
        if (l.residual) {
            factor.labels[2] = subscript(partial, l.labels, QStringLiteral("r"), 0, y, 2);
            next = 3;
        }
        factor.labels[static_cast<std::size_t>(next)] =
            label(partial, l.labels, QStringLiteral("="), x + 600, y, next);
        // The symbol and its index flow from x, and the residual r then follows the index's right
        // edge.
        flow(x, {factor.labels[0], factor.labels[1]});
        if (l.residual) {
            flow(rightOf(*factor.labels[1]), {factor.labels[2]});
        }
        factor.box = textBox(partial, l.box, x + 900, l.top, 1000);
    }

    (*optZ10)(0).Value(true);
    mdiEINGABE* owner = &form;
    QObject::connect(optZ10, &controls::OptionArray::Click, owner,
                     [owner] { owner->optionClick(); });
}

// Every default is a separate runner step, run in this order.
void TabPresets::AKTUALISIEREN(ui::StepRunner& run, controls::TextBox& txtANKL) {
    run.step([&] { defaultIfBlank(*txtANSTRMAX, QStringLiteral("50")); });
    run.step([&] { defaultIfBlank(*txtNMAXSI, QStringLiteral("10")); });
    run.step([&] { defaultIfBlank(*txtNMI, QStringLiteral("8")); });
    // The decimal defaults go through vb::CStr; the integer ones are literal strings.
    run.step([&] { defaultIfBlank(*txtEPS, vb::CStr(0.001)); });
    run.step([&] { defaultIfBlank(*txtNMAX, QStringLiteral("10")); });
    // The number of classes lies on the probabilistic tab but gets its default here too.
    run.step([&] { defaultIfBlank(txtANKL, QStringLiteral("100")); });
    run.step([&] { defaultIfBlank(*txtFA, vb::CStr(0.333)); });
    run.step([&] { defaultIfBlank(*txtDES, QStringLiteral("0")); });
    // One step per factor, in table order, each defaulting to 1.
    for (Factor& factor : factors) {
        run.step([&] { defaultIfBlank(*factor.box, QStringLiteral("1")); });
    }
}

} // namespace input
