#include "shell/DialogFit.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>

namespace shell {

namespace {

// Shows the whole text of an entry that the list shows shortened.
class ElidedEntryTips : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event != nullptr && view != nullptr && event->type() == QEvent::ToolTip &&
            !index.data(Qt::ToolTipRole).isValid()) {
            const QString text = index.data(Qt::DisplayRole).toString();
            if (sizeHint(option, index).width() > view->viewport()->width()) {
                QToolTip::showText(event->globalPos(), text, view);
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
};

} // namespace

int titleBarWidth(const QString& title) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Icon, minimise, maximise and close take about two lines of title text each.
    return metrics.horizontalAdvance(title) + 8 * metrics.height();
}

void growToChildren(QDialog& dialog, int margin) {
    QRect needed(QPoint(0, 0), dialog.size());
    for (const QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden()) {
            needed |= child->geometry().adjusted(0, 0, margin, margin);
        }
    }
    dialog.setFixedSize(needed.size());
}

int rowHeight(const QListWidget& list) {
    QListWidget probe;
    probe.setStyle(list.style());
    probe.setFont(list.font());
    probe.addItem(QStringLiteral("Äg"));
    return probe.sizeHintForRow(0);
}

int wholeRowsHeight(const QListWidget& list, int height) {
    const int frame = 2 * list.frameWidth();
    const int row = std::max(1, rowHeight(list));
    const int rows = std::max(1, (height - frame) / row);
    return rows * row + frame;
}

int listWidthFor(const QListWidget& list, const QString& text) {
    QListWidget probe;
    probe.setStyle(list.style());
    probe.setFont(list.font());
    probe.addItem(text);
    const int scrollBar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    return probe.sizeHintForColumn(0) + 2 * list.frameWidth() + scrollBar;
}

void elideLongEntries(QListWidget& list) {
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setTextElideMode(Qt::ElideMiddle);
    list.setItemDelegate(new ElidedEntryTips(&list));
}

} // namespace shell
