#pragma once

#include "platform/controls/VbControl.h"

#include <QPushButton>

namespace controls {

// A command button: Click runs when the user presses it (or code calls click()). Like every
// control that takes the focus, pressing it first validates the text box losing the focus, and
// a box that refuses keeps the click from the button.
class CommandButton : public VbControl<QPushButton> {
    Q_OBJECT

public:
    explicit CommandButton(const QString& name = {}, QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void Caption(const QString& caption) { setText(caption); }

signals:
    void Click();
};

} // namespace controls
