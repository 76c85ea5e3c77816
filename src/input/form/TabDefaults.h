#pragma once

#include "input/GridCells.h"

#include <QString>

namespace controls {
class ComboBox;
class TextBox;
} // namespace controls

namespace input {

// The defaults of the tab updates. A box receives its default only when its text is no number
// in the user's locale (an empty text and letters are none); a list only when nothing is
// selected. Options and check boxes are never changed by an update.
void defaultUnlessNumber(controls::TextBox& box, const QString& fallback);
void selectUnlessSelected(controls::ComboBox& list, int index);

} // namespace input
