#pragma once

#include "platform/controls/VbControl.h"

#include <QString>
#include <QWidget>
#include <vector>

class QStackedWidget;

namespace controls {

class SSTab;

// The tab bar of an SSTab: the tabs in rows of TabsPerRow, all of one width, the first row at
// the top. A press on an enabled tab, and the arrow keys while the bar has the focus, ask the
// owner to switch.
class SSTabBar : public QWidget {
    Q_OBJECT

public:
    explicit SSTabBar(SSTab& owner);

    // The tab under a point of the bar; −1 for none.
    int tabAt(const QPoint& point) const;
    QRect tabRect(int tab) const;
    int rows() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int tabHeight() const;

    SSTab& owner_;
};

// A tab control: numbered tabs 0 to Tabs − 1, each with a page that holds the tab's controls,
// the tabs in as many rows as TabsPerRow asks for.
//
// Tab is the current tab; Click(PreviousTab) runs whenever it changes, by the user or in code,
// before the statement that changed it returns. TabEnabled switches only the tab itself: a
// disabled tab cannot be chosen by the user, but its page and every control on it keep their
// own state (a grid on a disabled tab stays enabled), and code may still make it current.
//
// A press on a tab takes no focus, so by itself it would not validate the focused text box; the
// control runs that box's Validate first (when its own CausesValidation is on) and stays on its
// tab when the box refuses. The keyboard's tab switches (Ctrl+Tab, Ctrl+Shift+Tab,
// Ctrl+PageUp/PageDown, the arrow keys on the tab bar) do the same.
class SSTab : public VbControl<QWidget> {
    Q_OBJECT

public:
    explicit SSTab(const QString& name = {}, QWidget* parent = nullptr);

    int Tab() const { return current_; }
    // 0 to Tabs − 1; other values raise 380.
    void Tab(int tab);
    int Tabs() const { return int(tabs_.size()); }
    // Adds tabs with empty pages (or removes the last ones) until there are `tabs`; at least 1,
    // otherwise 380.
    void Tabs(int tabs);
    int TabsPerRow() const { return tabsPerRow_; }
    // At least 1, otherwise 380.
    void TabsPerRow(int count);
    bool TabEnabled(int tab) const;
    // A tab outside 0 to Tabs − 1 raises 380.
    void TabEnabled(int tab, bool on);
    QString TabCaption(int tab) const;
    void TabCaption(int tab, const QString& caption);
    // The page of a tab, the parent of its controls.
    QWidget* page(int tab) const;
    SSTabBar* tabBar() const { return bar_; }

    bool CausesValidation() const;
    void CausesValidation(bool on);

    // Runs Validate of the text box of this window that has the focus; true when there is none
    // or it lets the focus go. The switches by the user call it before they change the tab.
    bool validateFocusedBox();
    // A switch by the user: to an enabled tab other than the current one, after the focused
    // box's Validate.
    void chooseTab(int tab);
    // The next enabled tab after (step 1) or before (step −1) the current one, round the end;
    // the current tab when there is no other.
    int neighbourTab(int step) const;

signals:
    void Click(int PreviousTab);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct TabEntry {
        QString caption;
        bool enabled = true;
    };

    void requireTab(int tab) const;
    void layOut();

    SSTabBar* bar_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    std::vector<TabEntry> tabs_;
    int current_ = 0;
    int tabsPerRow_ = 3;
};

} // namespace controls
