#include "input/form/TabDefaults.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/TextBox.h"

namespace input {

void defaultUnlessNumber(controls::TextBox& box, const QString& fallback) {
    if (!holdsNumber(box.Text())) {
        box.Text(fallback);
    }
}

void selectUnlessSelected(controls::ComboBox& list, int index) {
    if (list.ListIndex() == -1) {
        list.ListIndex(index);
    }
}

} // namespace input
