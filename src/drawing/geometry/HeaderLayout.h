#pragma once

#include "drawing/geometry/Lines.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace geometry {

// The layout of a report page's header and footer: texts only, placed inside the margins of the
// output (units of the output, mm), y downwards.

// The three fonts of the block: the heading (Arial 16 bold), the header's text (Arial 10) and
// the footer (Arial 7).
enum class HeaderFont { Heading, Text, Footer };

// How wide a text is and how high a line is in one of the fonts.
struct HeaderMeasure {
    std::function<double(const QString&, HeaderFont)> width;
    std::function<double(HeaderFont)> height;
};

struct HeaderInput {
    QString UEBERSCHRIFT;
    QString PROJEKT;
    QStringList names; // data sets shown on the page
    QString KOMMENTAR;
    int SEITE = 1;
    int SEITENANZAHL = 1;
    int FORTSETZUNG = 0; // a continuation sheet (2, 3, ...) of the page; 0 or 1: none
    bool EBOKFS = true;
    QString BEARBEITER;
    QString date; // DATUM as text
    QString time; // UHRZEIT as text
    QString PROGRAMMIERER;
    QString COPYRIGHT;
    double top = 0, bottom = 0, left = 0, right = 0; // margins
    double W = 0, H = 0;                             // the frame's width and height
    double d9 = 9;                                   // 9 mm in output units
};

// A text of the block: anchored at `anchor` by ARX (0 starts, 1 centred, 2 ends there) and ARY
// (0 top, 1 middle, 2 bottom), in one of the fonts. The list is in drawing order.
struct PlacedText {
    QString text;
    Point anchor;
    int ARX = 0;
    int ARY = 0;
    HeaderFont font = HeaderFont::Text;
    // The text holds the user's texts (data-set names, comment, project, editor), which are
    // drawn literally, never read as mark-up; the program's own texts may carry mark-up.
    bool literal = false;
};

// The names of the data sets joined by ", " as far as they fit into the available width: before
// each further name, when the joined text directly followed by that name and a comma is wider
// than `available`, ", ..." ends the list.
QString joinedNames(const QStringList& names, double available,
                    const std::function<double(const QString&)>& width);

// The block: the heading at the top-left margin; 9 mm below it "Datensatz" (one name) or
// "Datensätze" (more) and the joined names, the comment 1.5 lines below that when it is not
// empty; "Projekt " and the project ending at the right margin with its bottom on the heading's
// bottom, the page number "Seite n/m" (on a continuation sheet "Seite n/m (k)") ending fifteen
// blanks' width left of it; the footer's lines with their bottoms on the bottom margin and one
// line below it: "Bearbeiter: " at the left, date and time centred, "Programmentwicklung: " and
// the copyright at the right, the wider of the two ending at the right margin.
std::vector<PlacedText> headerLayout(const HeaderInput& in, const HeaderMeasure& measure);

} // namespace geometry
