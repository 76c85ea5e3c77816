#pragma once

#include "platform/controls/VbControl.h"

#include <QCheckBox>

namespace controls {

// A check box whose Value is 0 (not ticked), 1 (ticked) or 2 (greyed: neither, set only in
// code). A click by the user ticks an unticked or greyed box and unticks a ticked one. Click
// runs whenever Value changes, by the user or in code.
class CheckBox : public VbControl<QCheckBox> {
    Q_OBJECT

public:
    explicit CheckBox(const QString& name = {}, QWidget* parent = nullptr);

    int Value() const;
    // 0, 1 or 2; other values raise 380.
    void Value(int value);
    QString Caption() const { return text(); }
    void Caption(const QString& caption) { setText(caption); }

signals:
    void Click();

protected:
    void nextCheckState() override;
};

} // namespace controls
