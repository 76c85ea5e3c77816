#pragma once

#include "platform/controls/VbControl.h"

#include <QLineEdit>

namespace controls {

// A single-line text box.
//
// Validate is emulated on focus changes: before the focus moves from the box to another control
// of its window whose CausesValidation is true (a click, Tab, SetFocus), Validate runs; a handler
// that sets Cancel keeps the focus in the box, and the click that would have moved it does not
// reach its control. Switching to another window, a popup or a message box does not validate.
// Events are signals; connect them directly, since KeyPress, KeyDown and Validate hand out
// references that the handler may change.
class TextBox : public VbControl<QLineEdit> {
    Q_OBJECT

public:
    explicit TextBox(const QString& name = {}, QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void Text(const QString& text);
    // The selection: its start (the caret when nothing is selected) and its length, in
    // characters. Setting SelStart removes the selection; values beyond the text go to its end;
    // negative values raise 380.
    int SelStart() const;
    void SelStart(int start);
    int SelLength() const;
    void SelLength(int length);
    QString SelText() const { return selectedText(); }
    void SelText(const QString& text) { insert(text); }

    // 0 left, 1 right, 2 centre; other values raise 380.
    int Alignment() const { return alignment_; }
    void Alignment(int code);
    // 0 flat, 1 3-D: kept for the forms; the look follows the desktop.
    int Appearance() const { return appearance_; }
    void Appearance(int code) { appearance_ = code; }
    // 0 no border, 1 fixed single.
    int BorderStyle() const { return hasFrame() ? 1 : 0; }
    void BorderStyle(int code) { setFrame(code != 0); }

    bool CausesValidation() const;
    void CausesValidation(bool on);

    // Runs Validate; true when no handler cancelled. Forms call it before a command that must
    // not act on a refused value (a save by keyboard while the box has the focus).
    bool validate();

signals:
    void Change();
    void KeyDown(int& KeyCode, int Shift);
    void KeyUp(int& KeyCode, int Shift);
    // KeyAscii 0 swallows the key; another character types that character instead.
    void KeyPress(int& KeyAscii);
    void Validate(bool& Cancel);
    void GotFocus();
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class FocusValidation;

    int alignment_ = 0;
    int appearance_ = 1;
    bool validating_ = false;
    // Validate already ran (and passed) for the focus change under way.
    bool validatedForMove_ = false;
};

} // namespace controls
