/*
 * Creates the input form's controls on a parent widget, each positioned in twips, given its
 * Latin-1 name and, where it has one, its array index before its caption. Labels, check boxes and
 * option buttons are sized to their caption through adjustSize and only then moved, while frames,
 * text boxes and combo boxes get an explicit size. Every control is made with new and parented to
 * the given widget. The measuring helpers (rightOf, textOffset) and flow work on controls already
 * placed and convert between pixels and twips through the units helpers.
 */
#include "input/form/FormBuilder.h"

#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Frame.h"
#include "platform/controls/Label.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/TextBox.h"
#include "platform/draw/Encoding.h"
#include "platform/vb/Units.h"

#include <QFontMetrics>

namespace input::build {

namespace {

// Subscripts are a fifth smaller and a third of a line lower.
constexpr double subscriptScale = 0.8;
// In twips, like every position here; subscript adds it to the top it is given.
constexpr double subscriptDrop = 75;

// adjustSize runs before Move so the control already has the width its current caption and font
// need when it is placed.
template <class Control> void fitWidth(Control& c, double left, double top) {
    c.adjustSize();
    c.Move(left, top);
}

} // namespace

controls::Frame* frame(QWidget& parent, const char* name, const QString& caption, double left,
                       double top, double width, double height, int index) {
    auto* f = new controls::Frame(QString::fromLatin1(name), &parent);
    f->Index(index);
    f->Caption(caption);
    f->Move(left, top, width, height);
    return f;
}

controls::Label* label(QWidget& parent, const char* name, const QString& caption, double left,
                       double top, int index) {
    auto* l = new controls::Label(QString::fromLatin1(name), &parent);
    l->Index(index);
    l->Caption(caption);
    fitWidth(*l, left, top);
    return l;
}

QString greek(const char* latin) {
    return draw::fromSymbolFont(QString::fromLatin1(latin));
}

controls::Label* symbol(QWidget& parent, const char* name, const char* latin, double left,
                        double top, int index) {
    return label(parent, name, greek(latin), left, top, index);
}

controls::Label* subscript(QWidget& parent, const char* name, const QString& caption, double left,
                           double top, int index) {
    auto* l = new controls::Label(QString::fromLatin1(name), &parent);
    l->Index(index);
    QFont font = l->font();
    // Scales the label's own font, so the subscript keeps its face and size ratio; a 10 pt font
    // becomes 8 pt.
    font.setPointSizeF(font.pointSizeF() * subscriptScale);
    l->setFont(font);
    // The caption is set after the smaller font so that fitWidth measures the text in that font
    // rather than in the full size.
    l->Caption(caption);
    fitWidth(*l, left, top + subscriptDrop);
    return l;
}

controls::TextBox* textBox(QWidget& parent, const char* name, double left, double top, double width,
                           const QString& text) {
    auto* t = new controls::TextBox(QString::fromLatin1(name), &parent);
    // Text boxes do not fit their text: they take the given width and the fixed boxHeight.
    t->Move(left, top, width, boxHeight);
    t->Text(text);
    return t;
}

controls::ComboBox* comboBox(QWidget& parent, const char* name, int style, const QStringList& items,
                             double left, double top, double width, int index) {
    auto* c = new controls::ComboBox(QString::fromLatin1(name), &parent, style);
    c->Index(index);
    for (const QString& item : items) {
        c->AddItem(item);
    }
    c->Move(left, top, width, boxHeight);
    return c;
}

controls::CheckBox* checkBox(QWidget& parent, const char* name, const QString& caption, double left,
                             double top) {
    auto* c = new controls::CheckBox(QString::fromLatin1(name), &parent);
    c->Caption(caption);
    fitWidth(*c, left, top);
    return c;
}

controls::OptionButton* option(controls::OptionArray& array, QWidget& parent, const char* name,
                               int index, const QString& caption, double left, double top) {
    auto* o = new controls::OptionButton(QString::fromLatin1(name), &parent);
    o->Caption(caption);
    // The button joins the option array at the given index before it is sized and placed.
    array.add(index, o);
    fitWidth(*o, left, top);
    return o;
}

double rightOf(const QWidget& control) {
    // The right edge comes from pixel geometry and is turned back into twips, the unit callers
    // place controls in.
    return units::pixelsToTwips(control.x() + control.width());
}

double textOffset(const controls::Label& label, int index) {
    const QFontMetrics metrics(label.font());
    // Adds the label's left contents margin so the offset counts from the label's edge rather than
    // from where its text starts; index 0 yields just the margin.
    return units::pixelsToTwips(metrics.horizontalAdvance(label.text().left(index)) +
                                label.contentsMargins().left());
}

double flow(double left, std::initializer_list<QWidget*> parts, double gap) {
    double x = left;
    for (QWidget* part : parts) {
        // Only x changes; each part keeps its current pixel y.
        part->move(units::twipsToPixels(x), part->y());
        // The next part starts gap twips after this one's right edge, measured after the move.
        x = rightOf(*part) + gap;
    }
    // Takes back the gap added after the last part; with no parts the result is left minus gap.
    return x - gap;
}

void toolTip(std::initializer_list<QWidget*> controls, const QString& text) {
    for (QWidget* c : controls) {
        c->setToolTip(text);
    }
}

} // namespace input::build
