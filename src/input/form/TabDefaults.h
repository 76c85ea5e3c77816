#pragma once

#include "input/GridCells.h"

#include <QString>

namespace controls {
class ComboBox;
class TextBox;
} // namespace controls

namespace input {

// The defaults of the tab updates. A box receives its default only when it is empty or blank:
// any other text stays as typed, so that a save refuses a text that is no number on its box
// instead of storing the default in its place. A list receives its default only when nothing
// is selected. Options and check boxes are never changed by an update.
void defaultIfBlank(controls::TextBox& box, const QString& fallback);
void selectUnlessSelected(controls::ComboBox& list, int index);

} // namespace input
