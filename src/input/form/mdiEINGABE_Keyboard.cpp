// The keys of the input form: it sees every key stroke before the focused control.
#include "data/MainWindowCommands.h"
#include "data/ProjectContext.h"
#include "grid/clsFLX.h"
#include "input/form/mdiEINGABE.h"
#include "platform/controls/KeyCodes.h"
#include "platform/controls/TextBox.h"

#include <QApplication>
#include <QKeyEvent>

namespace input {

namespace {

constexpr int keypadDecimal = 110;
constexpr int keyC = 67;
constexpr int keyQ = 81;
constexpr int keyS = 83;
constexpr int keyV = 86;

} // namespace

// The form's key preview: a key press whose first receiver is the focused control of this form
// reaches the form first. Alt+Q is consumed by its command: a text box here types the letter of
// an Alt+letter press, a list chooses an entry by it and a grid opens its editor with it. The
// other commands leave their key to the control, which types nothing for a Ctrl+letter (a grid
// then updates its tab, after a paste too); the keypad's decimal key has its character replaced.
class mdiEINGABE::KeyPreview : public QObject {
public:
    explicit KeyPreview(mdiEINGABE& form) : QObject(&form), form_(form) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        auto* target = qobject_cast<QWidget*>(watched);
        // Once per key: on its way to the focused control, not again on the way up.
        if (target == nullptr || target != QApplication::focusWidget() ||
            !form_.isAncestorOf(target)) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        const int code = controls::keyCodeOf(*key);
        if (code == keypadDecimal) {
            return typeDecimalCharacter(*target, *key);
        }
        // Nothing of this object is used after the command: quitting may close the form.
        return form_.Form_KeyDown(code, controls::shiftStateOf(key->modifiers()));
    }

private:
    // The keypad's decimal key types the locale's decimal character into the focused control,
    // whatever the keyboard layout gives the key.
    static bool typeDecimalCharacter(QWidget& target, const QKeyEvent& key) {
        const QString decimal = data::projectContext().DEZIMALPUNKT();
        if (decimal.isEmpty()) {
            return false;
        }
        const int qtKey = decimal == QLatin1String(",")   ? Qt::Key_Comma
                          : decimal == QLatin1String(".") ? Qt::Key_Period
                                                          : Qt::Key_unknown;
        QKeyEvent typed(QEvent::KeyPress, qtKey, key.modifiers() & ~Qt::KeypadModifier, decimal,
                        key.isAutoRepeat());
        QCoreApplication::sendEvent(&target, &typed);
        return true;
    }

    mdiEINGABE& form_;
};

void mdiEINGABE::installKeyPreview() {
    keyPreview_ = new KeyPreview(*this);
}

bool mdiEINGABE::Form_KeyDown(int KeyCode, int Shift) {
    // Alt and Ctrl count whatever other modifiers are held.
    const bool alt = (Shift & controls::vbAltMask) != 0;
    const bool ctrl = (Shift & controls::vbCtrlMask) != 0;
    if (KeyCode == keyQ && alt) {
        data::mainWindowCommands().mnuBEENDEN_Click();
        return true;
    }
    if (KeyCode == keyC && ctrl) {
        // Copy and paste are the focused grid's; elsewhere the focused control's own.
        if (const int k = grids_.focusedGrid(); k >= 0) {
            FLX(k).BEARBEITEN(-1, 0);
        }
    } else if (KeyCode == keyS && ctrl) {
        saveByKeyboard();
    } else if (KeyCode == keyV && ctrl) {
        if (const int k = grids_.focusedGrid(); k >= 0) {
            FLX(k).EINFUEGEN(-1);
        }
    }
    return false;
}

void mdiEINGABE::saveByKeyboard() {
    // The box being edited has not been left: its check runs first, and a refused value keeps
    // the focus and saves nothing.
    if (auto* box = qobject_cast<controls::TextBox*>(QApplication::focusWidget());
        box != nullptr && isAncestorOf(box) && !box->validate()) {
        return;
    }
    data::mainWindowCommands().stbMAIN_PanelClick(8);
}

} // namespace input
