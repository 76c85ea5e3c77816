/*
 * Builds the general tab's controls on a given frame. On the left are three choice lists, the
 * Bishop/Janbu and VLM frames, the axis direction, two tension check boxes and four labelled value
 * boxes. On the right are the water models, the overpressure rule and the input-group check boxes.
 * build must run first, since AKTUALISIEREN and choices dereference the pointers it stores.
 * AKTUALISIEREN fills empty values and selections step by step, and choices copies the state that
 * the rules read.
 */
#include "input/form/TabGeneral.h"

#include "input/form/FormBuilder.h"
#include "input/form/TabDefaults.h"
#include "input/form/mdiEINGABE.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/StepRunner.h"

namespace input {

using namespace build;

void TabGeneral::build(controls::Frame& f, mdiEINGABE& form) {
    // The choices of the calculation, left.
    constexpr double boxLeft = 2400;
    lblBTYP = label(f, "lblBTYP", QStringLiteral("Berechnungstyp"), 240, 330);
    // The entries become list indexes 0 to 2 in this order, and choices reports the selected one
    // through ListIndex, so reordering them changes the numbers the rules get.
    cboBTYP =
        comboBox(f, "cboBTYP", 2,
                 {QStringLiteral("deterministisch"), QStringLiteral("prob.- Monte-Carlo-Verf."),
                  QStringLiteral("prob. Ber.- Pkt.Schätz.Verf.")},
                 boxLeft, 270, 3300);
    // The slip-surface list and the method list share the name cboBVERF and differ by the last
    // argument, 0 or 1, which is also their slot in lblBVERF and cboBVERF.
    lblBVERF[0] = label(f, "lblBVERF", QStringLiteral("Gleitflächentyp"), 240, 780, 0);
    cboBVERF[0] = comboBox(f, "cboBVERF", 2,
                           {QStringLiteral("kreiszylindrisch"), QStringLiteral("prismatisch")},
                           boxLeft, 720, 3300, 0);
    lblBVERF[1] = label(f, "lblBVERF", QStringLiteral("Berechnungsverfahren"), 240, 1230, 1);
    cboBVERF[1] =
        comboBox(f, "cboBVERF", 2, {QStringLiteral("Bishop/Janbu"), QStringLiteral("VLM")}, boxLeft,
                 1170, 3300, 1);

    // The Bishop/Janbu frame is slot 3, from 240 with width 2400. The VLM frame in slot 0 starts
    // at 2790, 150 past its right edge at 2640.
    fraREITER0[3] =
        frame(f, "fraREITER0", QStringLiteral("Bishop/Janbu"), 240, 1650, 2400, 1300, 3);
    chkBVERF =
        checkBox(*fraREITER0[3], "chkBVERF", QStringLiteral("mit Erddruckkräften"), 150, 330);
    fraREITER0[0] = frame(f, "fraREITER0", QStringLiteral("VLM"), 2790, 1650, 3750, 1300, 0);
    chkKENTF =
        checkBox(*fraREITER0[0], "chkKENTF", QStringLiteral("kritische Teilgleitfläche"), 150, 330);
    lblRR = label(*fraREITER0[0], "lblRR", QStringLiteral("Berechnung:"), 150, 720);
    optRR = new controls::OptionArray(fraREITER0[0]);
    option(*optRR, *fraREITER0[0], "optRR", 0, QStringLiteral("entgegen x-Richtung"), 1350, 690);
    option(*optRR, *fraREITER0[0], "optRR", 1, QStringLiteral("in x-Richtung"), 1350, 960);

    lblBR = label(f, "lblBR", QStringLiteral("Positive x-Achse nach"), 240, 3180);
    optBR = new controls::OptionArray(&f);
    option(*optBR, f, "optBR", 0, QStringLiteral("rechts"), boxLeft, 3150);
    option(*optBR, f, "optBR", 1, QStringLiteral("links"), boxLeft + 1100, 3150);
    chkKENIN =
        checkBox(f, "chkKENIN", QStringLiteral("Ausschluss von Zugspannungen in der Gleitfläche"),
                 240, 3600);
    chkKENIN1 =
        checkBox(f, "chkKENIN1", QStringLiteral("Ausschluss von Zugspgn. in den vert. Schnitten"),
                 240, 3930);

    // The four single values, each with its labels; Greek letters and indexes sit in the gaps
    // of the main label.
    constexpr double valueLeft = 4200;
    lblGWA[2] = label(f, "lblGWA", QStringLiteral("Wichte des Wassers     [kN/m³]"), 240, 4500, 2);
    lblGWA[0] = symbol(f, "lblGWA", "g", 0, 4500, 0);
    lblGWA[1] = subscript(f, "lblGWA", QStringLiteral("w"), 0, 4500, 1);
    // The caption keeps blanks after its first 18 characters, "Wichte des Wassers". The letter and
    // its index flow from that text offset plus 45 into those blanks, the index right after the
    // letter.
    flow(240 + textOffset(*lblGWA[2], 18) + 45, {lblGWA[0], lblGWA[1]});
    toolTip({lblGWA[0], lblGWA[1], lblGWA[2]}, QStringLiteral("Wichte des Wassers [kN/m³]"));
    txtGAW = textBox(f, "txtGAW", valueLeft, 4440, 1000);

    lblFGA[0] = label(f, "lblFGA", QStringLiteral("Gravitationsfaktor f  [-]"), 240, 4920, 0);
    lblFGA[1] = subscript(f, "lblFGA", greek("g"), 0, 4920, 1);
    // Offset 20 lies just past the "f" of "Gravitationsfaktor f" (18 letters, a blank, then f), so
    // the Greek index lands right after it, in the double blank before "[-]".
    flow(240 + textOffset(*lblFGA[0], 20), {lblFGA[1]});
    toolTip({lblFGA[0], lblFGA[1]}, QStringLiteral("Gravitationsfaktor"));
    txtFGA = textBox(f, "txtFGA", valueLeft, 4860, 1000);

    lblBS = label(f, "lblBS", QStringLiteral("Streifenbreite b' [m]"), 240, 5340);
    txtBS = textBox(f, "txtBS", valueLeft, 5280, 1000);
    lblKENTK = label(f, "lblKENTK", QStringLiteral("Maßgebender Teilgleitkörper"), 240, 5760);
    lblKENTK->ToolTipText(QStringLiteral("Nummer des Gleitkörpers"));
    txtKENTK = textBox(f, "txtKENTK", valueLeft, 5700, 1000);

    // Water, overpressure and the input groups, right.
    constexpr double right = 6600;
    chkZ1 = checkBox(f, "chkZ1", QStringLiteral("Oberflächen- und/oder Grundwasser"), right, 270);
    // The captionless frame holds the six water models at tops 150 + 330·i, that is 150 to 1800,
    // and the negative-pressure check box at 2160, within its height of 2500.
    fraREITER0[1] = frame(f, "fraREITER0", QString(), right, 570, 5550, 2500, 1);
    optZ1 = new controls::OptionArray(fraREITER0[1]);
    const QString waterModels[] = {
        QStringLiteral("nur Oberflächenwasser"),
        QStringLiteral("eine hydraulische Höhenlinie mit horiz. Strömung"),
        QStringLiteral("eine hydr. H.linie mit böschungsparalleler Str."),
        QStringLiteral("zwei hydr. Höhenlinien mit horiz. Strömung"),
        QStringLiteral("zwei hydr. H.linien mit böschungsparalleler Str."),
        QStringLiteral("Dreiecknetz für hydraulische Höhen")};
    for (int i = 0; i < 6; ++i) {
        option(*optZ1, *fraREITER0[1], "optZ1", i, waterModels[i], 150, 150 + 330 * i);
    }
    chkZ11 = checkBox(*fraREITER0[1], "chkZ11", QStringLiteral("negative Porenwasserdrücke ?"), 150,
                      2160);

    chkZ2 = checkBox(f, "chkZ2", QStringLiteral("Porenwasserüberdruck"), right, 3180);
    fraREITER0[2] = frame(f, "fraREITER0", QString(), right, 3480, 5550, 900, 2);
    optZ7 = new controls::OptionArray(fraREITER0[2]);
    auto* larger =
        option(*optZ7, *fraREITER0[2], "optZ7", 0, QStringLiteral("Größerer der Werte"), 150, 150);
    auto* superposed =
        option(*optZ7, *fraREITER0[2], "optZ7", 1, QStringLiteral("Überlagerung von"), 150, 480);
    // "u bzw. Δu" and "u mit Δu": the Δ of the overpressure sits before the second u.
    const QString lowestLayer = QStringLiteral("Unterste Schicht mit Porenwasserüberdruck");
    lblZ7[1] = label(*fraREITER0[2], "lblZ7", QStringLiteral("u bzw.    u"), rightOf(*larger) + 60,
                     180, 1);
    lblZ7[3] = label(*fraREITER0[2], "lblZ7", QStringLiteral("u mit    u"),
                     rightOf(*superposed) + 60, 510, 3);
    // For i = 0 and 2 the text line is lblZ7[i + 1], and the Δ symbol goes into lblZ7[i] at that
    // line's top.
    for (int i : {0, 2}) {
        controls::Label& line = *lblZ7[static_cast<std::size_t>(i + 1)];
        lblZ7[static_cast<std::size_t>(i)] = symbol(*fraREITER0[2], "lblZ7", "D", 0, line.Top(), i);
        controls::Label& delta = *lblZ7[static_cast<std::size_t>(i)];
        // The Δ is moved left by its own width from the offset of the line's last 'u', so it ends
        // where the second u begins. In "u bzw.    u" that u is at offset 10, inside the blanks
        // left for it.
        delta.Left(line.Left() + textOffset(line, line.Caption().lastIndexOf(QLatin1Char('u'))) -
                   delta.Width());
        delta.ToolTipText(lowestLayer);
    }

    chkZ3 = checkBox(f, "chkZ3", QStringLiteral("Lasten"), right, 4620);
    chkZ4 = checkBox(f, "chkZ4", QStringLiteral("Dübel/Bewehrungen/Anker"), right, 4950);
    chkZ5 = checkBox(f, "chkZ5", QStringLiteral("Erdbeben"), right, 5280);

    // The design state: a new data set starts from it.
    (*optRR)(0).Value(true);
    (*optBR)(0).Value(true);
    // Check boxes take the value 1 where options take true. Both tension exclusions start checked,
    // and the water model starts at its second option.
    chkKENIN->Value(1);
    chkKENIN1->Value(1);
    (*optZ1)(1).Value(true);
    (*optZ7)(0).Value(true);

    // Every choice that the enabling rules read brings the current tab up to date.
    mdiEINGABE* owner = &form;
    const auto click = [owner] { owner->optionClick(); };
    // The connected controls are exactly those that choices reads, so a new field in choices needs
    // its connection here too. chkKENTF, chkKENIN, chkKENIN1, chkZ11, optRR, optBR and optZ7 are
    // not connected here.
    for (controls::CheckBox* chk : {chkBVERF, chkZ1, chkZ2, chkZ3, chkZ4, chkZ5}) {
        QObject::connect(chk, &controls::CheckBox::Click, owner, click);
    }
    for (controls::ComboBox* cbo : {cboBVERF[0], cboBVERF[1], cboBTYP}) {
        QObject::connect(cbo, &controls::ComboBox::Click, owner, click);
    }
    QObject::connect(optZ1, &controls::OptionArray::Click, owner, click);
}

void TabGeneral::AKTUALISIEREN(ui::StepRunner& run) {
    // Each default is its own runner step, in this order: unit weight of water 10, gravitation
    // factor 1, slice width 1, decisive partial sliding body 1.
    run.step([&] { defaultIfBlank(*txtGAW, QStringLiteral("10")); });
    run.step([&] { defaultIfBlank(*txtFGA, QStringLiteral("1")); });
    run.step([&] { defaultIfBlank(*txtBS, QStringLiteral("1")); });
    run.step([&] { defaultIfBlank(*txtKENTK, QStringLiteral("1")); });
    // A selection made here raises its click: the update and the rules run again, nested.
    run.step([&] { selectUnlessSelected(*cboBVERF[0], 0); });
    // The slip-surface list defaults to index 0, "kreiszylindrisch", the method list to 1, "VLM",
    // and the calculation type to 0, "deterministisch".
    run.step([&] { selectUnlessSelected(*cboBVERF[1], 1); });
    run.step([&] { selectUnlessSelected(*cboBTYP, 0); });
}

// A snapshot by value of the current list indexes, check-box values and selected water model.
// Later clicks do not alter a GeneralChoices already returned.
GeneralChoices TabGeneral::choices() const {
    GeneralChoices c;
    c.BTYP = cboBTYP->ListIndex();
    c.BVERF0 = cboBVERF[0]->ListIndex();
    c.BVERF1 = cboBVERF[1]->ListIndex();
    c.chkBVERF = chkBVERF->Value();
    c.chkZ1 = chkZ1->Value();
    c.optZ1 = optZ1->selectedIndex();
    c.chkZ2 = chkZ2->Value();
    c.chkZ3 = chkZ3->Value();
    c.chkZ4 = chkZ4->Value();
    c.chkZ5 = chkZ5->Value();
    return c;
}

} // namespace input
