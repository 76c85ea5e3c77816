#pragma once

#include "platform/vb/Error.h"

#include <QString>
#include <limits>
#include <optional>
#include <vector>

namespace draw::markup {

// The text mark-up of pictures, tables, headers and grid headers. A tag "{kind,count}" governs
// the count characters after it: "g" Greek (Symbol font), "t" subscript, "h" superscript, "gt" and
// "gh" Greek sub- and superscripts, "q" overbar, "s" an inline point symbol; "c" stands for the
// single character whose Windows-1252 code is the count and covers nothing. Example:
// "{g,1}g{t,1}c" is a gamma with a subscript c.
//
// The segmenter cuts a text into runs exactly as the drawing renderer does, quirks included:
//   - characters between two tags are a plain run (possibly empty);
//   - after a tag with an empty kind ("{,2}") the characters up to the next "{" are dropped;
//   - a "{" with no "," anywhere after it ends the text: nothing from there on is drawn;
//   - a count larger than the rest of the text covers the rest; a count of 0 covers nothing.
// Counts are read as numbers of the user's locale and rounded half to even.

struct Run {
    bool tag = false; // false: plain text between tags
    QString kind;     // the tag's kind as written ("g", "t", "gt", "c", "s", ...); empty for plain
    QString text;     // the characters drawn; for "c" the one character of the code
    int count = 0;    // the tag's count
};

struct Segments {
    std::vector<Run> runs;
    // A malformed tag stops the cutting; the runs before it stand. Errors: 13 for a count that is
    // not a number, 6 for one beyond the integer range, 5 for a negative count, a character code
    // outside 0 to 255, a tag without "}" while a "," follows, and a "}" before the ",".
    std::optional<vb::Error> error;
    // Set when the runs reached the limit of characters before the end of the text: the number of
    // the text's characters read up to there. The rest is not read, so a malformed tag after it
    // is no error; segment(text.left(*cut)) gives the same runs (and after a tag an empty plain
    // run, which draws nothing).
    std::optional<qsizetype> cut;
};

// The runs hold at most `limit` characters (the characters a "c" tag stands for and those a tag
// covers included): where they reach it, the cutting stops, inside a run if need be. A text
// drawn on a line of the page is cut to what the line can show before it is measured.
Segments segment(const QString& text, qsizetype limit = std::numeric_limits<qsizetype>::max());

// The text as it is measured for alignment: every tag, from its "{" to the first "}" after it,
// is removed; from a "{" without a "}" after it the text stays as it is. The literal brace
// "{c,123}" (literalText) is measured as the brace it draws.
QString measuredText(const QString& text);

// A text of the user's (a name, a comment, a text typed into a grid) as mark-up that draws it
// literally: every "{" becomes the character-code tag of the brace, "{c,123}", so that nothing
// in it is read as a tag; all other characters draw as they are.
QString literalText(const QString& text);

// Whether a run is the brace that literalText wrote.
bool isLiteralBrace(const Run& run);

} // namespace draw::markup
