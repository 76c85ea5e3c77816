#pragma once

#include <QString>

namespace draw {

// A text as a window or message-box title shows it, whatever it was built from (a menu caption,
// a column heading with mark-up):
//   - a menu accelerator is removed ("&Open" gives "Open", "&&" gives "&");
//   - the mark-up is rendered to plain characters: Greek letters as Greek ("{g,1}g" gives γ), a
//     sub- or superscript run in Unicode's sub- or superscript characters when Unicode has one
//     for each of its characters ("r{t,3}max" gives rₘₐₓ), otherwise as plain characters
//     ("{g,1}g{t,2}cr" gives γcr), an overbar as a combining overline, a character code as its
//     character, the characters of an inline symbol as they are.
// A text whose mark-up cannot be cut into runs loses its tags and keeps the rest.
QString plainTitle(const QString& text);

} // namespace draw
