/*
 * Builds, loads and stores the options dialog of picture 21. build lays out three tabs and leaves
 * their control pointers in w_. open runs begin, build, the loading and the text snapshot in that
 * order; Form_Load and store both depend on the controls that build made. Form_Load fills the
 * controls from the display options and the stored picture values, and it keeps the force lists,
 * the loaded window and the scale in members for store. Every read and write runs as a step of a
 * StepRunner with this dialog's German error box. store returns at the first write step that does
 * not succeed.
 */
#include "dialogs/frmKONTEXT21.h"

#include "dialogs/OptionCheck.h"
#include "dialogs/OptionStore.h"
#include "dialogs/OptionWindow.h"
#include "drawing/PictureStore.h"
#include "input/form/FormBuilder.h"
#include "pages/DisplayOptions.h"
#include "pages/Page.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"

#include <QObject>
#include <array>

namespace dialogs {

namespace b = input::build;

namespace {

// readPicture and OptionWriter both take this picture number, so the dialog loads and saves the
// same record.
constexpr std::int16_t kontext21Picture = 21;

ui::ErrorBoxStyle kontext21ErrorBox() {
    return ui::ErrorBoxStyle::german(QStringLiteral("Kontext 21"), ui::PrefixForm::NoBlank);
}

// Gives one labelling box its column, its top in twips on the Elemente frame and its caption. All
// flags share the left edge of 420.
struct Flag {
    const char* column;
    double top;
    const char* caption;
};

// The labelling boxes from the top, then the two scales.
constexpr std::array<Flag, 13> flags = {{
    {"BO29", 840, " Gewichte Gi"},
    {"BO30", 1110, " Oberflächenlasten Pi"},
    {"BO31", 1410, " Erdbebenlasten Bi"},
    {"BO32", 1710, " Wasserdrücke Wi"},
    {"BO33", 2010, " Erddrücke Ei"},
    {"BO34", 2310, " Porenwasserdrücke Us,i"},
    {"BO35", 2610, " Porenwasserdrücke Ui"},
    {"BO37", 2910, " wirks. Normalkräfte N' i"},
    {"BO38", 3210, " Schubkräfte Ti"},
    {"BO36", 3510, " Normalkräfte aus Dübel u. Bew N' z,i"},
    {"BO39", 3810, " Tangentialkräfte aus Dübel u. Bew T' z,i"},
    {"BO27", 4590, "Horizontalkräfte"},
    {"BO28", 4890, "Vertikalkräfte"},
}};

// A margin as the field shows it: "#0.0", an empty text staying empty.
QString marginText(const QString& text) {
    // Text that parses as a number is formatted "#0.0", so "3" becomes "3.0". Text that does not
    // parse is returned as it is.
    const std::optional<double> value = optionNumber(text);
    return value ? vb::Format(*value, u"#0.0") : text;
}

} // namespace

frmKONTEXT21::~frmKONTEXT21() {
    // The window deletes itself on close, and the QPointer then yields nullptr, where delete does
    // nothing.
    delete w_.window.data();
}

void frmKONTEXT21::build() {
    w_ = KONTEXT21Window{};
    QWidget* owner = target_.owner();
    auto* window = new OptionWindow(QStringLiteral("Kontextmenü Krafteck"), 4725, 7950, 0, 0, 4695,
                                    7335, 3, 3, 0.6, 0.1, owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    w_.window = window;
    controls::SSTab& tab = *window->SSTab;
    // Each pair gives the tab caption and its frame key. Maßstäbe is key 6, Bild 2 and Elemente 0,
    // and build looks each frame up by that key.
    const std::array<std::pair<const char*, int>, 3> tabs = {
        {{"Maßstäbe", 6}, {"Bild", 2}, {"Elemente", 0}}};
    for (int k = 0; k < 3; ++k) {
        tab.TabCaption(k, QString::fromUtf8(tabs[std::size_t(k)].first));
        auto* frame = b::frame(*tab.page(k), "fraREITER", {}, 120, 0, 4425, 6855,
                               tabs[std::size_t(k)].second);
        frame->setStyleSheet(QStringLiteral("QGroupBox { border: none; margin-top: 0; }"));
        w_.fraREITER[tabs[std::size_t(k)].second] = frame;
    }

    // Maßstäbe: the force scale.
    {
        QWidget& f = *w_.fraREITER[6];
        bold(b::label(f, "lblMX", QStringLiteral("Kräfte"), 390, 480));
        auto* per = new controls::Label(QStringLiteral("lblMX"), &f);
        per->Caption(QStringLiteral("10 mm = "));
        per->Alignment(1);
        // Wide enough for the caption in the program's font; it ends where the field begins.
        per->Move(330, 870, 1170, 240);
        w_.txtMX = b::textBox(f, "txtMX", 1530, 780, 1000);
        w_.txtMX->Height(345);
        b::label(f, "lblMX", QStringLiteral("kN/m"), 2610, 870);
    }

    // Bild: margins and the window of forces.
    {
        QWidget& f = *w_.fraREITER[2];
        bold(b::label(f, "lblR", QStringLiteral("Randabstände"), 390, 480));
        const MarginFields margins = marginFields(f, 840, 1500);
        w_.txtRL = margins.RL;
        w_.txtRR = margins.RR;
        w_.txtRO = margins.RO;
        w_.txtRU = margins.RU;
        const QString Delta = QString(QChar(0x0394));
        // The two axes differ only in their left edge, 1500 or 1485. The unit label sits at left +
        // 1335, which is 90 twips past the list's right edge.
        auto list = [&f](const char* name, double top, double left, const QString& caption,
                         const char* index) {
            auto* l = b::label(f, "lblACHSE", caption, 480, top + 60);
            if (index != nullptr) {
                b::subscript(f, "lblACHSE", QString::fromUtf8(index), b::rightOf(*l), top + 60);
            }
            auto* c = b::comboBox(f, name, 2, {}, left, top, 1245);
            c->Height(345);
            b::label(f, "lblACHSE", QStringLiteral("kN/m"), left + 1335, top + 60);
            return c;
        };
        bold(b::label(f, "lblXACHSE", QStringLiteral("Horizontalkräfte"), 390, 2520));
        w_.cboXMIN = list("cboXMIN", 2940, 1500, QStringLiteral("H"), "min");
        w_.cboXDIFF = list("cboXDIFF", 3360, 1500, Delta + "H", nullptr);
        bold(b::label(f, "lblYACHSE", QStringLiteral("Vertikalkräfte"), 390, 3900));
        w_.cboYMIN = list("cboYMIN", 4275, 1485, QStringLiteral("V"), "min");
        w_.cboYDIFF = list("cboYDIFF", 4710, 1485, Delta + "V", nullptr);
    }

    // Elemente: the letters of the vectors, the scales of the axes.
    {
        QWidget& f = *w_.fraREITER[0];
        bold(b::label(f, "lblBO", QStringLiteral("Beschriftung"), 420, 480, 0));
        bold(b::label(f, "lblBO", QStringLiteral("Skalen"), 420, 4260, 1));
        // Each flag becomes a box named "chk" + column and registered under the bare column.
        // Form_Load and store look the boxes up there with at(), so every column they use must
        // appear in flags.
        for (const Flag& flag : flags) {
            const QByteArray name = QByteArray("chk") + flag.column;
            w_.chk[QString::fromLatin1(flag.column)] =
                b::checkBox(f, name.constData(), QString::fromUtf8(flag.caption), 420, flag.top);
        }
    }
    tab.Tab(0);
}

OptionWindow* frmKONTEXT21::open(pages::Page* page) {
    begin(page);
    build();
    OptionWindow* window = w_.window;
    connectButtons(*window);
    // This attaches a range of 1e-6 to 1e6 to the scale field, under the Maßstäbe tab's name.
    checkField(*window, w_.txtMX, 1e-6f, 1e6f, false, QStringLiteral("Maßstäbe"));
    Form_Load();
    keepLoadedTexts();
    return window;
}

void frmKONTEXT21::Form_Load() {
    ui::BusyCursor hourglass;
    ui::StepRunner run(kontext21ErrorBox());
    KONTEXT21Window& w = w_;
    const std::int32_t id = store_->currentDataSet();

    pages::DisplayOptions options;
    run.step([&] { options = pages::readDisplayOptions(); });
    // This reference is bound before the step fills options. Because it names the same object, the
    // later steps see the values that were read.
    const auto& A1 = options.A1;
    run.step([&] {
        // forceLists derives the minima and widths from EXPMAX. They are kept in lists_, so the
        // select step below uses the same lists.
        lists_ = forceLists(A1.EXPMAX);
        w.windowLists().fill(lists_.minima, lists_.widths);
    });
    PictureValues values;
    run.step([&] {
        values = readPicture(*store_, id, kontext21Picture);
        w.txtRL->Text(values.RL);
        w.txtRR->Text(values.RR);
        w.txtRO->Text(values.RO);
        w.txtRU->Text(values.RU);
        // The loaded window is kept in window_ for the select step below and for store.
        window_ = values.window;
    });
    run.step([&] { w.windowLists().select(lists_.minima, lists_.widths, window_); });
    // The field shows kN/m per 10 mm, ten times the stored MX: MX 0.5 gives 5.
    run.step([&] { scale_ = vb::CSng(double(values.MX) * 10.0); });
    run.step([&] {
        // A flag whose option value is nonzero checks its box, and any other value clears it.
        const std::map<QString, std::optional<std::int16_t>> stored = {
            {"BO27", A1.BO27}, {"BO28", A1.BO28}, {"BO29", A1.BO29}, {"BO30", A1.BO30},
            {"BO31", A1.BO31}, {"BO32", A1.BO32}, {"BO33", A1.BO33}, {"BO34", A1.BO34},
            {"BO35", A1.BO35}, {"BO36", A1.BO36}, {"BO37", A1.BO37}, {"BO38", A1.BO38},
            {"BO39", A1.BO39}};
        for (const auto& [column, flag] : stored) {
            w.chk.at(column)->Value(pages::option(flag) != 0 ? 1 : 0);
        }
    });
    run.step([&] {
        for (controls::TextBox* margin : {w.txtRL, w.txtRR, w.txtRO, w.txtRU}) {
            // The margins were written raw in an earlier step and are reformatted here, so "3"
            // shows as "3.0".
            margin->Text(marginText(margin->Text()));
        }
        // Rounds to three places, and "#0.0##" shows one to three decimals: 12.3456 becomes
        // "12.346" and 5 becomes "5.0".
        w.txtMX->Text(vb::Format(vb::Round(scale_, 3), u"#0.0##"));
    });
}

void frmKONTEXT21::store() {
    ui::BusyCursor hourglass;
    ui::StepRunner run(kontext21ErrorBox());
    KONTEXT21Window& w = w_;
    const std::int32_t id = store_->currentDataSet();

    // The window as the lists now select it, with window_, the window that was loaded, also passed
    // to chosen.
    const WorldWindow chosen = w.windowLists().chosen(run, window_);
    // The stored MX is a tenth of the field's value: 5 in the field gives 0.5.
    float MX = vb::CSng(double(scale_) / 10.0);
    run.assign(MX, [&] { return vb::CSng(double(optionSingle(w.txtMX->Text())) / 10.0); });

    OptionWriter writer(*store_, id, kontext21Picture);
    const std::array<std::pair<const char*, controls::TextBox*>, 4> margins = {
        {{"RL", w.txtRL}, {"RR", w.txtRR}, {"RO", w.txtRO}, {"RU", w.txtRU}}};
    for (const auto& [column, box] : margins) {
        if (!run.step([&] { writer.marginText(QString::fromLatin1(column), box->Text()); })) {
            return;
        }
    }
    const std::array<std::pair<const char*, float>, 6> settings = {{{"XMIN", chosen.XMIN},
                                                                    {"XMAX", chosen.XMAX},
                                                                    {"YMIN", chosen.YMIN},
                                                                    {"YMAX", chosen.YMAX},
                                                                    {"MX", MX},
                                                                    {"MY", MX}}};
    for (const auto& [column, value] : settings) {
        if (!run.step([&] { writer.setting(QString::fromLatin1(column), value); })) {
            return;
        }
    }
    // These are the 13 columns BO27 to BO39, the same ones flags builds, so at() finds each of
    // them.
    for (int k = 27; k <= 39; ++k) {
        const QString column = QStringLiteral("BO%1").arg(k);
        if (!run.step([&] { writer.flag(true, column, *w.chk.at(column)); })) {
            return;
        }
    }
    finish(run, {21, 24});
}

} // namespace dialogs
