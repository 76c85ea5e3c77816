#pragma once

#include <QString>

namespace draw {

// A font as the drawing classes set it on a surface: the name the program asks for ("Arial",
// "Symbol", ...), the size in points and the style flags. Weight 400 is normal, 700 bold; bold
// and weight are kept apart as the classic font object keeps them, setBold() sets both.
struct Font {
    QString name = QStringLiteral("Arial");
    double size = 8.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int weight = 400;

    void setBold(bool on) {
        bold = on;
        weight = on ? 700 : 400;
    }
    bool operator==(const Font&) const = default;
};

} // namespace draw
