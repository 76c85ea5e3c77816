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
    // An epsilon with its index; the label array has the letter at 1, the unit at 0.
    const auto coefficient = [&](const char* labels, std::array<controls::Label*, 4>& lbl,
                                 int indexPosition, const char* index, double top, const char* box,
                                 const char* tip) {
        const auto at = [](int i) { return static_cast<std::size_t>(i); };
        lbl[1] = symbol(f, labels, "e", 360, top + 60, 1);
        lbl[at(indexPosition)] = subscript(f, labels, QString::fromLatin1(index), rightOf(*lbl[1]),
                                           top + 60, indexPosition);
        lbl[0] = label(f, labels, QStringLiteral("[-]"), unitLeft, top + 60, 0);
        controls::TextBox* t = textBox(f, box, boxLeft, top, 1200, QStringLiteral("0"));
        toolTip({lbl[0], lbl[1], lbl[at(indexPosition)], t}, QString::fromUtf8(tip));
        return t;
    };
    txtEPSH = coefficient("lblEPSH", lblEPSH, 3, "h", 360, "txtEPSH", "Erdbebenbeiwert horizontal");
    txtEPSV = coefficient("lblEPSV", lblEPSV, 2, "v", 810, "txtEPSV", "Erdbebenbeiwert vertikal");

    const QString increase = QStringLiteral("Zunahme der Erdbebenbeschleunigung mit der Höhe");
    lblEPSV[3] = symbol(f, "lblEPSV", "b", 360, 1320, 3);
    lblBEPS = label(f, "lblBEPS", QStringLiteral("[1/m]"), unitLeft, 1320);
    txtBEPS = textBox(f, "txtBEPS", boxLeft, 1260, 1200, QStringLiteral("0"));
    toolTip({lblEPSV[3], lblBEPS, txtBEPS}, increase);
}

} // namespace input
