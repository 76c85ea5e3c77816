/*
 * Builds tab 1 from two tables that pair control names, captions and tips with the addresses of
 * the struct's own member pointers, and fills blank or unselected fields with defaults. build
 * gives the distribution frame one label and combo box per row of `lists`, and the scales frame
 * one label and text box per row of `boxes`. AKTUALISIEREN dereferences every pointer that build
 * stored, so it needs build to have run first.
 */
#include "input/form/TabProbabilistic.h"

#include "input/form/FormBuilder.h"
#include "input/form/TabDefaults.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"

namespace input {

using namespace build;

void TabProbabilistic::build(controls::Frame& f, mdiEINGABE&) {
    // All four distribution lists are filled with these same three choices, so list index 0 is
    // always "Normal".
    const QStringList distributions{QStringLiteral("Normal"), QStringLiteral("Dreieck"),
                                    QStringLiteral("LogNormal")};
    fraREITER1[0] =
        frame(f, "fraREITER1", QStringLiteral("Verteilungstyp"), 240, 240, 5550, 1800, 0);
    controls::Frame& types = *fraREITER1[0];
    // Each row holds the address of the member it fills, so a new row needs a matching member in
    // the header, or the loop has nowhere to store the control.
    const struct {
        const char* labelName;
        const char* caption;
        const char* boxName;
        controls::Label** lbl;
        controls::ComboBox** cbo;
    } lists[] = {{"lblKZPR", "Widerstände R bzw. r ", "cboKZPR", &lblKZPR, &cboKZPR},
                 {"lblKZPS", "Einwirkungen S bzw. s", "cboKZPS", &lblKZPS, &cboKZPS},
                 {"lblKZPZ", "Sicherheitsabstand Z", "cboKZPZ", &lblKZPZ, &cboKZPZ},
                 {"lblKZPM", "Mobisierungsgrad M", "cboKZPM", &lblKZPM, &cboKZPM}};
    // Rows are 345 apart from 360, which puts the boxes at 360, 705, 1050 and 1395, inside the
    // frame's height of 1800.
    double y = 360;
    for (const auto& l : lists) {
        *l.lbl = label(types, l.labelName, QString::fromUtf8(l.caption), 150, y + 60);
        *l.cbo = comboBox(types, l.boxName, 2, distributions, 3300, y, 1950);
        // Each label sits 60 below its box's top so that its text lines up with the box's text.
        y += 345;
    }

    fraREITER1[1] =
        frame(f, "fraREITER1", QStringLiteral("Monte Carlo Verfahren"), 240, 2250, 5550, 780, 1);
    lblNV = label(*fraREITER1[1], "lblNV", QStringLiteral("Anzahl der Variationen"), 150, 390);
    txtNV = textBox(*fraREITER1[1], "txtNV", 3300, 330, 1500);

    // The scales, top to bottom; there is no box for the maximum of S.
    fraREITER1[2] = frame(f, "fraREITER1", QStringLiteral("Skalen"), 6150, 240, 5700, 3300, 2);
    controls::Frame& scales = *fraREITER1[2];
    // The same pattern as `lists`, with a tip added; the order of the rows is the order of the
    // boxes from top to bottom.
    const struct {
        const char* labelName;
        const char* caption;
        const char* tip;
        const char* boxName;
        controls::Label** lbl;
        controls::TextBox** box;
    } boxes[] = {
        {"lblANKL", "Anzahl der Klassen", "Anzahl der Klassen für Probabilistische Berechnung",
         "txtANKL", &lblANKL, &txtANKL},
        {"lblMINR", "Minimum R [kN/m]", "Anfang der Skala für die Verteilung von R", "txtMINR",
         &lblMINR, &txtMINR},
        {"lblMAXS", "Maximum R  [kN/m]", "Ende der Skala für die Verteilung von R", "txtMAXR",
         &lblMAXS, &txtMAXR},
        {"lblMINS", "Minimum S  [kN/m]", "Anfang der Skala für die Verteilung von S", "txtMINS",
         &lblMINS, &txtMINS},
        {"lblMINZ", "Minimum Z  [kN/m]", "Anfang der Skala für die Verteilung von Z", "txtMINZ",
         &lblMINZ, &txtMINZ},
        {"lblMAXZ", "Maximum Z  [kN/m]", "Ende der Skala für die Verteilung von Z", "txtMAXZ",
         &lblMAXZ, &txtMAXZ},
        {"lblMINM", "Minimum M [-]", "Anfang der Skala für die Verteilung von M", "txtMINM",
         &lblMINM, &txtMINM},
        {"lblMAXM", "Maximum M [-]", "Ende der Skala für die Verteilung von M", "txtMAXM", &lblMAXM,
         &txtMAXM},
    };
    // There are eight rows 360 apart from 330, so the last box is at 330 + 7 × 360 = 2850, inside
    // the frame's height of 3300.
    y = 330;
    for (const auto& b : boxes) {
        *b.lbl = label(scales, b.labelName, QString::fromUtf8(b.caption), 150, y + 60);
        *b.box = textBox(scales, b.boxName, 3300, y, 1500);
        // The tip is set on both the label and the box, so hovering over either one shows it.
        toolTip({*b.lbl, *b.box}, QString::fromUtf8(b.tip));
        y += 360;
    }
}

void TabProbabilistic::AKTUALISIEREN(ui::StepRunner& run) {
    for (controls::ComboBox* list : {cboKZPR, cboKZPS, cboKZPZ, cboKZPM}) {
        // Each list is a separate step, so choosing OK in the error box after a failure still goes
        // on to the next list and the defaults below.
        run.step([&] { selectUnlessSelected(*list, 0); });
    }
    run.step([&] { defaultIfBlank(*txtNV, QStringLiteral("100")); });
    run.step([&] { defaultIfBlank(*txtANKL, QStringLiteral("100")); });
    // This is the only fractional default; it goes through vb::CStr, while the whole-number
    // defaults have no decimal character to format.
    run.step([&] { defaultIfBlank(*txtMINM, vb::CStr(0.5)); });
    run.step([&] { defaultIfBlank(*txtMAXM, QStringLiteral("2")); });
}

} // namespace input
