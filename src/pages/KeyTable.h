#pragma once

// The keys of every page: navigation, closing, quitting and the status-bar commands. Key codes
// and the shift bits are the classic ones (bit 1 Shift, bit 2 Ctrl, bit 4 Alt).

class QKeyEvent;

namespace pages {

inline constexpr int shiftBit = 1;
inline constexpr int ctrlBit = 2;
inline constexpr int altBit = 4;

struct KeyAction {
    enum Kind {
        None,
        NextPage,     // PageUp (33), whatever bits are held
        PreviousPage, // PageDown (34)
        Panel,        // a status-bar command: Esc 15; Ctrl+A 14, C 12, P 11, S 10, W 13 (Ctrl
                      // with any other bits as well)
        Quit,         // Alt+Q, with any other bits as well
    };
    Kind kind = None;
    int panel = 0;
    bool operator==(const KeyAction&) const = default;
};

KeyAction keyAction(int KeyCode, int Shift);

// The classic key code and shift bits of a key event; the code 0 for a key no page handles.
struct VbKey {
    int KeyCode = 0;
    int Shift = 0;
};
VbKey vbKey(const QKeyEvent& event);

} // namespace pages
