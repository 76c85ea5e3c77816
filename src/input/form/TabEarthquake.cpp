#include "input/form/TabEarthquake.h"

#include "input/form/FormBuilder.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextBox.h"

namespace input {

using namespace build;

void TabEarthquake::build(controls::Frame& f, mdiEINGABE&) {
    // One row per coefficient: the Greek letter with its index, the unit, the box. The box's
    // design value "0" is the value of a new data set; no update replaces an emptied box.
    constexpr double unitLeft = 900;
    constexpr double boxLeft = 1800;
    const QString horizontal = QStringLiteral("Erdbebenbeiwert horizontal");
    lblEPSH[1] = symbol(f, "lblEPSH", "e", 360, 420, 1);
    lblEPSH[3] = subscript(f, "lblEPSH", QStringLiteral("h"), rightOf(*lblEPSH[1]), 420, 3);
    lblEPSH[0] = label(f, "lblEPSH", QStringLiteral("[-]"), unitLeft, 420, 0);
    txtEPSH = textBox(f, "txtEPSH", boxLeft, 360, 1200, QStringLiteral("0"));
    toolTip({lblEPSH[0], lblEPSH[1], lblEPSH[3], txtEPSH}, horizontal);

    const QString vertical = QStringLiteral("Erdbebenbeiwert vertikal");
    lblEPSV[1] = symbol(f, "lblEPSV", "e", 360, 870, 1);
    lblEPSV[2] = subscript(f, "lblEPSV", QStringLiteral("v"), rightOf(*lblEPSV[1]), 870, 2);
    lblEPSV[0] = label(f, "lblEPSV", QStringLiteral("[-]"), unitLeft, 870, 0);
    txtEPSV = textBox(f, "txtEPSV", boxLeft, 810, 1200, QStringLiteral("0"));
    toolTip({lblEPSV[0], lblEPSV[1], lblEPSV[2], txtEPSV}, vertical);

    const QString increase = QStringLiteral("Zunahme der Erdbebenbeschleunigung mit der Höhe");
    lblEPSV[3] = symbol(f, "lblEPSV", "b", 360, 1320, 3);
    lblBEPS = label(f, "lblBEPS", QStringLiteral("[1/m]"), unitLeft, 1320);
    txtBEPS = textBox(f, "txtBEPS", boxLeft, 1260, 1200, QStringLiteral("0"));
    toolTip({lblEPSV[3], lblBEPS, txtBEPS}, increase);
}

} // namespace input
