#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace controls {

// A colour property as the forms set it: 0x00BBGGRR for a colour of its own (red in the low
// byte), or 0x800000nn for the desktop's system colour nn, which follows the colour scheme.
using OleColor = std::uint32_t;

inline constexpr OleColor vbScrollBars = 0x80000000;
inline constexpr OleColor vbMenuBar = 0x80000004;
inline constexpr OleColor vbWindowBackground = 0x80000005;
inline constexpr OleColor vbWindowText = 0x80000008;
inline constexpr OleColor vbApplicationWorkspace = 0x8000000C;
inline constexpr OleColor vbHighlight = 0x8000000D;
inline constexpr OleColor vbHighlightText = 0x8000000E;
inline constexpr OleColor vbButtonFace = 0x8000000F;
inline constexpr OleColor vbButtonShadow = 0x80000010;
inline constexpr OleColor vbGrayText = 0x80000011;
inline constexpr OleColor vbButtonText = 0x80000012;

// True for a colour of its own and for the system colours 0 to 24.
bool isValidOleColor(OleColor colour);

// The colour to paint with; system colours come from `palette`. An invalid value raises 380.
QColor toQColor(OleColor colour, const QPalette& palette);

} // namespace controls
