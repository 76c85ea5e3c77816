#include "platform/controls/OptionButton.h"

#include "platform/controls/ControlErrors.h"

namespace controls {

OptionButton::OptionButton(const QString& name, QWidget* parent) : VbControl<QRadioButton>(parent) {
    setObjectName(name);
    setAutoExclusive(false); // exclusion is ours, so that a group can have none selected
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            emit Click();
        }
    });
}

void OptionButton::Value(bool selected) {
    if (!selected) {
        setChecked(false);
        return;
    }
    if (QWidget* container = parentWidget()) {
        const auto siblings =
            container->findChildren<OptionButton*>(QString(), Qt::FindDirectChildrenOnly);
        for (OptionButton* other : siblings) {
            if (other != this) {
                other->setChecked(false);
            }
        }
    }
    setChecked(true);
}

void OptionButton::nextCheckState() {
    if (!isChecked()) {
        Value(true);
    }
}

void OptionArray::add(int index, OptionButton* button) {
    button->Index(index);
    buttons_[index] = button;
    connect(button, &OptionButton::Click, this, [this, index] { emit Click(index); });
}

OptionButton& OptionArray::operator()(int index) const {
    const auto found = buttons_.find(index);
    if (found == buttons_.end() || found->second.isNull()) {
        raiseControlError(ControlArrayElementMissing);
    }
    return *found->second;
}

int OptionArray::selectedIndex() const {
    for (const auto& [index, button] : buttons_) {
        if (!button.isNull() && button->Value()) {
            return index;
        }
    }
    return -1;
}

} // namespace controls
