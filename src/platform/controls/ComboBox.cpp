#include "platform/controls/ComboBox.h"

#include "platform/controls/ControlErrors.h"
#include "platform/controls/KeyCodes.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace controls {

ComboBox::ComboBox(const QString& name, QWidget* parent, int style)
    : VbControl<QComboBox>(parent), style_(style == 2 ? 2 : 0) {
    setObjectName(name);
    if (style_ == 0) {
        setEditable(true);
        setInsertPolicy(QComboBox::NoInsert);
        setCompleter(nullptr);
        connect(this, &QComboBox::editTextChanged, this, [this] { emit Change(); });
    }
    setCurrentIndex(-1);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit Click(); });
}

void ComboBox::AddItem(const QString& item, std::optional<int> index) {
    const int at = index.value_or(count());
    if (at < 0 || at > count()) {
        vb::raise(vb::InvalidProcedureCall);
    }
    // Qt selects the first entry added to an empty box; the list keeps "nothing selected".
    const int selected = ListIndex();
    const QString text = currentText();
    {
        const QSignalBlocker blocker(this);
        insertItem(at, item);
        if (selected < 0) {
            setCurrentIndex(-1);
            if (style_ == 0) {
                setEditText(text);
            }
        }
    }
}

void ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) {
        vb::raise(vb::InvalidProcedureCall);
    }
    removeItem(index);
}

void ComboBox::Clear() {
    clear();
}

QString ComboBox::List(int index) const {
    return index >= 0 && index < count() ? itemText(index) : QString();
}

void ComboBox::List(int index, const QString& item) {
    if (index < 0 || index >= count()) {
        vb::raise(vb::InvalidPropertyArrayIndex);
    }
    setItemText(index, item);
}

int ComboBox::ListIndex() const {
    const int index = currentIndex();
    if (style_ == 0 && index >= 0 && itemText(index) != currentText()) {
        return -1;
    }
    return index;
}

void ComboBox::ListIndex(int index) {
    if (index < -1 || index >= count()) {
        vb::raise(vb::InvalidPropertyValue);
    }
    if (style_ == 0 && index == -1) {
        setEditText(QString());
    }
    setCurrentIndex(index);
    if (style_ == 0 && index >= 0) {
        setEditText(itemText(index)); // also after a text typed over the same entry
    }
}

void ComboBox::Text(const QString& text) {
    if (style_ == 0) {
        setEditText(text);
        return;
    }
    const int index = findText(text, Qt::MatchFixedString);
    if (index < 0) {
        raiseControlError(TextPropertyReadOnly);
    }
    setCurrentIndex(index);
}

int ComboBox::SelStart() const {
    const QLineEdit* edit = lineEdit();
    if (edit == nullptr) {
        return 0;
    }
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void ComboBox::SelStart(int start) {
    if (start < 0) {
        vb::raise(vb::InvalidPropertyValue);
    }
    if (QLineEdit* edit = lineEdit()) {
        edit->deselect();
        edit->setCursorPosition(std::min(start, int(edit->text().size())));
    }
}

int ComboBox::SelLength() const {
    const QLineEdit* edit = lineEdit();
    return edit != nullptr ? int(edit->selectedText().size()) : 0;
}

void ComboBox::SelLength(int length) {
    if (length < 0) {
        vb::raise(vb::InvalidPropertyValue);
    }
    if (QLineEdit* edit = lineEdit()) {
        const int start = SelStart();
        edit->setSelection(start, std::min(length, int(edit->text().size()) - start));
    }
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
    int keyCode = keyCodeOf(*event);
    if (keyCode != 0) {
        emit KeyDown(keyCode, shiftStateOf(event->modifiers()));
        if (keyCode == 0) {
            return;
        }
    }
    if (const int typed = keyAsciiOf(*event); typed != 0) {
        int keyAscii = typed;
        emit KeyPress(keyAscii);
        if (keyAscii == 0) {
            return;
        }
    }
    QComboBox::keyPressEvent(event);
}

} // namespace controls
