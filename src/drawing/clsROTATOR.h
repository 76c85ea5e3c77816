#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace draw {
class DrawingSurface;
}

namespace drawing {

// The font record of a turned text, with the fields the rotator fills (the classic GDI layout).
struct LOGFONT {
    std::int32_t lfHeight = 0; // cell height in device pixels
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0; // tenths of a degree, counter-clockwise
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    std::array<unsigned char, 33> lfFaceName{}; // Windows-1252 bytes and a zero byte
};

// Writes a text turned by a whole number of degrees at the surface's current position, in the
// surface's font and foreground colour; the text turns about the top-left corner of its first
// character's cell. One object is made per text:
//
//     clsROTATOR r;
//     r.Device(surface);
//     r.setAngle(90);
//     r.Label(text);
//
// The cell height is the font size at the device's pixels per inch, cut to whole pixels and
// enlarged by 1.175 (96 dpi and 8 points give 12 pixels, 600 dpi 78), so turned texts come out
// slightly larger than horizontal ones, on the screen and on paper alike. The position is
// rounded to whole device pixels. Characters outside the Windows-1252 code page come out as
// "?". Failures are raised to the caller: no device (91), a font name of more than 32
// characters (9).
class clsROTATOR {
public:
    void Device(draw::DrawingSurface& surface);
    std::int16_t Angle() const { return angle_; }
    void setAngle(std::int16_t nAngle) { angle_ = nAngle; }
    void Label(const QString& sText);

    // The record as the last Label filled it.
    const LOGFONT& logFont() const { return font_; }

private:
    draw::DrawingSurface* device_ = nullptr;
    float scaleLeft_ = 0.0f;
    float scaleTop_ = 0.0f;
    float pixelsPerUnitX_ = 0.0f;
    float pixelsPerUnitY_ = 0.0f;
    std::int16_t angle_ = 0;
    LOGFONT font_;
};

} // namespace drawing
