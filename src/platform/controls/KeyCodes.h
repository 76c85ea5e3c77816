#pragma once

#include <Qt>

class QKeyEvent;

namespace controls {

// Key and mouse codes as the controls' events deliver them.
//
// KeyDown/KeyUp carry a key code: letters 65-90 whatever the case, digits 48-57, the
// numeric keypad 96-111 (110 its decimal key), F1-F16 112-127, arrows 37-40, Enter 13, Esc 27,
// Backspace 8, Tab 9, Delete 46, ...; 0 for a key without a code.
// KeyPress carries the character typed (13 Enter, 8 Backspace, 27 Esc, 1-26 Ctrl+A to Ctrl+Z);
// 0 when the key types nothing.
// Shift states add up: 1 Shift, 2 Ctrl, 4 Alt. Mouse buttons: 1 left, 2 right, 4 middle.
inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;

inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;

int keyCodeOf(const QKeyEvent& event);
int keyAsciiOf(const QKeyEvent& event);
int shiftStateOf(Qt::KeyboardModifiers modifiers);
int buttonOf(Qt::MouseButton button);
int buttonsOf(Qt::MouseButtons buttons);

} // namespace controls
