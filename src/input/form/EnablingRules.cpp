#include "input/form/EnablingRules.h"

#include "platform/vb/Format.h"
#include "platform/vb/Variant.h"

namespace input {

namespace {

// A check box decides only when it is ticked or not: greyed leaves the states as they are.
std::optional<bool> ticked(int value) {
    if (value == 0 || value == 1) {
        return value == 1;
    }
    return std::nullopt;
}

} // namespace

GeneralStates generalRules(const GeneralChoices& c) {
    GeneralStates s;
    // Calculation type: the probabilistic tabs, and the number of variations for Monte Carlo.
    if (c.BTYP >= 0 && c.BTYP <= 2) {
        const bool probabilistic = c.BTYP != 0;
        s.tabEnabled[1] = probabilistic;
        s.tabEnabled[2] = probabilistic;
        s.monteCarloEnabled = c.BTYP == 1;
    }
    // Slip-surface type: circles or prisms.
    if (c.BVERF0 == 0 || c.BVERF0 == 1) {
        s.tabEnabled[11] = c.BVERF0 == 0;
        s.tabEnabled[12] = c.BVERF0 == 1;
    }
    // Method: the frames of the method chosen.
    if (c.BVERF1 == 0 || c.BVERF1 == 1) {
        const bool vlm = c.BVERF1 == 1;
        s.vlmEnabled = vlm;
        s.bishopEnabled = !vlm;
        s.elementsVlmEnabled = vlm;
    }
    // The pressure line exactly when forces between the slices are taken into account.
    s.pressureLineVisible = (c.BVERF1 == 0 && c.chkBVERF == 1) || c.BVERF1 == 1;
    // Water: height lines or the triangle net; the transition layer for two height lines.
    if (c.chkZ1 == 1) {
        s.waterVisible = true;
        const bool net = c.optZ1 == 5;
        s.tabEnabled[5] = !net;
        s.tabEnabled[6] = net;
        s.transitionLayerShown = c.optZ1 == 3 || c.optZ1 == 4;
    } else if (c.chkZ1 == 0) {
        s.waterVisible = false;
        s.tabEnabled[5] = false;
        s.tabEnabled[6] = false;
    }
    s.overpressureVisible = ticked(c.chkZ2);
    s.tabEnabled[9] = ticked(c.chkZ3);
    s.tabEnabled[7] = ticked(c.chkZ4);
    s.tabEnabled[8] = ticked(c.chkZ5);
    return s;
}

std::optional<bool> softeningEnabled(int BVERF1) {
    if (BVERF1 == 0 || BVERF1 == 1) {
        return BVERF1 == 1;
    }
    return std::nullopt;
}

std::array<DisplayFormat, 6> presetFormats() {
    return {{{"txtANSTRMAX", "#0"},
             {"txtNMAXSI", "#0"},
             {"txtNMI", "#0"},
             {"txtEPS", "#0.000##"},
             {"txtNMAX", "#0"},
             {"txtANKL", "#0"}}};
}

QString displayText(const QString& text, const QString& pattern) {
    // Format leaves a text that is no number in the locale (the empty one too) as it is.
    return vb::Format(vb::Variant(text), pattern);
}

bool rasterOffered(const QStringList& cornerTexts) {
    return cornerTexts.contains(QStringLiteral("4"));
}

std::optional<OptimisationStates> optimisationRules(int OPT) {
    OptimisationStates s;
    switch (OPT) {
    case 0:
        return s;
    case 1: // Gauss-Seidel
        s = {true, true, true, true, false, false, true, false};
        return s;
    case 2: // gradient
        s = {true, true, true, true, true, false, true, false};
        return s;
    case 3: // evolution
        s = {true, true, true, false, false, true, true, false};
        return s;
    default:
        return std::nullopt;
    }
}

} // namespace input
