// The controls of the cross-section options, tab by tab, in twips on the frame of their tab.
#include "dialogs/OptionWindow.h"
#include "dialogs/frmKONTEXT11.h"
#include "input/form/FormBuilder.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/vb/Units.h"

namespace dialogs {

namespace b = input::build;

namespace {

// Every tab's borderless frame has this size in twips. The Gleitflächen sub-frames reuse
// frameWidth, and the Optimierung frames use it less 120.
constexpr double frameWidth = 4605;
constexpr double frameHeight = 7900;
// This is the default vertical step between rows, both while the Elemente tab is built and when
// stackRows restacks it. Rows start half a pitch down, at 150.
constexpr double rowPitch = 300;
// The boxes of "Gleitflächen" stand right of their captions, all in one column.
constexpr double rightBoxWidth = 3900;

// This is prefixed to the captions of the difference fields, as in Delta + "X" or Delta + "u".
const QString Delta = QString(QChar(0x0394));

// Makes the caption bold, then adjustSize refits the control to the wider text so the caption is
// not clipped. It returns the same pointer, so the call can wrap a constructor.
template <class Control> Control* boldControl(Control* control) {
    QFont font = control->font();
    font.setBold(true);
    control->setFont(font);
    control->adjustSize();
    return control;
}

// An empty caption strips the group box's border and top margin, so the frame is an invisible
// container whose children sit at its coordinates. A captioned frame keeps its titled border.
controls::Frame* groupFrame(QWidget& parent, const char* name, int index, const QString& caption,
                            double left, double top, double width, double height) {
    auto* frame = b::frame(parent, name, caption, left, top, width, height, index);
    if (caption.isEmpty()) {
        frame->setStyleSheet(QStringLiteral("QGroupBox { border: none; margin-top: 0; }"));
    }
    return frame;
}

} // namespace

// The key is the column without the "chk" prefix, as check in build registers it. at() throws
// std::out_of_range for a column that was never built.
controls::CheckBox& KONTEXT11Window::box(const char* column) const {
    return *chk.at(QString::fromLatin1(column));
}

// Closes the gaps that hidden rows leave. Each tab restarts at half a pitch, and every visible row
// keeps its x and moves to the running y, which then grows by that row's own pitch. For example,
// with pitches 300, 300 and 360 and the second row hidden, the third row moves from 750 to 450.
void KONTEXT11Window::stackRows() {
    for (const std::vector<Row>* rows : {&elementRows, &surfaceRows}) {
        double y = rowPitch / 2;
        for (const Row& row : *rows) {
            if (row.widget->isHidden()) {
                continue;
            }
            row.widget->move(row.widget->x(), units::twipsToPixels(y));
            y += row.pitch;
        }
    }
}

void frmKONTEXT11::build() {
    // Resets the pointers, so a second build keeps nothing from a previous window.
    w_ = KONTEXT11Window{};
    QWidget* owner = target_.owner();
    auto* window = new OptionWindow(QStringLiteral("Kontextmenü Grafik"), 4935, 9495, 60, 30, 4845,
                                    8925, 5, 3, -1.1, 0.1, owner);
    // Closing the window destroys it together with every control that build hangs on it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    w_.window = window;
    controls::SSTab& tab = *window->SSTab;
    const char* captions[] = {"Maßstäbe", "Bild", "Elemente", "Gleitflächen", "Optimierung"};
    // Tab k's frame is stored under frames[k], so Optimierung is fraREITER[5], and every later
    // section looks its frame up by that key.
    const int frames[] = {0, 1, 2, 3, 5};
    for (int k = 0; k < 5; ++k) {
        tab.TabCaption(k, QString::fromUtf8(captions[k]));
        w_.fraREITER[frames[k]] =
            groupFrame(*tab.page(k), "fraREITER", frames[k], {}, 60, 60, frameWidth, frameHeight);
    }
    // Names the box "chk" + column and registers it in w_.chk under the bare column, where a
    // repeated column would overwrite the earlier entry. It returns the box, so callers can add it
    // to a row, bold it or give it a tooltip.
    auto check = [this](QWidget& parent, const char* column, const char* caption, double left,
                        double top) {
        const QByteArray name = QByteArray("chk") + column;
        auto* c = b::checkBox(parent, name.constData(), QString::fromUtf8(caption), left, top);
        w_.chk[QString::fromLatin1(column)] = c;
        return c;
    };

    // Maßstäbe: a heading, "10 mm = ", the field and its unit for each scale.
    {
        QWidget& f = *w_.fraREITER[0];
        // One scale takes 720 twips. The heading is at top, the field 300 below it, and the "10 mm
        // = " and unit labels 345 below so their text lines up with the field. The right-aligned
        // "10 mm = " label ends at 1340, just short of the field at 1400.
        auto scale = [](QWidget& parent, double top, const char* name, const char* heading,
                        const char* unit) {
            bold(b::label(parent, "lblMX", QString::fromUtf8(heading), 90, top));
            auto* per = new controls::Label(QStringLiteral("lblMX"), &parent);
            per->Caption(QStringLiteral("10 mm = "));
            per->Alignment(1);
            per->Move(240, top + 345, 1100, 240);
            auto* box = b::textBox(parent, name, 1400, top + 300, 1000);
            b::label(parent, "lblMX", QString::fromUtf8(unit), 2500, top + 345);
            return box;
        };
        w_.txtMX = scale(f, 120, "txtMX", "Längen", "m");
        w_.txtSPMP = scale(f, 840, "txtSPMP", "Lasten", "kN/m²");
        w_.txtKMS = scale(f, 1560, "txtKMS", "Dübel/Bewehrungen/Anker", "(kN/m)/mm");
        // Its top of 2220 plus the inner 60 gives 2280, which continues the 720 pitch of the three
        // scales above (120, 840, 1560). The four scales inside are placed on this sub-frame.
        w_.fraREITER0 = groupFrame(f, "fraREITER0", -1, {}, 0, 2220, frameWidth, 2940);
        QWidget& r = *w_.fraREITER0;
        w_.txtKMSV =
            scale(r, 60, "txtKMSV", "Mob. Anteil der Dübel/Bewehrungen/Anker", "(kN/m)/mm");
        w_.txtKMEV = scale(r, 780, "txtKMEV", "Erddrücke in den Vertikalschnitten", "kN/m");
        w_.txtSPMG = scale(r, 1500, "txtSPMG", "Normalspannungen in der Gleitfläche", "kN/m²");
        w_.txtSPMUS =
            scale(r, 2220, "txtSPMUS", "Porenwasserdrücke in den Vertikalschnitten", "kN/m²");
    }

    // Bild: margins, then the window's lists.
    {
        QWidget& f = *w_.fraREITER[1];
        bold(b::label(f, "lblR", QStringLiteral("Randabstände"), 240, 120));
        const MarginFields margins = marginFields(f, 480, 1400);
        w_.txtRL = margins.RL;
        w_.txtRR = margins.RR;
        w_.txtRO = margins.RO;
        w_.txtRU = margins.RU;
        // The caption sits at 480 and any subscript starts at its right edge. The list takes 1400
        // to 2645, with the "m" unit at 2750. Labels sit 45 below the list's top to line up with
        // its text.
        auto list = [&f](const char* name, double top, const char* caption, const char* index) {
            auto* l = b::label(f, "lblACHSE", QString::fromUtf8(caption), 480, top + 45);
            if (index != nullptr) {
                b::subscript(f, "lblACHSE", QString::fromUtf8(index), b::rightOf(*l), top + 45);
            }
            auto* c = b::comboBox(f, name, 2, {}, 1400, top, 1245);
            b::label(f, "lblACHSE", QStringLiteral("m"), 2750, top + 45);
            return c;
        };
        bold(b::label(f, "lblXACHSE", QStringLiteral("Koordinaten x-Achse"), 240, 2040));
        w_.cboXMIN = list("cboXMIN", 2400, "X", "min");
        // The lambda takes UTF-8 bytes. The temporary QByteArray lives to the end of the full
        // expression, so constData stays valid during the call.
        w_.cboXDIFF = list("cboXDIFF", 2820, (Delta + "X").toUtf8().constData(), nullptr);
        bold(b::label(f, "lblYACHSE", QStringLiteral("Koordinaten y-Achse"), 240, 3360));
        w_.cboYMIN = list("cboYMIN", 3720, "Y", "min");
        w_.cboYDIFF = list("cboYDIFF", 4140, (Delta + "Y").toUtf8().constData(), nullptr);
    }

    // Elemente: the boxes left of their captions.
    {
        QWidget& f = *w_.fraREITER[2];
        double y = rowPitch / 2;
        // Returns the current top and then advances by step. A larger step reserves room for a
        // taller row such as a frame.
        auto next = [&y](double step = rowPitch) {
            const double top = y;
            y += step;
            return top;
        };
        // Records the widget and its pitch for stackRows. The pitch must equal the step passed to
        // next, so restacking with nothing hidden reproduces this layout.
        auto row = [this](QWidget* widget, double pitch = rowPitch) {
            w_.elementRows.push_back({widget, pitch});
        };
        row(check(f, "BO0", "Schichtgrenzen", 240, next()));
        // The sub-item is indented to 480, under its parent at 240.
        row(check(f, "BO5", "Kennzeichnung der Schichten", 480, next()));
        row(check(f, "BO1", "Lastflächen", 240, next()));
        row(check(f, "BO7", "Kennzeichnung der Lastflächen", 480, next()));
        row(check(f, "BO2", "GW-Höhenlinie 1", 240, next()));
        // The 360 step and pitch leave extra space before the frame that follows.
        row(check(f, "BO3", "GW-Höhenlinie 2", 240, next(360)), 360);
        // The frame is 1080 high on an 1140 step, which leaves a 60-twip gap below it.
        auto* elements =
            groupFrame(f, "fraREITER2", 0, QStringLiteral("Zusätzliche Konstruktionselemente"), 120,
                       next(1140), 4300, 1080);
        w_.fraREITER2[0] = elements;
        row(elements, 1140);
        // Boxes inside a frame are not rows. They sit at frame coordinates and move with their
        // frame.
        check(*elements, "BO8", "Dübel/Bewehrungen/Anker", 120, 270);
        check(*elements, "BO25", "Kennzeichnung", 360, 570);
        check(*elements, "BO23", "Kraftsymbol", 360, 800);
        row(check(f, "BO22", "Legende", 240, next()));
        row(check(f, "BO45", "Profile", 240, next(360)), 360);
        auto* net =
            groupFrame(f, "fraREITER2", 1, QStringLiteral("GW-Netz"), 120, next(1740), 4300, 1680);
        w_.fraREITER2[1] = net;
        row(net, 1740);
        check(*net, "BO10", "Linien", 120, 270);
        check(*net, "BO11", "Knoten", 120, 540);
        check(*net, "BO12", "Knoten-Numerierung", 120, 810);
        check(*net, "BO14", "Element-Numerierung", 120, 1080);
        check(*net, "BO13", "Hydraulische Höhen", 120, 1350);
        auto* vlm =
            groupFrame(f, "fraREITER2", 2, QStringLiteral("VLM"), 120, next(660), 4300, 600);
        w_.fraREITER2[2] = vlm;
        row(vlm, 660);
        check(*vlm, "BO21", "Schnittkraftverläufe", 120, 270);
        auto* off =
            groupFrame(f, "fraREITER2", 3, QStringLiteral("Zeichnen ausgeschalteter Polygone"), 120,
                       next(900), 4300, 870);
        w_.fraREITER2[3] = off;
        row(off, 900);
        check(*off, "BOLSE", "Schichtpolygone", 120, 270);
        check(*off, "BOLHE", "hydraulischen Höhenlinien", 120, 540);
    }

    // Gleitflächen: the boxes right of their captions, in one column.
    {
        QWidget& f = *w_.fraREITER[3];
        // Creates the box at x 0, bolds it if asked, then lays it out right to left so the box
        // stands right of its caption. The Move comes last so its fixed width overrides the size
        // that boldControl's adjustSize set. Every box therefore ends at the same right edge (120
        // + 3900).
        auto right = [&check](QWidget& parent, const char* column, const QString& caption,
                              double top, bool strong = false) {
            auto* c = check(parent, column, caption.toUtf8().constData(), 0, top);
            if (strong) {
                boldControl(c);
            }
            c->setLayoutDirection(Qt::RightToLeft);
            c->Move(120, top, rightBoxWidth, 255);
            return c;
        };
        auto* result = groupFrame(f, "fraREITER3", 0, {}, 0, 60, frameWidth, 3780);
        w_.fraREITER3[0] = result;
        // Each `y += rowPitch` in an argument updates y before the call, so consecutive rows get
        // 60, 360, 660 and so on.
        double y = 60;
        right(*result, "BO15", QStringLiteral("Kritische Gleitflächen"), y, true);
        right(*result, "BO70", QStringLiteral("Kritischeste Gleitfläche"), y += rowPitch, true);
        bold(b::label(*result, "lblGF", QStringLiteral("Gleitfläche"), 240, y += rowPitch));
        right(*result, "BO72", QStringLiteral("Verteilung von ") + QChar(0x03C3) + "'",
              y += rowPitch);
        right(*result, "BO73", QStringLiteral("Verteilung von u und ") + Delta + "u",
              y += rowPitch);
        right(*result, "BO74", QStringLiteral("Streifenteilung"), y += rowPitch);
        right(*result, "BO75", QStringLiteral("Streifennumerierung"), y += rowPitch);
        right(*result, "BO9", QStringLiteral("Festpunkt für Gleitfläche"), y += rowPitch);
        right(*result, "BO77", QStringLiteral("Vertikalschnitte"), y += rowPitch, true);
        y += rowPitch + 30;
        // The three option buttons form one group, indexed 0 to 2. Each one starts 360 twips right
        // of the previous button's right edge, the first at 1200.
        w_.optBO78 = new controls::OptionArray(result);
        const QString options[] = {QStringLiteral("u"), Delta + "u", "u + " + Delta + "u"};
        double x = 1200;
        for (int i = 0; i < 3; ++i) {
            auto* o = b::option(*w_.optBO78, *result, "optBO78", i, options[i], x, y);
            o->Index(i);
            x = b::rightOf(*o) + 360;
        }
        right(*result, "BO76", QStringLiteral("Erddrücke in den Vertikalschnitten"),
              y += rowPitch + 30);

        // This is the top of the rows below the result frame: 60 + 3780 + 120.
        double g = 3960;
        auto& rows = w_.surfaceRows;
        // The result frame's row pitch is 3840, its 3780 height plus 60.
        rows.push_back({result, 3840});
        rows.push_back(
            {bold(b::label(f, "lblGB", QStringLiteral("Untersuchter Gleitflächenbereich"), 240, g)),
             rowPitch});
        rows.push_back(
            {right(f, "BO43", QStringLiteral("Anfangsgleitfläche"), g += rowPitch), rowPitch});
        // The pitch of rowPitch + 120 matches the step that g takes just below, before the frames.
        rows.push_back(
            {right(f, "BO44", QStringLiteral("Endgleitfläche"), g += rowPitch), rowPitch + 120});
        g += rowPitch + 120;
        auto* circles =
            groupFrame(f, "fraREITER3", 1, QStringLiteral("Kreiszylindrische Gleitflächen"), 0, g,
                       frameWidth, 1440);
        // The circle and prism frames share the top g and both have pitch 0, so stackRows keeps
        // them on the same spot instead of stacking one under the other.
        rows.push_back({circles, 0});
        w_.fraREITER3[1] = circles;
        right(*circles, "BO4", QStringLiteral("Mittelpunkte"), 270);
        b::label(*circles, "lblKR", QStringLiteral("Kreisradien"), 240, 600);
        right(*circles, "BO16", QStringLiteral("kritische Gleitfläche"), 870);
        right(*circles, "BO71", QStringLiteral("kritischeste Gleitfläche"), 1140);
        auto* prisms = groupFrame(f, "fraREITER3", 2, QStringLiteral("Prismatische Gleitflächen"),
                                  0, g, frameWidth, 900);
        rows.push_back({prisms, 0});
        w_.fraREITER3[2] = prisms;
        right(*prisms, "BO19", QStringLiteral("Polygonzug der Punktkoordinaten"), 270);
        right(*prisms, "BO28", QStringLiteral("Verschiebungsvektoren"), 570);
    }

    // Optimierung: the iso-safety lines, or the path of the centres.
    {
        QWidget& f = *w_.fraREITER[5];
        // This frame and the Evolutionsverfahren frame both sit at (60, 120) and overlap; as the
        // section heading says, the tab holds either one.
        auto* iso =
            groupFrame(f, "fraREITER5", 0, QStringLiteral("Isoasphalien (Kreiszyl. Gleitfl.)"), 60,
                       120, frameWidth - 120, 2160);
        w_.fraREITER5[0] = iso;
        boldControl(check(*iso, "BO50", "Isoasphalien", 120, 300));
        auto* count = b::label(*iso, "lblIT", QStringLiteral("Anzahl der Unterteilungen (max. 10)"),
                               120, 705);
        // Both fields start 150 twips past the longer caption's right edge, so they line up.
        const double fields = b::rightOf(*count) + 150;
        w_.txtIT = b::textBox(*iso, "txtIT", fields, 660, 700);
        b::label(*iso, "lblDEF", QStringLiteral("Äquidistanz ") + Delta + "f", 120, 1110);
        w_.txtDEF = b::textBox(*iso, "txtDEF", fields, 1065, 700);
        check(*iso, "BO51", "Viereck für Mittelpunkte", 120, 1500);
        check(*iso, "BO52", "Beschriftung anzeigen", 120, 1800);
        auto* evolution = groupFrame(f, "fraREITER5", 1, QStringLiteral("Evolutionsverfahren"), 60,
                                     120, frameWidth - 120, 1500);
        w_.fraREITER5[1] = evolution;
        bold(b::label(*evolution, "lblMP", QStringLiteral("Mittelpunkte"), 120, 300));
        check(*evolution, "BO60", "Verbindungslinie", 120, 600)
            ->ToolTipText(QStringLiteral("Anzahl der Pkt.marken der M.pkt."));
        check(*evolution, "BO61", "Anfangs- und Endpunkt", 120, 900);
        check(*evolution, "BO62", (QString(QChar(0x03B3)) + "R").toUtf8().constData(), 120, 1200)
            ->ToolTipText(QStringLiteral("Teilsicherheitsbeiwert f.d. Widerstand zeichnen"));
    }
    // The window opens on the first tab.
    tab.Tab(0);
}

} // namespace dialogs
