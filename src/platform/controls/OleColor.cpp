#include "platform/controls/OleColor.h"

#include "platform/vb/Error.h"

#include <array>

namespace controls {

namespace {

constexpr OleColor systemFlag = 0x80000000;

// The palette role standing in for each system colour index of the desktop scheme.
constexpr std::array<QPalette::ColorRole, 25> systemRoles{
    QPalette::Button,          // 0 scroll bars
    QPalette::Dark,            // 1 desktop
    QPalette::Highlight,       // 2 active caption
    QPalette::Mid,             // 3 inactive caption
    QPalette::Window,          // 4 menu bar
    QPalette::Base,            // 5 window background
    QPalette::Shadow,          // 6 window frame
    QPalette::WindowText,      // 7 menu text
    QPalette::Text,            // 8 window text
    QPalette::HighlightedText, // 9 caption text
    QPalette::Window,          // 10 active border
    QPalette::Window,          // 11 inactive border
    QPalette::Mid,             // 12 application workspace
    QPalette::Highlight,       // 13 highlight
    QPalette::HighlightedText, // 14 highlighted text
    QPalette::Button,          // 15 button face
    QPalette::Dark,            // 16 button shadow
    QPalette::PlaceholderText, // 17 grey text
    QPalette::ButtonText,      // 18 button text
    QPalette::WindowText,      // 19 inactive caption text
    QPalette::Light,           // 20 button highlight
    QPalette::Shadow,          // 21 3-D dark shadow
    QPalette::Midlight,        // 22 3-D light
    QPalette::ToolTipText,     // 23 tool tip text
    QPalette::ToolTipBase,     // 24 tool tip background
};

} // namespace

bool isValidOleColor(OleColor colour) {
    if ((colour & systemFlag) != 0) {
        return (colour & ~systemFlag) < systemRoles.size();
    }
    return colour <= 0xFFFFFF;
}

QColor toQColor(OleColor colour, const QPalette& palette) {
    if (!isValidOleColor(colour)) {
        vb::raise(vb::InvalidPropertyValue);
    }
    if ((colour & systemFlag) != 0) {
        return palette.color(QPalette::Active, systemRoles[colour & ~systemFlag]);
    }
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

} // namespace controls
