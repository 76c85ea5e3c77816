#pragma once

#include "platform/controls/VbControl.h"

#include <QObject>
#include <QPointer>
#include <QRadioButton>
#include <map>

namespace controls {

// An option button. The option buttons of one container (the same parent widget) exclude each
// other: selecting one clears the others. Unlike Qt's radio buttons a group may have none
// selected: Value false clears a button in code. Click runs when a button becomes selected, by
// the user or in code; a click on the selected button changes nothing.
class OptionButton : public VbControl<QRadioButton> {
    Q_OBJECT

public:
    explicit OptionButton(const QString& name = {}, QWidget* parent = nullptr);

    bool Value() const { return isChecked(); }
    void Value(bool selected);
    QString Caption() const { return text(); }
    void Caption(const QString& caption) { setText(caption); }

signals:
    void Click();

protected:
    void nextCheckState() override;
};

// The option buttons of a control array (optZ1(0) ... optZ1(5)) by their Index, with one Click
// event that carries the index of the button selected.
class OptionArray : public QObject {
    Q_OBJECT

public:
    explicit OptionArray(QObject* parent = nullptr) : QObject(parent) {}

    // Makes `button` element `index` of the array (its Index property too).
    void add(int index, OptionButton* button);
    // Element `index`; one that does not exist raises 340.
    OptionButton& operator()(int index) const;
    int count() const { return int(buttons_.size()); }
    // The index of the selected button, −1 when none is selected.
    int selectedIndex() const;

signals:
    void Click(int Index);

private:
    std::map<int, QPointer<OptionButton>> buttons_;
};

} // namespace controls
