/*
 * Drives the shared life of an option dialog. begin() drops the last opening's window and checked
 * fields and takes the page and a store from the settings function; a subclass's open() builds the
 * window, connectButtons() and checkField() wire its buttons and numeric fields, and
 * keepLoadedTexts() records the texts the loading gave. OK runs the focused-field check, then
 * checkChangedFields() over the recorded fields in order. Only when both pass does it open a
 * settings batch and call the subclass's store(), which ends in finish(): redraw picture by
 * picture, then close.
 */
#include "dialogs/OptionDialog.h"

#include "dialogs/OptionCheck.h"
#include "drawing/PictureStore.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"

namespace dialogs {

OptionDialog::OptionDialog(std::function<std::shared_ptr<drawing::PictureStore>()> settings)
    : settings_(std::move(settings)) {}

// The store is captured once and the same pointer comes back at every opening, whereas the other
// constructor's function is asked again at each begin().
OptionDialog::OptionDialog(std::shared_ptr<drawing::PictureStore> store)
    : settings_([store = std::move(store)] { return store; }) {}

OptionDialog::~OptionDialog() = default;

// open() may return nullptr, and then nothing is shown; exec() blocks until OK or Abbrechen
// unloads the window.
void OptionDialog::show(pages::Page& page) {
    if (OptionWindow* window = open(&page)) {
        window->exec();
    }
}

void OptionDialog::begin(pages::Page* page) {
    // Deleting a null pointer does nothing, so the first opening needs no special case.
    delete currentWindow();
    checked_.clear();
    target_.set(page);
    // The settings function is asked at every opening, so a store that becomes available later
    // (once a project is open) is picked up.
    store_ = settings_();
}

void OptionDialog::connectButtons(OptionWindow& window) {
    QObject::connect(window.cmdOK, &controls::CommandButton::Click, &window,
                     [this] { cmdOK_Click(); });
    QObject::connect(window.cmdABBRECHEN, &controls::CommandButton::Click, &window,
                     [this] { cmdABBRECHEN_Click(); });
}

void OptionDialog::checkField(OptionWindow& window, controls::TextBox* box, float lower,
                              float upper, bool wholeNumber, const QString& title) {
    QObject::connect(box, &controls::TextBox::Validate, &window,
                     [box, lower, upper, wholeNumber, title](bool& cancel) {
                         // A copy: the check trims its text, the field keeps what was typed.
                         QString text = box->Text();
                         // A refusal sets cancel, which keeps the focus in the field.
                         cancel = !PRUEFEN(text, lower, upper, wholeNumber, false, title);
                     });
    // The loaded text stays empty until keepLoadedTexts() runs; OK checks the fields in the order
    // of these calls.
    checked_.push_back({box, {}});
}

void OptionDialog::keepLoadedTexts() {
    for (CheckedField& field : checked_) {
        if (field.box) {
            // The QPointer turns null once its control is destroyed, so the field of a deleted
            // window is skipped here and in the check.
            field.loaded = field.box->Text();
        }
    }
}

bool OptionDialog::checkChangedFields() {
    OptionWindow* window = currentWindow();
    const QWidget* focused = window->focusWidget();
    for (const CheckedField& field : checked_) {
        controls::TextBox* box = field.box;
        // Skipped: destroyed fields, the focused field (cmdOK_Click has already checked it), and
        // fields still holding their loaded text, such as a stored scale of 0 left untouched.
        if (box == nullptr || box == focused || box->Text() == field.loaded) {
            continue;
        }
        if (!box->validate()) {
            // Nothing holds the focus while the tab changes, so that hiding the focused control
            // does not hand the focus to a field not checked yet.
            if (QWidget* current = window->focusWidget()) {
                current->clearFocus();
            }
            controls::SSTab& tabs = *window->SSTab;
            // Switches to the tab page that contains the box, so setFocus reaches a visible
            // control. The current tab is kept when it already holds the box.
            for (int k = 0; k < tabs.Tabs(); ++k) {
                if (k != tabs.Tab() && tabs.page(k)->isAncestorOf(box)) {
                    tabs.Tab(k);
                }
            }
            box->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

void OptionDialog::cmdOK_Click() {
    OptionWindow* window = currentWindow();
    // The focused field is checked first, then the changed ones; any refusal returns with nothing
    // written and the window still open.
    if (window == nullptr || !window->checkFocusedBox() || !checkChangedFields()) {
        return;
    }
    // The settings row OK writes and the redraw that follows are committed together.
    drawing::SettingsBatch batch(store_);
    // store() ends in finish(), so the redraw and the closing happen while the batch is still
    // alive; the batch ends when this function returns.
    store();
}

void OptionDialog::cmdABBRECHEN_Click() {
    if (OptionWindow* window = currentWindow()) {
        window->unload();
    }
}

void OptionDialog::finish(ui::StepRunner& run, std::initializer_list<int> pictures) {
    // When a redraw step fails, false comes back and the window stays open.
    if (target_.redraw(run, pictures)) {
        cmdABBRECHEN_Click(); // everything is written: the window closes
    }
}

} // namespace dialogs
