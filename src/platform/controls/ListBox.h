#pragma once

#include "platform/controls/VbControl.h"

#include <QListWidget>

namespace controls {

// A list box with one selected entry at most. ListIndex is −1 when nothing is selected; Click
// runs whenever the selection changes, by the user or in code.
class ListBox : public VbControl<QListWidget> {
    Q_OBJECT

public:
    explicit ListBox(const QString& name = {}, QWidget* parent = nullptr);

    void AddItem(const QString& item, std::optional<int> index = {});
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    // The entry at `index`; the empty text for an index outside the list.
    QString List(int index) const;
    void List(int index, const QString& item);

    int ListIndex() const { return currentRow(); }
    // −1 to ListCount − 1; other values raise 380.
    void ListIndex(int index);
    // The selected entry; the empty text when nothing is selected.
    QString Text() const { return List(currentRow()); }

signals:
    void Click();
    void DblClick();
};

} // namespace controls
