/*
 * Translates a Qt key event into the integer key code and modifier bits of VbKey, then maps a code
 * and bit mask to a page action. vbKey handles only letters, Page Up, Page Down and Escape, and
 * keyAction checks the codes that need no Ctrl first.
 */
#include "pages/KeyTable.h"

#include <QKeyEvent>

namespace pages {

KeyAction keyAction(int KeyCode, int Shift) {
    const bool ctrl = (Shift & ctrlBit) != 0;
    switch (KeyCode) {
    case 33:
        return {KeyAction::NextPage};
    case 34:
        return {KeyAction::PreviousPage};
    case 27:
        return {KeyAction::Panel, 15};
    // 81 is Q in vbKey's numbering (65 + 16); Alt+Q quits, and Q without Alt returns no action
    // even with Ctrl, before the Ctrl check.
    case 81:
        return (Shift & altBit) != 0 ? KeyAction{KeyAction::Quit} : KeyAction{};
    default:
        break;
    }
    if (!ctrl) {
        return {};
    }
    switch (KeyCode) {
    case 65:
        return {KeyAction::Panel, 14};
    case 67:
        return {KeyAction::Panel, 12};
    case 80:
        return {KeyAction::Panel, 11};
    case 83:
        return {KeyAction::Panel, 10};
    case 87:
        return {KeyAction::Panel, 13};
    default:
        return {};
    }
}

VbKey vbKey(const QKeyEvent& event) {
    VbKey key;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    key.Shift = ((modifiers & Qt::ShiftModifier) ? shiftBit : 0) |
                ((modifiers & Qt::ControlModifier) ? ctrlBit : 0) |
                ((modifiers & Qt::AltModifier) ? altBit : 0);
    const int qtKey = event.key();
    // Letters keep alphabet order from 65, so Qt::Key_C gives 67; any other key keeps VbKey's
    // default KeyCode.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        key.KeyCode = 65 + (qtKey - Qt::Key_A);
    } else if (qtKey == Qt::Key_PageUp) {
        key.KeyCode = 33;
    } else if (qtKey == Qt::Key_PageDown) {
        key.KeyCode = 34;
    } else if (qtKey == Qt::Key_Escape) {
        key.KeyCode = 27;
    }
    return key;
}

} // namespace pages
