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

// The frame of the small pictures: no axes, the picture's stored items drawn.
void storedItems(ui::StepRunner& run, drawing::Drawing& g) {
    run.step([&] { g.setEAXEX(0); });
    run.step([&] { g.setEAXEY(0); });
    run.step([&] { g.SKALEN(0); });
}

void font(ui::StepRunner& run, drawing::Drawing& g, int16 points, draw::VbColour colour = black) {
    run.step([&] {
        g.SCHRIFTEINSTELLUNGEN(QStringLiteral("Arial"), points, false, false, false, colour);
    });
}

void pen(ui::StepRunner& run, drawing::Drawing& g, int16 style, float width,
         draw::VbColour colour) {
    run.step([&] { g.LINIENEINSTELLUNGEN(style, width, colour); });
}

// A text in picture millimetres (from the top-left corner, y down).
void line(ui::StepRunner& run, drawing::Drawing& g, float x, float y, const QString& text,
          int16 ARY = 0) {
    run.step([&] { g.TEXT(x, y, text, 2, 0, 0, ARY); });
}

// A text in world coordinates.
void worldText(ui::StepRunner& run, drawing::Drawing& g, float x, float y, const QString& text,
               int16 ARX = 0, int16 ARY = 1) {
    run.step([&] { g.TEXT(x, y, text, 1, 0, ARX, ARY); });
}

void sampleLine(ui::StepRunner& run, drawing::Drawing& g, float x1, float y1, float x2, float y2) {
    const float X[] = {x1, x2};
    const float Y[] = {y1, y2};
    run.step([&] { g.POLYGON(X, Y, 0, 0, 0, {}, 0, 0, false); });
}

} // namespace

void drawCalculationSettings(ui::StepRunner& run, drawing::Drawing& g,
                             const CalculationSettings& c) {
    storedItems(run, g);
    font(run, g, 8);
    pen(run, g, 0, 0.3f, black);
    switch (c.BTYP) {
    case 0:
        line(run, g, 1, 1, QStringLiteral("Deterministische Berechnung"));
        break;
    case 1:
        line(run, g, 1, 1, QStringLiteral("Probabilistische Berechnung mit Monte-Carlo-Verfahren"));
        break;
    case 2:
        line(run, g, 1, 1, QStringLiteral("Prob. Berechnung mit Punktschätzungsverf."));
        break;
    default:
        break;
    }
    switch (c.BVERF) {
    case 1:
        line(run, g, 1, 6, QStringLiteral("Verfahren von Bishop ohne Erddruckkräfte"));
        break;
    case 2:
        line(run, g, 1, 6, QStringLiteral("Verfahren von Bishop mit Erddruckkräften"));
        break;
    case 3:
        line(run, g, 1, 6, QStringLiteral("Verfahren von Janbu ohne Erddruckkräfte"));
        break;
    case 4:
        line(run, g, 1, 6, QStringLiteral("Verfahren von Janbu mit Erddruckkräften"));
        break;
    case 5:
    case 6:
        line(run, g, 1, 6,
             c.RR == -1 ? QStringLiteral("Verf. mit lok. Mob.graden; Berech. entgegen x-Richtung")
                        : QStringLiteral("Verf. mit lok. Mob.graden; Berech. in x-Richtung"));
        break;
    default:
        break;
    }
    const bool circles = c.BVERF == 1 || c.BVERF == 2 || c.BVERF == 5;
    line(run, g, 1, 11,
         circles ? QStringLiteral("Kreiszylindrische Gleitflächen")
                 : QStringLiteral("Prismatische Gleitflächen"));
    // Without an exclusion of tensile stresses the pore-pressure line moves up a row.
    const float y1 = c.KENIN != 0 || c.KENIN1 != 0 ? 16.0f : 11.0f;
    if (c.KENIN == 1 && c.KENIN1 == 0) {
        line(run, g, 1, y1, QStringLiteral("Ausschluß von Zugspannungen in der Gleitfläche"));
    } else if (c.KENIN == 0 && c.KENIN1 == 1) {
        line(run, g, 1, y1,
             QStringLiteral("Ausschluß von Zugspannungen in den vertikalen Schnitten"));
    } else if (c.KENIN == 1 && c.KENIN1 == 1) {
        line(run, g, 1, y1,
             QStringLiteral("Ausschluß von Zugspn. i. d. Gl.fl. und i. d. vert. Schnitten"));
    }
    if (c.Z2 == 1 && c.Z7 == 0) {
        line(run, g, 1, y1 + 5.0f, QStringLiteral("Größerer der Werte u und {g,1}Du"));
    } else if (c.Z2 == 1 && c.Z7 == 1) {
        line(run, g, 1, y1 + 5.0f, QStringLiteral("Überlagerung von u und {g,1}Du"));
    }
}

void drawScaleRatios(ui::StepRunner& run, drawing::Drawing& g, float MX, float MSP, float KMS) {
    storedItems(run, g);
    font(run, g, 8);
    // The product in single precision, one decimal place, no grouping.
    const auto tenMm = [](float scale) { return vb::Format(scale * 10.0f, u"###0.0"); };
    line(run, g, 3, 1, QStringLiteral("Maßstabsverhältnisse (für 10 mm Länge)"));
    line(run, g, 3, 8, QStringLiteral("Längen"), 1);
    line(run, g, 58, 8, tenMm(MX) + QStringLiteral(" m"), 1);
    line(run, g, 3, 13, QStringLiteral("Lasten"), 1);
    line(run, g, 58, 13, tenMm(MSP) + QStringLiteral(" kN/m²"), 1);
    line(run, g, 3, 18, QStringLiteral("Max. mögl. Schnittkr. in D/B/A"), 1);
    line(run, g, 58, 18, tenMm(KMS) + QStringLiteral(" (kN/m)/mm"), 1);
    const std::pair<float, draw::VbColour> samples[] = {{8, black}, {13, lightRed}, {18, green}};
    for (const auto& [y, colour] : samples) {
        pen(run, g, 0, 0.3f, colour);
        sampleLine(run, g, 45, y, 55, y);
    }
}

void drawGroundwater(ui::StepRunner& run, drawing::Drawing& g, const GroundwaterText& w) {
    font(run, g, 8);
    switch (w.Z1) {
    case -1:
        line(run, g, 3, 0, QStringLiteral("Oberflächenwasser"));
        break;
    case 1:
    case 2:
        line(run, g, 3, 0, QStringLiteral("Eine hydraulische Höhenlinie"));
        break;
    case 3:
    case 4:
        line(run, g, 3, 0, QStringLiteral("Zwei hydraulische Höhenlinien"));
        break;
    case 5:
        line(run, g, 3, 0, QStringLiteral("Dreiecknetz für hydraulische Höhen"));
        break;
    default:
        break;
    }
    if (w.Z1 < 1 || w.Z1 > 4) {
        return;
    }
    line(run, g, 13, 5, QStringLiteral("Nr. der obersten Schicht mit GW: ") + vb::CStr(w.NA1));
    line(run, g, 23, 10,
         w.Z1 == 1 || w.Z1 == 3 ? QStringLiteral("horizontale Strömung")
                                : QStringLiteral("böschungsparallele Strömung"));
    line(run, g, 13, 15, QStringLiteral("Nr. der untersten Schicht mit GW: ") + vb::CStr(w.NA3));
    if (w.Z1 == 3 || w.Z1 == 4) {
        line(run, g, 13, 20, QStringLiteral("Schicht Nr. für Interpolation: ") + vb::CStr(w.NA2));
    }
}

void drawInputLegend(ui::StepRunner& run, drawing::Drawing& g) {
    storedItems(run, g);
    font(run, g, 8);
    pen(run, g, 0, 0.0f, black);

    sampleLine(run, g, 3, 60, 15, 60);
    run.step([&] { g.GELAENDESCHRAFFUR(3, 60, 1.5f, 3, 0, 0); });
    worldText(run, g, 20, 60, QStringLiteral("Geländeoberfläche"));

    sampleLine(run, g, 3, 55, 15, 55);
    worldText(run, g, 20, 55, QStringLiteral("Schichtgrenze"));

    worldText(run, g, 7.5f, 50, QStringLiteral("Sch. 1"), 1, 1);
    worldText(run, g, 20, 50, QStringLiteral("Schichte 1"));

    pen(run, g, 0, 0.0f, lightBlue);
    float DH = 2.0f;
    run.step([&] { g.KOTENDREIECK(7.5f, 45, DH, 0, 1, 0); });
    sampleLine(run, g, 3, 45, 15, 45);
    pen(run, g, 0, 0.0f, lightBlue);
    worldText(run, g, 20, 45, QStringLiteral("GW-Höhenlinie 1"));

    DH = 2.0f;
    run.step([&] { g.KOTENDREIECK(7.5f, 40, DH, 0, 1, 0); });
    pen(run, g, 2, 0.15f, lightBlue);
    sampleLine(run, g, 3, 40, 15, 40);
    pen(run, g, 0, 0.0f, lightBlue);
    worldText(run, g, 20, 40, QStringLiteral("GW-Höhenlinie 2"));

    // A sample load: permanent and non-permanent, vertical and horizontal parts.
    const geometry::LoadValues P{{{1.5f, 2.25f}, {0.0f, 0.0f}, {1.75f, 1.0f}, {0.75f, 0.75f}}};
    run.step([&] { g.LASTFLAECHEN({3.0f, 15.0f}, {30.0f, 30.0f}, P, 5); });
    pen(run, g, 0, 0.0f, red);
    worldText(run, g, 20, 35, QStringLiteral("nichtständige Lasten"));
    pen(run, g, 0, 0.0f, lightRed);
    worldText(run, g, 20, 32, QStringLiteral("ständige Lasten"));

    run.step([&] { g.SCHNITTKRAFT(3, 27.5f, 15, 25, 7.5f, 2, 1); });
    run.step([&] { g.SCHNITTKRAFT(3, 23.5f, 15, 19.5f, 7.5f, 1, 1); });
    pen(run, g, 0, 0.2f, green);
    worldText(run, g, 20, 26, QStringLiteral("Bewehrungen/Anker"));
    worldText(run, g, 20, 21, QStringLiteral("Dübel"));

    pen(run, g, 0, 0.0f, lightBlue);
    worldText(run, g, 6.5f, 15.5f, QStringLiteral("E. 1"));
    worldText(run, g, 20, 15.5f, QStringLiteral("Element 1 des GW-Netzes"));

    pen(run, g, 0, 0.3f, lightBlue);
    run.step([&] { g.KREIS(8.5f, 10, 0.5f, 0, 0, 0, false); });
    font(run, g, 7, lightBlue);
    worldText(run, g, 8.5f, 10.15f, QStringLiteral("1"), 1, 2);
    worldText(run, g, 8.5f, 9.25f, QStringLiteral("46"), 1, 0);
    font(run, g, 8, lightBlue);
    worldText(run, g, 20, 10, QStringLiteral("Knoten Nr 1 mit {g,1}f = 46 m"));
}

} // namespace pages
