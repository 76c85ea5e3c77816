#pragma once

// Making the controls of the input form in twips on their frame. Every control gets its name
// on the form (and its index in a control array where it has one); labels, check boxes and
// option buttons take the width of their caption.

#include <QString>
#include <QStringList>
#include <initializer_list>

class QWidget;

namespace controls {
class CheckBox;
class ComboBox;
class Frame;
class Label;
class OptionArray;
class OptionButton;
class TextBox;
} // namespace controls

namespace input::build {

inline constexpr double boxHeight = 315;
inline constexpr double labelHeight = 225;

controls::Frame* frame(QWidget& parent, const char* name, const QString& caption, double left,
                       double top, double width, double height, int index = -1);
controls::Label* label(QWidget& parent, const char* name, const QString& caption, double left,
                       double top, int index = -1);
// The Greek letters that the "Symbol" face shows for Latin ones ("g" gamma, "f" phi, "D" Delta).
QString greek(const char* latin);
// A label of a Greek letter.
controls::Label* symbol(QWidget& parent, const char* name, const char* latin, double left,
                        double top, int index = -1);
// A small label set lower, as the index of the text before it.
controls::Label* subscript(QWidget& parent, const char* name, const QString& caption, double left,
                           double top, int index = -1);
controls::TextBox* textBox(QWidget& parent, const char* name, double left, double top, double width,
                           const QString& text = {});
controls::ComboBox* comboBox(QWidget& parent, const char* name, int style, const QStringList& items,
                             double left, double top, double width, int index = -1);
controls::CheckBox* checkBox(QWidget& parent, const char* name, const QString& caption, double left,
                             double top);
controls::OptionButton* option(controls::OptionArray& array, QWidget& parent, const char* name,
                               int index, const QString& caption, double left, double top);

// The left edge (twips) just right of a control.
double rightOf(const QWidget& control);
// The twips from a label's left edge to the position before its character `index`.
double textOffset(const controls::Label& label, int index);
// Places the controls one after the other from `left`, `gap` twips apart, each keeping its own
// top; returns the right edge of the last.
double flow(double left, std::initializer_list<QWidget*> parts, double gap = 0);
void toolTip(std::initializer_list<QWidget*> controls, const QString& text);

} // namespace input::build
