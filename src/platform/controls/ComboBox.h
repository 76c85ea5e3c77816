#pragma once

#include "platform/controls/VbControl.h"

#include <QComboBox>

namespace controls {

// A combo box of style 0 (drop-down combo: an editable text with a list) or 2 (drop-down list:
// only the list's entries).
//
// ListIndex is the selected entry, −1 for none; with −1 a drop-down list shows nothing. For
// style 0 the text typed or set in code counts: ListIndex is −1 unless the text still is the
// selected entry. Click runs whenever the selected entry changes, by the user or in code
// (ListIndex, Text of a drop-down list), before the statement that changed it returns. AddItem
// never selects anything, and typing never adds an entry.
class ComboBox : public VbControl<QComboBox> {
    Q_OBJECT

public:
    // Style 1 (simple combo) behaves as style 0.
    explicit ComboBox(const QString& name = {}, QWidget* parent = nullptr, int style = 0);

    int Style() const { return style_; }

    // An entry at `index` (0 to ListCount), or at the end.
    void AddItem(const QString& item, std::optional<int> index = {});
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    // The entry at `index`; the empty text for an index outside the list.
    QString List(int index) const;
    void List(int index, const QString& item);

    int ListIndex() const;
    // −1 to ListCount − 1; other values raise 380.
    void ListIndex(int index);

    // Style 0: the text in the box. Style 2: the selected entry; setting it selects the entry of
    // that text (letter case aside), and a text that is no entry raises 383.
    QString Text() const { return currentText(); }
    void Text(const QString& text);
    int SelStart() const;
    void SelStart(int start);
    int SelLength() const;
    void SelLength(int length);

    int Appearance() const { return appearance_; }
    void Appearance(int code) { appearance_ = code; }

signals:
    void Click();
    void Change();
    void KeyDown(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int style_ = 0;
    int appearance_ = 1;
};

} // namespace controls
