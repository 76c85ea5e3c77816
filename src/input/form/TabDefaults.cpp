/*
 * A box counts as blank when its trimmed text is empty, so "  " gets the fallback.
 */
#include "input/form/TabDefaults.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/TextBox.h"
#include "platform/vb/Conversions.h"

namespace input {

void defaultIfBlank(controls::TextBox& box, const QString& fallback) {
    if (vb::Trim(box.Text()).isEmpty()) {
        box.Text(fallback);
    }
}

void selectUnlessSelected(controls::ComboBox& list, int index) {
    // -1 means no entry is selected.
    if (list.ListIndex() == -1) {
        list.ListIndex(index);
    }
}

} // namespace input
