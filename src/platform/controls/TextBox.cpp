#include "platform/controls/TextBox.h"

#include "platform/controls/FocusValidation.h"
#include "platform/controls/KeyCodes.h"

#include <QApplication>
#include <QKeyEvent>

namespace controls {

namespace {

// Set while a refused focus change is taken back, so that the control the focus briefly went to
// does not validate in turn.
bool restoringFocus = false;

} // namespace

TextBox::TextBox(const QString& name, QWidget* parent) : VbControl<QLineEdit>(parent) {
    setObjectName(name);
    FocusValidation::install();
    connect(this, &QLineEdit::textChanged, this, [this] { emit Change(); });
}

void TextBox::Text(const QString& text) {
    setText(text);
}

int TextBox::SelStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TextBox::SelStart(int start) {
    if (start < 0) {
        vb::raise(vb::InvalidPropertyValue);
    }
    deselect();
    setCursorPosition(std::min(start, int(text().size())));
}

int TextBox::SelLength() const {
    return int(selectedText().size());
}

void TextBox::SelLength(int length) {
    if (length < 0) {
        vb::raise(vb::InvalidPropertyValue);
    }
    const int start = SelStart();
    setSelection(start, std::min(length, int(text().size()) - start));
}

void TextBox::Alignment(int code) {
    switch (code) {
    case 0:
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case 1:
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case 2:
        setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        break;
    default:
        vb::raise(vb::InvalidPropertyValue);
    }
    alignment_ = code;
}

bool TextBox::CausesValidation() const {
    return FocusValidation::causesValidation(this);
}

void TextBox::CausesValidation(bool on) {
    FocusValidation::setCausesValidation(this, on);
}

bool TextBox::validate() {
    if (validating_) {
        return true; // a handler that moves the focus itself (its message box) is not re-asked
    }
    validating_ = true;
    bool cancel = false;
    emit Validate(cancel);
    validating_ = false;
    return !cancel;
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    int keyCode = keyCodeOf(*event);
    if (keyCode != 0) {
        emit KeyDown(keyCode, shiftStateOf(event->modifiers()));
        if (keyCode == 0) {
            return;
        }
    }
    const int typed = keyAsciiOf(*event);
    if (typed == 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    int keyAscii = typed;
    emit KeyPress(keyAscii);
    if (keyAscii == 0) {
        return;
    }
    if (keyAscii != typed && keyAscii >= 32) {
        insert(QString(QChar(keyAscii)));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::keyReleaseEvent(QKeyEvent* event) {
    int keyCode = keyCodeOf(*event);
    if (keyCode != 0) {
        emit KeyUp(keyCode, shiftStateOf(event->modifiers()));
    }
    QLineEdit::keyReleaseEvent(event);
}

void TextBox::focusInEvent(QFocusEvent* event) {
    validatedForMove_ = false;
    QLineEdit::focusInEvent(event);
    if (!restoringFocus) {
        emit GotFocus();
    }
}

bool TextBox::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab: validate before the focus moves, so a refusal leaves it here.
    if (!restoringFocus && !validatedForMove_ && isVisible()) {
        if (!validate()) {
            return true;
        }
        validatedForMove_ = true;
    }
    return QLineEdit::focusNextPrevChild(next);
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    const bool validated = validatedForMove_;
    validatedForMove_ = false;
    QWidget* next = QApplication::focusWidget();
    const Qt::FocusReason reason = event->reason();
    // A focus change within the window by a click, Tab or SetFocus validates; the press and Tab
    // paths have done so before the focus moved. A box that is being hidden (its tab or frame
    // goes) cannot keep the focus and does not validate.
    const bool validates =
        !validated && !restoringFocus && isVisible() && next != nullptr && next != this &&
        next->window() == window() && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::PopupFocusReason && FocusValidation::causesValidation(next);
    if (validates && !validate()) {
        restoringFocus = true;
        setFocus(Qt::OtherFocusReason);
        restoringFocus = false;
        if (reason == Qt::MouseFocusReason) {
            FocusValidation::swallowPendingClick();
        }
        return;
    }
    QLineEdit::focusOutEvent(event);
    if (!restoringFocus) {
        emit LostFocus();
    }
}

} // namespace controls
