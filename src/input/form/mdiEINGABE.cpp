#include "input/form/mdiEINGABE.h"

#include "data/ProjectContext.h"
#include "data/clsDATEN.h"
#include "grid/clsFLX.h"
#include "input/form/FieldChecks.h"
#include "input/form/FormBuilder.h"
#include "input/form/FormLayout.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Units.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace input {

namespace {

// The tables that a save writes, in the order the form makes their objects.
const char* const inputTables[] = {"E1",    "E2",   "E3",  "E4",  "E5",  "E6",  "E7",
                                   "E8_1",  "E8_2", "E9",  "E10", "E11", "E12", "E13_1",
                                   "E13_2", "E15",  "E16", "P1",  "P2"};

const char* const tabCaptions[13] = {
    "Allg. Angaben",   "Probabilistik",   "Probabilistik / f", "Schichtenverl.", "Bodenkennw.",
    "Hydr.H.linien",   "GW-Netz",         "Düb/Bew/Ank",       "Erdbeben",       "Lasten",
    "Berech.vorgaben", "Kreiszyl. Glfl.", "Prism. Glfl."};

// Inside a tab's page, the frame of the tab leaves a small margin.
constexpr double pageMargin = 60;

// A switch of tab (a press on the tab bar, the tab control's keys) first commits the overlay
// editors that are still open; one that refuses its value keeps the form on its tab.
class TabSwitchGuard : public QObject {
public:
    explicit TabSwitchGuard(mdiEINGABE& form) : QObject(&form), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A press on the tab bar (presses elsewhere on a page that reach the tab control are
        // none of its business).
        if (event->type() == QEvent::MouseButtonPress) {
            return watched == form_.SSTab->tabBar() && !form_.commitOpenEditors();
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool ctrl = key->modifiers().testFlag(Qt::ControlModifier);
            const bool switchKey = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                                   key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown;
            if (ctrl && switchKey) {
                return !form_.commitOpenEditors();
            }
        }
        return false;
    }

private:
    mdiEINGABE& form_;
};

} // namespace

mdiEINGABE::mdiEINGABE(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("mdiEINGABE"));
    setWindowTitle(QStringLiteral("Eingabe"));
    buildFrame();
    tab0.build(*fraREITER[0], *this);
    tab1.build(*fraREITER[1], *this);
    tab2.build(*fraREITER[2], grids_);
    tab3.build(*fraREITER[3], grids_);
    tab4.build(*fraREITER[4], grids_);
    tab5.build(*fraREITER[5], grids_);
    tab6.build(*fraREITER[6], grids_);
    tab7.build(*fraREITER[7], grids_);
    tab8.build(*fraREITER[8], *this);
    tab9.build(*fraREITER[9], grids_);
    tab10.build(*fraREITER[10], *this);
    tab11.build(*fraREITER[11], grids_, *this);
    tab12.build(*fraREITER[12], grids_);
    connectChecks();
    installKeyPreview();
    watchTabSwitches();
    resize(sizeHint());
    layOut();
}

QSize mdiEINGABE::sizeHint() const {
    return {units::twipsToPixels(tabWidth + 300),
            units::twipsToPixels(1.5 * nameFrameHeight + tabHeight + 150)};
}

mdiEINGABE::~mdiEINGABE() = default;

void mdiEINGABE::buildFrame() {
    using namespace build;
    fraKEN = frame(*this, "fraKEN", QString(), 0, 0, tabWidth, nameFrameHeight);
    lblKEN = label(*fraKEN, "lblKEN", QStringLiteral("Datensatz"), 150, 300);
    txtKEN = textBox(*fraKEN, "txtKEN", 1200, 240, 3900);
    lblKOM = label(*fraKEN, "lblKOM", QStringLiteral("Kommentar"), 5400, 300);
    txtKOM = textBox(*fraKEN, "txtKOM", 6600, 240, 5850);

    SSTab = new controls::SSTab(QStringLiteral("SSTab"), this);
    SSTab->Tabs(13);
    SSTab->TabsPerRow(7);
    SSTab->Move(0, 0, tabWidth, tabHeight);
    for (int k = 0; k < 13; ++k) {
        SSTab->TabCaption(k, QString::fromUtf8(tabCaptions[k]));
        // The tab's frame fills its page.
        QWidget* page = SSTab->page(k);
        auto* fill = new QVBoxLayout(page);
        const int margin = units::twipsToPixels(pageMargin);
        fill->setContentsMargins(margin, margin, margin, margin);
        fraREITER[static_cast<std::size_t>(k)] =
            frame(*page, "fraREITER", QString(), 0, 0, 0, 0, k);
        fill->addWidget(fraREITER[static_cast<std::size_t>(k)]);
    }
    connect(SSTab, &controls::SSTab::Click, this, [this] { SSTab_Click(); });
}

void mdiEINGABE::Form_Load() {
    // 1 and 2: one editor per grid, each set up in the order of the grids' tabs.
    editors_.clear();
    for (int k = 0; k < gridCount; ++k) {
        editors_.push_back(std::make_unique<grid::clsFLX>());
    }
    for (int k : gridSetupOrder) {
        setUpGrid(k);
    }
    // 3: the input table objects on the working copy, addressing the current data set.
    tables_.clear();
    for (const char* name : inputTables) {
        auto table = std::make_unique<data::clsDATEN>();
        table->ETABELLE(QString::fromLatin1(name));
        tables_.emplace(QString::fromLatin1(name), std::move(table));
    }
    // 4: the profiles that grid 14 offers.
    loadProfiles();
    // 5 and 6: each raises its click where it changes the value, as the user's choice would.
    SSTab->Tab(0);
    tab11.cboOPT->ListIndex(0);
    // 7: tab 0 in its final state.
    AKTUALISIEREN(0);
    FORMATIEREN(0);
    takeInputAsUnchanged();
}

int mdiEINGABE::currentTab() const {
    return SSTab->Tab();
}

grid::clsFLX& mdiEINGABE::FLX(int k) {
    return *editors_.at(static_cast<std::size_t>(k));
}

data::clsDATEN* mdiEINGABE::table(const QString& name) const {
    const auto found = tables_.find(name);
    return found != tables_.end() ? found->second.get() : nullptr;
}

void mdiEINGABE::AKTUALISIEREN(int TAB) {
    const OwnChanges own(*this);
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Aktualisieren")));
    switch (TAB) {
    case TabGeneral::number:
        tab0.AKTUALISIEREN(run);
        break;
    case TabProbabilistic::number:
        tab1.AKTUALISIEREN(run);
        break;
    case TabRandomVariables::number:
        tab2.AKTUALISIEREN(run, grids_, tab0, tab8);
        break;
    case TabLayers::number:
        tab3.AKTUALISIEREN(run, grids_);
        break;
    case TabSoil::number:
        tab4.AKTUALISIEREN(run, grids_);
        break;
    case TabHeightLines::number:
        tab5.AKTUALISIEREN(run, grids_);
        break;
    case TabGroundwaterNet::number:
        // Which of u and h follows the other: the column of the node grid edited last (none
        // before the load made the editors).
        tab6.AKTUALISIEREN(run, grids_, editors_.empty() ? 0 : FLX(flx::netNodes).ESNR(), tab0);
        break;
    case TabElements::number:
        tab7.AKTUALISIEREN(run, grids_);
        break;
    case TabLoads::number:
        tab9.AKTUALISIEREN(run, grids_);
        break;
    case TabPresets::number:
        tab10.AKTUALISIEREN(run, *tab1.txtANKL);
        break;
    case TabCircles::number:
        tab11.AKTUALISIEREN(run, grids_);
        break;
    case TabPrisms::number:
        tab12.AKTUALISIEREN(run, grids_);
        break;
    default:
        // The earthquake tab has no update.
        break;
    }
}

void mdiEINGABE::optionClick() {
    const int tab = currentTab();
    AKTUALISIEREN(tab);
    FORMATIEREN(tab);
}

void mdiEINGABE::SSTab_Click() {
    const int tab = currentTab();
    AKTUALISIEREN(tab);
    FORMATIEREN(tab);
}

void mdiEINGABE::watchTabSwitches() {
    auto* guard = new TabSwitchGuard(*this);
    SSTab->installEventFilter(guard);
    SSTab->tabBar()->installEventFilter(guard);
}

bool mdiEINGABE::commitOpenEditors() {
    for (int k = 0; k < gridCount && k < int(editors_.size()); ++k) {
        grid::clsFLX& editor = FLX(k);
        if (!editor.overlayOpen()) {
            continue;
        }
        editor.EINFUEGEN(0);
        if (QWidget* open = editor.openOverlayEditor()) {
            // Refused: the user corrects the value where it was typed.
            const int tab = gridSetting(k).tab;
            if (tab != currentTab()) {
                SSTab->Tab(tab);
            }
            open->setFocus();
            return false;
        }
    }
    return true;
}

bool mdiEINGABE::checkBeforeSave() {
    if (auto* box = qobject_cast<controls::TextBox*>(QApplication::focusWidget());
        box != nullptr && isAncestorOf(box) && box->isVisible() && !box->validate()) {
        // The message box may have taken the focus along: the user corrects the value here.
        box->setFocus();
        return false;
    }
    const int language = data::projectContext().SPRACHE();
    const auto refuse = [&](const NameMessage& message, controls::TextBox& box) {
        ui::prompts().MsgBox(message.text, message.style, message.title);
        box.SetFocus();
        return false;
    };
    if (const auto refusal = checkDataSetName(txtKEN->Text(), language)) {
        return refuse(*refusal, *txtKEN);
    }
    if (const auto refusal = checkDataSetComment(txtKOM->Text(), language)) {
        return refuse(*refusal, *txtKOM);
    }
    if (openedId_ && !openedNameIntact_ && txtKEN->Text() == openedName_) {
        return refuse(unreadableDataSetTexts(language), *txtKEN);
    }
    if (openedId_ && !openedCommentIntact_ && txtKOM->Text() == openedComment_) {
        return refuse(unreadableDataSetTexts(language), *txtKOM);
    }
    return numberBoxesHoldNumbers() && commitOpenEditors();
}

bool mdiEINGABE::numberBoxesHoldNumbers() {
    // A box the user left by a way that runs no check (a box without one, a switch to another
    // window or its message box) may still hold what was typed: the save would store its
    // default or fail on it.
    const int language = data::projectContext().SPRACHE();
    for (const NumberBox& number : numberBoxes()) {
        auto* box = findChild<controls::TextBox*>(QString::fromLatin1(number.control));
        const std::optional<FieldMessage> refusal =
            box != nullptr ? checkNumberText(box->Text(), language) : std::nullopt;
        if (!refusal) {
            continue;
        }
        if (number.tab != currentTab()) {
            SSTab->Tab(number.tab);
        }
        ui::prompts().MsgBox(refusal->text, refusal->style, QString::fromUtf8(number.title));
        box->setFocus();
        return false;
    }
    return true;
}

bool mdiEINGABE::hasUnsavedChanges() {
    if (trackChanges_ && !inputChanged_ && inputState() != unchangedInput_) {
        inputChanged_ = true;
    }
    return inputChanged_;
}

void mdiEINGABE::takeInputAsUnchanged() {
    unchangedInput_ = inputState();
    inputChanged_ = false;
    trackChanges_ = true;
}

std::optional<std::int32_t> mdiEINGABE::openedDataSet() const {
    if (openedId_ &&
        (txtKEN->Text() == openedName_ || !openedNameIntact_ || vb::Trim(openedName_).isEmpty())) {
        return openedId_;
    }
    return std::nullopt;
}

void mdiEINGABE::cboOPT_Click() {
    FORMATIEREN(TabCircles::number);
}

bool mdiEINGABE::PRUEFEN(QString& text, float minimum, float maximum, bool wholeNumber, bool date,
                         const QString& title) {
    const std::optional<FieldMessage> refusal =
        checkField(text, minimum, maximum, wholeNumber, date, data::projectContext().SPRACHE());
    if (refusal) {
        ui::prompts().MsgBox(refusal->text, refusal->style, title);
        return false;
    }
    return true;
}

void mdiEINGABE::connectChecks() {
    for (const FieldCheck& check : fieldChecks()) {
        auto* box = findChild<controls::TextBox*>(QString::fromLatin1(check.control));
        Q_ASSERT(box != nullptr);
        if (box == nullptr) {
            continue;
        }
        connect(box, &controls::TextBox::Validate, this, [this, box, &check](bool& cancel) {
            // A copy: the check trims its text, the box keeps what was typed.
            QString text = box->Text();
            cancel = !PRUEFEN(text, check.minimum, check.maximum, check.wholeNumber, false,
                              QString::fromUtf8(check.title));
        });
    }
    connect(txtKEN, &controls::TextBox::Validate, this, [this](bool& cancel) {
        if (const auto refusal =
                checkDataSetName(txtKEN->Text(), data::projectContext().SPRACHE())) {
            ui::prompts().MsgBox(refusal->text, refusal->style, refusal->title);
            cancel = true;
        }
    });
    connect(txtKOM, &controls::TextBox::Validate, this, [this](bool& cancel) {
        if (const auto refusal =
                checkDataSetComment(txtKOM->Text(), data::projectContext().SPRACHE())) {
            ui::prompts().MsgBox(refusal->text, refusal->style, refusal->title);
            cancel = true;
        }
    });
}

void mdiEINGABE::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    const bool minimized = sub != nullptr ? sub->isMinimized() : isMinimized();
    if (!minimized) {
        layOut();
    }
}

void mdiEINGABE::layOut() {
    const FormPositions p =
        formPositions(units::pixelsToTwips(width()), SSTab->Width(), fraKEN->Height());
    SSTab->Move(p.tabLeft, p.tabTop);
    fraKEN->Move(p.frameLeft, p.frameTop);
}

} // namespace input
