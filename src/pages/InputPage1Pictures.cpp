/*
 * Builds the scale legend's rows and draws the groundwater text block of the input pictures. Every
 * drawing call runs as one step of the caller's step runner, so a failing call shows in that
 * runner's error box; font sets Arial in the given size and colour before the texts.
 */
#include "pages/InputPage1Pictures.h"

#include "drawing/Drawing.h"
#include "pages/Colours.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"

#include <QString>

namespace pages {

namespace {

using int16 = std::int16_t;

using namespace colour;

void font(ui::StepRunner& run, drawing::Drawing& g, int16 points, draw::VbColour colour = black) {
    run.step([&] {
        g.SCHRIFTEINSTELLUNGEN(QStringLiteral("Arial"), points, false, false, false, colour);
    });
}

// A text in picture millimetres (from the top-left corner, y down).
void textLine(ui::StepRunner& run, drawing::Drawing& g, float x, float y, const QString& text,
              int16 ARY = 0) {
    run.step([&] { g.TEXT(x, y, text, 2, 0, 0, ARY); });
}

} // namespace

std::vector<page1::ScaleRow> inputScaleRows(float MX, float MSP, float KMS) {
    // The product in single precision, one decimal place, no grouping.
    const auto tenMm = [](float scale, const QString& unit) {
        return vb::Format(scale * 10.0f, u"###0.0") + unit;
    };
    return {{8.0f, QStringLiteral("Längen"), tenMm(MX, QStringLiteral(" m")), 0, 0},
            {13.0f, QStringLiteral("Lasten"), tenMm(MSP, QStringLiteral(" kN/m²")), 12, 0},
            {18.0f, QStringLiteral("Max. mögl. Schnittkr. in D/B/A"),
             tenMm(KMS, QStringLiteral(" (kN/m)/mm")), 2, 0}};
}

void drawGroundwater(ui::StepRunner& run, drawing::Drawing& g, const GroundwaterText& w) {
    font(run, g, 8);
    // The groundwater model picks the heading; 0 and any other unlisted value draw none.
    switch (w.Z1) {
    case -1:
        textLine(run, g, 3, 0, QStringLiteral("Oberflächenwasser"));
        break;
    case 1:
    case 2:
        textLine(run, g, 3, 0, QStringLiteral("Eine hydraulische Höhenlinie"));
        break;
    case 3:
    case 4:
        textLine(run, g, 3, 0, QStringLiteral("Zwei hydraulische Höhenlinien"));
        break;
    case 5:
        textLine(run, g, 3, 0, QStringLiteral("Dreiecknetz für hydraulische Höhen"));
        break;
    default:
        break;
    }
    // Only the line models 1 to 4 add the layer numbers; -1 and 5 stop after their heading.
    if (w.Z1 < 1 || w.Z1 > 4) {
        return;
    }
    textLine(run, g, 13, 5, QStringLiteral("Nr. der obersten Schicht mit GW: ") + vb::CStr(w.NA1));
    // Odd models (1, 3) have horizontal flow, even ones (2, 4) slope-parallel flow.
    textLine(run, g, 23, 10,
             w.Z1 == 1 || w.Z1 == 3 ? QStringLiteral("horizontale Strömung")
                                    : QStringLiteral("böschungsparallele Strömung"));
    textLine(run, g, 13, 15,
             QStringLiteral("Nr. der untersten Schicht mit GW: ") + vb::CStr(w.NA3));
    // Only the two-line models name a layer for interpolation.
    if (w.Z1 == 3 || w.Z1 == 4) {
        textLine(run, g, 13, 20,
                 QStringLiteral("Schicht Nr. für Interpolation: ") + vb::CStr(w.NA2));
    }
}

} // namespace pages
