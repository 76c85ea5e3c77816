#include "platform/controls/SSTab.h"

#include "platform/controls/FocusValidation.h"
#include "platform/controls/TextBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <algorithm>

namespace controls {

namespace {

// The frame drawn around the pages, and the room on each side of a tab's caption, in pixels.
constexpr int paneBorder = 2;
constexpr int captionPadding = 10;

} // namespace

// --- The tab bar ---------------------------------------------------------------------------------

SSTabBar::SSTabBar(SSTab& owner) : QWidget(&owner), owner_(owner) {
    setFocusPolicy(Qt::TabFocus);
}

int SSTabBar::tabHeight() const {
    return fontMetrics().height() + 12;
}

int SSTabBar::rows() const {
    const int perRow = owner_.TabsPerRow();
    return std::max(1, (owner_.Tabs() + perRow - 1) / perRow);
}

QRect SSTabBar::tabRect(int tab) const {
    // Each row fills the bar; its tabs share the width in proportion to their captions, so that
    // a long caption reads whole beside short ones.
    const int perRow = owner_.TabsPerRow();
    const int row = tab / perRow;
    const int first = row * perRow;
    const int last = std::min(owner_.Tabs(), first + perRow) - 1;
    const auto natural = [this](int t) {
        return fontMetrics().horizontalAdvance(owner_.TabCaption(t)) + 2 * captionPadding;
    };
    long long total = 0;
    long long before = 0;
    for (int t = first; t <= last; ++t) {
        total += natural(t);
        if (t < tab) {
            before += natural(t);
        }
    }
    const int left = int(width() * before / std::max(1LL, total));
    const int right = int(width() * (before + natural(tab)) / std::max(1LL, total));
    return {left, row * tabHeight(), right - left, tabHeight()};
}

int SSTabBar::tabAt(const QPoint& point) const {
    for (int tab = 0; tab < owner_.Tabs(); ++tab) {
        if (tabRect(tab).contains(point)) {
            return tab;
        }
    }
    return -1;
}

QSize SSTabBar::sizeHint() const {
    return {owner_.TabsPerRow() * 80, rows() * tabHeight()};
}

void SSTabBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int perRow = owner_.TabsPerRow();
    for (int tab = 0; tab < owner_.Tabs(); ++tab) {
        QStyleOptionTab option;
        option.initFrom(this);
        option.rect = tabRect(tab);
        option.text = owner_.TabCaption(tab);
        option.shape = QTabBar::RoundedNorth;
        const int col = tab % perRow;
        const int inRow = std::min(perRow, owner_.Tabs() - (tab / perRow) * perRow);
        option.position = inRow == 1         ? QStyleOptionTab::OnlyOneTab
                          : col == 0         ? QStyleOptionTab::Beginning
                          : col == inRow - 1 ? QStyleOptionTab::End
                                             : QStyleOptionTab::Middle;
        if (!owner_.TabEnabled(tab)) {
            option.state &= ~QStyle::State_Enabled;
            option.palette.setCurrentColorGroup(QPalette::Disabled);
        }
        if (tab == owner_.Tab()) {
            option.state |= QStyle::State_Selected;
            if (hasFocus()) {
                option.state |= QStyle::State_HasFocus;
            }
        }
        style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);
    }
}

void SSTabBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        owner_.chooseTab(tabAt(event->position().toPoint()));
    }
    event->accept();
}

void SSTabBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        owner_.chooseTab(owner_.neighbourTab(-1));
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        owner_.chooseTab(owner_.neighbourTab(1));
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

// --- The tab control -----------------------------------------------------------------------------

SSTab::SSTab(const QString& name, QWidget* parent) : VbControl<QWidget>(parent) {
    setObjectName(name);
    bar_ = new SSTabBar(*this);
    pages_ = new QStackedWidget(this);
    FocusValidation::install();
    Tabs(1);
}

void SSTab::requireTab(int tab) const {
    if (tab < 0 || tab >= Tabs()) {
        vb::raise(vb::InvalidPropertyValue);
    }
}

void SSTab::Tab(int tab) {
    requireTab(tab);
    if (tab == current_) {
        return;
    }
    const int previous = current_;
    current_ = tab;
    pages_->setCurrentIndex(tab);
    bar_->update();
    emit Click(previous);
}

void SSTab::Tabs(int tabs) {
    if (tabs < 1) {
        vb::raise(vb::InvalidPropertyValue);
    }
    while (Tabs() < tabs) {
        tabs_.push_back({});
        pages_->addWidget(new QWidget);
    }
    while (Tabs() > tabs) {
        tabs_.pop_back();
        QWidget* last = pages_->widget(pages_->count() - 1);
        pages_->removeWidget(last);
        delete last;
    }
    if (current_ >= tabs) {
        Tab(tabs - 1);
    }
    layOut();
}

void SSTab::TabsPerRow(int count) {
    if (count < 1) {
        vb::raise(vb::InvalidPropertyValue);
    }
    tabsPerRow_ = count;
    layOut();
}

bool SSTab::TabEnabled(int tab) const {
    requireTab(tab);
    return tabs_[std::size_t(tab)].enabled;
}

void SSTab::TabEnabled(int tab, bool on) {
    requireTab(tab);
    tabs_[std::size_t(tab)].enabled = on;
    bar_->update();
}

QString SSTab::TabCaption(int tab) const {
    requireTab(tab);
    return tabs_[std::size_t(tab)].caption;
}

void SSTab::TabCaption(int tab, const QString& caption) {
    requireTab(tab);
    tabs_[std::size_t(tab)].caption = caption;
    bar_->update();
}

QWidget* SSTab::page(int tab) const {
    requireTab(tab);
    return pages_->widget(tab);
}

bool SSTab::CausesValidation() const {
    return FocusValidation::causesValidation(this);
}

void SSTab::CausesValidation(bool on) {
    FocusValidation::setCausesValidation(this, on);
}

bool SSTab::validateFocusedBox() {
    if (!CausesValidation()) {
        return true;
    }
    TextBox* box = FocusValidation::focusedBox(window());
    return box == nullptr || box->validate();
}

void SSTab::chooseTab(int tab) {
    if (tab < 0 || tab >= Tabs() || tab == current_ || !tabs_[std::size_t(tab)].enabled) {
        return;
    }
    if (validateFocusedBox()) {
        Tab(tab);
    }
}

int SSTab::neighbourTab(int step) const {
    const int n = Tabs();
    for (int i = 1; i < n; ++i) {
        const int tab = ((current_ + step * i) % n + n) % n;
        if (tabs_[std::size_t(tab)].enabled) {
            return tab;
        }
    }
    return current_;
}

void SSTab::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageUp and Ctrl+PageDown switch tabs from anywhere on the
    // pages, also while a text box has the focus.
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        switch (event->key()) {
        case Qt::Key_Tab:
        case Qt::Key_PageDown:
            chooseTab(neighbourTab(event->modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1));
            event->accept();
            return;
        case Qt::Key_Backtab:
        case Qt::Key_PageUp:
            chooseTab(neighbourTab(-1));
            event->accept();
            return;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}

void SSTab::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = pages_->geometry().adjusted(-paneBorder, -paneBorder, paneBorder, paneBorder);
    frame.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

void SSTab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void SSTab::layOut() {
    const int barHeight = bar_->sizeHint().height();
    bar_->setGeometry(0, 0, width(), barHeight);
    pages_->setGeometry(paneBorder, barHeight + paneBorder, std::max(0, width() - 2 * paneBorder),
                        std::max(0, height() - barHeight - 2 * paneBorder));
    bar_->update();
}

} // namespace controls
