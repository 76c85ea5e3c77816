#include "platform/controls/ListBox.h"

namespace controls {

ListBox::ListBox(const QString& name, QWidget* parent) : VbControl<QListWidget>(parent) {
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this] { emit Click(); });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
}

void ListBox::AddItem(const QString& item, std::optional<int> index) {
    const int at = index.value_or(count());
    if (at < 0 || at > count()) {
        vb::raise(vb::InvalidProcedureCall);
    }
    insertItem(at, item);
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) {
        vb::raise(vb::InvalidProcedureCall);
    }
    delete takeItem(index);
}

void ListBox::Clear() {
    clear();
}

QString ListBox::List(int index) const {
    const QListWidgetItem* entry = index >= 0 ? item(index) : nullptr;
    return entry != nullptr ? entry->text() : QString();
}

void ListBox::List(int index, const QString& text) {
    QListWidgetItem* entry = index >= 0 ? item(index) : nullptr;
    if (entry == nullptr) {
        vb::raise(vb::InvalidPropertyArrayIndex);
    }
    entry->setText(text);
}

void ListBox::ListIndex(int index) {
    if (index < -1 || index >= count()) {
        vb::raise(vb::InvalidPropertyValue);
    }
    setCurrentRow(index);
}

} // namespace controls
