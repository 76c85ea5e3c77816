/*
 * Holds the cross-section options dialog: `open` builds a new window, wires its boxes and field
 * checks, decides which page it serves and loads it; OK's `store` writes the options back.
 * `Form_Load` runs each part of the loading as a step of one `StepRunner` and keeps `BVERF_`,
 * `OPT_`, `Z4_`, `netRows_`, the world window and the scales in the object. `store` relies on
 * those members to choose the columns it writes and to fall back on when a text does not convert.
 * Both procedures report failures under the same error box title.
 */
#include "dialogs/frmKONTEXT11.h"

#include "data/clsDATEN.h"
#include "dialogs/OptionCheck.h"
#include "dialogs/OptionStore.h"
#include "dialogs/OptionWindow.h"
#include "drawing/PictureStore.h"
#include "pages/DisplayOptions.h"
#include "pages/Page.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Frame.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"

#include <QObject>
#include <array>

namespace dialogs {

namespace {

// The picture whose G0 row holds the margins, window and scales; `Form_Load` reads it and `store`
// writes it.
constexpr std::int16_t kontext11Picture = 11;

// Shared by the loading and the storing runner, so both report under "Kontext 11".
ui::ErrorBoxStyle kontext11ErrorBox() {
    return ui::ErrorBoxStyle::german(QStringLiteral("Kontext 11"), ui::PrefixForm::NoBlank);
}

// The check of a field when the focus leaves it: limits, whole numbers and the title.
struct FieldRule {
    // A pointer to member, so the one constant table serves the window of every opening; `open`
    // applies it to `w_` with `.*`.
    controls::TextBox* KONTEXT11Window::*box;
    float lower;
    float upper;
    bool wholeNumber;
    const char* title;
};

// In the order of the window, the order in which OK checks them.
constexpr std::array<FieldRule, 8> fieldRules = {{
    {&KONTEXT11Window::txtMX, 1e-6f, 1e6f, false, "Maßstäbe"},
    {&KONTEXT11Window::txtSPMP, 1e-6f, 1e6f, false, "Maßstäbe"},
    {&KONTEXT11Window::txtKMS, 1e-6f, 1e6f, false, "Maßstäbe"},
    {&KONTEXT11Window::txtKMSV, 1e-6f, 1e6f, false, "Maßstäbe"},
    {&KONTEXT11Window::txtSPMG, 1e-6f, 1e6f, false, "Maßstäbe"},
    {&KONTEXT11Window::txtSPMUS, 1e-6f, 1e6f, false, "Maßstäbe"},
    {&KONTEXT11Window::txtIT, 0.0f, 10.0f, true, "Isoasphalien"},
    {&KONTEXT11Window::txtDEF, 0.0f, 1.0f, false, "Isoasphalien"},
}};

// Any nonzero stored option checks the box; zero clears it.
void setFlag(controls::CheckBox& box, const std::optional<std::int16_t>& flag) {
    box.Value(pages::option(flag) != 0 ? 1 : 0);
}

} // namespace

frmKONTEXT11::~frmKONTEXT11() {
    delete w_.window.data();
}

// Order matters: the window must exist before anything is connected, and `served_` must be decided
// before `Form_Load`, which reads it for BO45, the groups and the BO50 row.
OptionWindow* frmKONTEXT11::open(pages::Page* page) {
    begin(page);
    build();
    OptionWindow* window = w_.window;
    connectButtons(*window);
    // A click on any of these runs the whole reconciliation again, so a listed dependent such as
    // BO5 is cleared at once if checked while its master BO0 is clear.
    for (const char* column : {"BO0", "BO1", "BO2", "BO3", "BO5", "BO7", "BO8", "BO15", "BO23",
                               "BO25", "BO70", "BO73", "BO74"}) {
        QObject::connect(&w_.box(column), &controls::CheckBox::Click, window,
                         [this] { ABGLEICHEN(); });
    }
    QObject::connect(&w_.box("BO50"), &controls::CheckBox::Click, window,
                     [this] { chkBO50_Click(); });
    QObject::connect(&w_.box("BO77"), &controls::CheckBox::Click, window,
                     [this] { chkBO77_Click(); });
    // One leave-check per field, attached in table order.
    for (const FieldRule& rule : fieldRules) {
        checkField(*window, w_.*rule.box, rule.lower, rule.upper, rule.wholeNumber,
                   QString::fromUtf8(rule.title));
    }
    // Only the two known forms change `served_`; a null page or another form keeps the value of
    // the previous opening.
    if (page != nullptr) {
        const QString name = QString::fromLatin1(page->frame().form);
        if (name == QLatin1String("mdiESEITE1")) {
            served_ = ServedPage::Input;
        } else if (name == QLatin1String("mdiSEITE1")) {
            served_ = ServedPage::Result;
        }
    }
    Form_Load();
    keepLoadedTexts();
    return window;
}

void frmKONTEXT11::Form_Load() {
    ui::BusyCursor hourglass;
    ui::StepRunner run(kontext11ErrorBox());
    KONTEXT11Window& w = w_;
    const std::int32_t id = store_->currentDataSet();

    run.step([&] { w.windowLists().fill(crossSectionMinima(), crossSectionWidths()); });
    run.step([&] {
        const PictureValues values = readPicture(*store_, id, kontext11Picture);
        w.txtRL->Text(values.RL);
        w.txtRR->Text(values.RR);
        w.txtRO->Text(values.RO);
        w.txtRU->Text(values.RU);
        // Kept so `store` can fall back to it for a list that does not convert.
        window_ = values.window;
        MX_ = values.MX;
        MSP_ = values.MSP;
    });
    run.step([&] { w.windowLists().select(crossSectionMinima(), crossSectionWidths(), window_); });
    pages::DisplayOptions options;
    run.step([&] { options = pages::readDisplayOptions(); });
    const auto& E10 = options.E10;
    const auto& A1 = options.A1;
    run.step([&] {
        KMS_ = pages::option(E10.KMS);
        KMSV_ = pages::option(E10.KMSV);
        SPMG_ = pages::option(E10.SPMG);
        SPMUS_ = pages::option(E10.SPMUS);
        KMEV_ = pages::option(A1.KMEV);
        w.txtMX->Text(scaleText(MX_));
        w.txtKMEV->Text(scaleText(KMEV_));
        w.txtKMS->Text(scaleText(KMS_));
        w.txtKMSV->Text(scaleText(KMSV_));
        w.txtSPMP->Text(scaleText(MSP_));
        w.txtSPMG->Text(scaleText(SPMG_));
        w.txtSPMUS->Text(scaleText(SPMUS_));
    });
    run.step([&] {
        // Kept across openings; `store` passes `BVERF_` and `OPT_` to `crossSectionColumns`.
        const DataSetFacts facts = readDataSetFacts();
        BVERF_ = facts.BVERF;
        OPT_ = facts.OPT;
        Z4_ = facts.Z4;
        netRows_ = facts.netRows;
    });
    run.step([&] {
        setFlag(w.box("BO0"), E10.BO0);
        setFlag(w.box("BO1"), E10.BO1);
        setFlag(w.box("BO2"), E10.BO2);
        setFlag(w.box("BO3"), E10.BO3);
        setFlag(w.box("BO5"), E10.BO5);
        setFlag(w.box("BO7"), E10.BO7);
        setFlag(w.box("BO8"), E10.BO8);
        setFlag(w.box("BO9"), E10.BO9);
        // The circle method offers BO4, BO15 and BO16; any other method offers BO19 and BO28.
        if (circleMethod(BVERF_)) {
            setFlag(w.box("BO4"), E10.BO4);
            setFlag(w.box("BO15"), E10.BO15);
            setFlag(w.box("BO16"), E10.BO16);
        } else {
            setFlag(w.box("BO19"), E10.BO19);
            setFlag(w.box("BO28"), E10.BO28);
        }
    });
    run.step([&] {
        // Without optimisation the iso-line boxes BO50 to BO52 and the stored IT and DEF texts are
        // loaded; otherwise the boxes BO60 to BO62 are loaded.
        if (OPT_ == 0) {
            setFlag(w.box("BO50"), A1.BO50);
            setFlag(w.box("BO51"), A1.BO51);
            setFlag(w.box("BO52"), A1.BO52);
            // The stored texts: a field stays empty for a missing row or a Null.
            QString text;
            data::clsDATEN results;
            results.ETABELLE(QStringLiteral("A1"));
            if (results.DTVT(QStringLiteral("IT"), text)) {
                w.txtIT->Text(text);
            }
            // Cleared so the DEF read does not start from IT's text.
            text.clear();
            if (results.DTVT(QStringLiteral("DEF"), text)) {
                w.txtDEF->Text(text);
            }
        } else {
            setFlag(w.box("BO60"), A1.BO60);
            setFlag(w.box("BO61"), A1.BO61);
            setFlag(w.box("BO62"), A1.BO62);
        }
        for (const auto& [column, flag] :
             {std::pair{"BO70", A1.BO70}, std::pair{"BO71", A1.BO71}, std::pair{"BO72", A1.BO72},
              std::pair{"BO73", A1.BO73}, std::pair{"BO74", A1.BO74}, std::pair{"BO75", A1.BO75},
              std::pair{"BO77", A1.BO77}}) {
            setFlag(w.box(column), flag);
        }
        // Reset on every load. A stored code 1 to 3 selects option button 0 to 2, so 2 selects the
        // second; any other code leaves all three clear.
        BO78_ = 0;
        if (w.box("BO77").Value() == 1) {
            setFlag(w.box("BO76"), A1.BO76);
            BO78_ = pages::option(A1.BO78);
            if (BO78_ >= 1 && BO78_ <= 3) {
                (*w.optBO78)(BO78_ - 1).Value(true);
            }
        }
    });
    run.step([&] {
        setFlag(w.box("BO10"), E10.BO10);
        setFlag(w.box("BO11"), E10.BO11);
        setFlag(w.box("BO12"), E10.BO12);
        setFlag(w.box("BO13"), E10.BO13);
        setFlag(w.box("BO14"), E10.BO14);
        setFlag(w.box("BO15"), E10.BO15);
        setFlag(w.box("BO21"), E10.BO21);
        setFlag(w.box("BO22"), E10.BO22);
        setFlag(w.box("BO23"), E10.BO23);
        setFlag(w.box("BO25"), E10.BO25);
        setFlag(w.box("BO43"), E10.BO43);
        setFlag(w.box("BO44"), E10.BO44);
        setFlag(w.box("BOLSE"), E10.BOLSE);
        setFlag(w.box("BOLHE"), E10.BOLHE);
    });
    run.step([&] {
        if (served_ == ServedPage::Input) {
            setFlag(w.box("BO45"), E10.BO45);
        }
        if (OPT_ > 0 && served_ == ServedPage::Result) {
            setFlag(w.box("BO50"), A1.BO50);
            setFlag(w.box("BO51"), A1.BO51);
            setFlag(w.box("BO52"), A1.BO52);
        }
    });
    run.step([&] {
        // Visibility is set first and `stackRows` runs after it, so the shown rows close the gaps
        // of hidden groups.
        const CrossSectionGroups g = crossSectionGroups(served_, BVERF_, OPT_, Z4_, netRows_);
        w.fraREITER0->Visible(g.resultScales);
        w.fraREITER2.at(0)->Visible(g.elements);
        w.box("BO45").Visible(g.profiles);
        w.fraREITER2.at(1)->Visible(g.net);
        w.fraREITER2.at(2)->Visible(g.localMobilisation);
        w.fraREITER3.at(0)->Visible(g.resultSurfaces);
        w.fraREITER3.at(1)->Visible(g.circles);
        w.fraREITER3.at(2)->Visible(g.prisms);
        w.fraREITER5.at(0)->Visible(g.isoLines);
        w.fraREITER5.at(1)->Visible(g.evolution);
        w.window->SSTab->TabEnabled(4, g.optimisationTab);
        w.stackRows();
    });
    // Last, so stored combinations are reconciled and an empty or non-numeric IT or DEF gets its
    // default before the window is shown.
    run.step([&] { ABGLEICHEN(); });
}

// For each master that is clear, its dependents are cleared (BO8 clear clears BO21, BO25 and
// BO23). IT falls back to "5" and DEF to "0" when the text is not a number.
void frmKONTEXT11::ABGLEICHEN() {
    KONTEXT11Window& w = w_;
    auto clearUnless = [&w](const char* master, std::initializer_list<const char*> dependents) {
        if (w.box(master).Value() == 0) {
            for (const char* column : dependents) {
                w.box(column).Value(0);
            }
        }
    };
    clearUnless("BO0", {"BO5"});
    clearUnless("BO1", {"BO7"});
    clearUnless("BO8", {"BO21", "BO25", "BO23"});
    clearUnless("BO70", {"BO71", "BO72", "BO74", "BO75", "BO73"});
    clearUnless("BO15", {"BO16"});
    if (!optionNumber(w.txtIT->Text())) {
        w.txtIT->Text(QStringLiteral("5"));
    }
    if (!optionNumber(w.txtDEF->Text())) {
        w.txtDEF->Text(QStringLiteral("0"));
    }
}

// Clearing BO50 also clears BO51 and BO52 and disables the IT and DEF fields; checking it only
// enables the fields.
void frmKONTEXT11::chkBO50_Click() {
    const bool on = w_.box("BO50").Value() == 1;
    if (!on) {
        w_.box("BO51").Value(0);
        w_.box("BO52").Value(0);
    }
    w_.txtIT->Enabled(on);
    w_.txtDEF->Enabled(on);
}

// Clearing BO77 clears BO76 and all three BO78 buttons; checking it changes nothing else.
void frmKONTEXT11::chkBO77_Click() {
    if (w_.box("BO77").Value() == 0) {
        w_.box("BO76").Value(0);
        for (int i = 0; i < 3; ++i) {
            (*w_.optBO78)(i).Value(false);
        }
    }
}

void frmKONTEXT11::store() {
    ui::BusyCursor hourglass;
    ui::StepRunner run(kontext11ErrorBox());
    KONTEXT11Window& w = w_;
    const std::int32_t id = store_->currentDataSet();

    // The window and the scales: a text that does not convert keeps the value the loading read.
    const WorldWindow chosen = w.windowLists().chosen(run, window_);
    float MX = MX_, KMEV = KMEV_, KMS = KMS_, KMSV = KMSV_, MSP = MSP_, SPMG = SPMG_,
          SPMUS = SPMUS_;
    // The text is divided by 10 before conversion: "25" stores 2.5.
    auto scale = [&run](float& target, const controls::TextBox* box) {
        run.assign(target, [box] { return vb::CSng(double(optionSingle(box->Text())) / 10.0); });
    };
    scale(MX, w.txtMX);
    scale(KMEV, w.txtKMEV);
    scale(KMS, w.txtKMS);
    scale(KMSV, w.txtKMSV);
    scale(MSP, w.txtSPMP);
    scale(SPMG, w.txtSPMG);
    scale(SPMUS, w.txtSPMUS);

    OptionWriter writer(*store_, id, kontext11Picture);
    const bool verticalSections = w.box("BO77").Value() == 1;
    // The columns depend on `served_`, `BVERF_` and `OPT_` from the last loading.
    for (const OptionColumn& c : crossSectionColumns(served_, BVERF_, OPT_)) {
        const QString column = QString::fromLatin1(c.column);
        const bool goesOn = run.step([&] {
            if (c.table == OptionTable::G0) {
                // MY is written from MX, so both axes take the one scale field.
                const std::map<QString, float> window = {{"XMIN", chosen.XMIN},
                                                         {"XMAX", chosen.XMAX},
                                                         {"YMIN", chosen.YMIN},
                                                         {"YMAX", chosen.YMAX},
                                                         {"MX", MX},
                                                         {"MY", MX},
                                                         {"MSP", MSP}};
                const std::map<QString, controls::TextBox*> margins = {
                    {"RL", w.txtRL}, {"RR", w.txtRR}, {"RO", w.txtRO}, {"RU", w.txtRU}};
                if (const auto m = margins.find(column); m != margins.end()) {
                    writer.marginText(column, m->second->Text());
                } else {
                    writer.setting(column, window.at(column));
                }
                return;
            }
            const bool A1 = c.table == OptionTable::A1;
            const std::map<QString, float> scales = {
                {"KMS", KMS}, {"KMSV", KMSV}, {"SPMG", SPMG}, {"SPMUS", SPMUS}, {"KMEV", KMEV}};
            if (const auto s = scales.find(column); s != scales.end()) {
                writer.scale(A1, column, s->second);
            } else if (column == QLatin1String("IT")) {
                writer.numberText(A1, column, w.txtIT->Text());
            } else if (column == QLatin1String("DEF")) {
                writer.numberText(A1, column, w.txtDEF->Text());
            } else if (column == QLatin1String("BO76")) {
                // With BO77 clear, BO76 is not written at all and its stored value stays.
                if (verticalSections) {
                    writer.flag(A1, column, w.box("BO76"));
                }
            } else if (column == QLatin1String("BO78")) {
                std::int16_t code = 0;
                if (verticalSections) {
                    const int selected = w.optBO78->selectedIndex();
                    // The selected button gives its index plus one (the second button gives 2).
                    // With none selected, the code read at loading is written; with BO77 clear, 0
                    // is written.
                    code = selected >= 0 ? std::int16_t(selected + 1) : BO78_;
                }
                writer.code(A1, column, code);
            } else {
                writer.flag(A1, column, w.box(c.column));
            }
        });
        // A false step means the user cancelled at the error box.
        if (!goesOn) {
            return; // Cancel: nothing further is written, nothing is redrawn, the dialog stays
        }
    }
    // Reached only when every column step went on; pictures 11 and 13 are handed to `finish`.
    finish(run, {11, 13});
}

} // namespace dialogs
