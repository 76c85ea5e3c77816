#pragma once

#include "platform/controls/VbControl.h"

#include <QTabBar>
#include <QTabWidget>

namespace controls {

class SSTab;

// The tab bar of an SSTab: a switch by the user (a press on another tab, the wheel, the arrow
// keys) first asks the owner whether the focused text box lets the focus go.
class SSTabBar : public QTabBar {
    Q_OBJECT

public:
    explicit SSTabBar(SSTab& owner);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    SSTab& owner_;
};

// A tab control: numbered tabs 0 to Tabs − 1, each with a page that holds the tab's controls.
//
// Tab is the current tab; Click(PreviousTab) runs whenever it changes, by the user or in code,
// before the statement that changed it returns. TabEnabled switches only the tab itself: a
// disabled tab cannot be chosen by the user, but its page and every control on it keep their
// own state (a grid on a disabled tab stays enabled), and code may still make it current.
// Disabling the current tab leaves it current.
//
// A press on a tab takes no focus, so by itself it would not validate the focused text box; the
// control runs that box's Validate first (when its own CausesValidation is on) and stays on its
// tab when the box refuses. The keyboard's tab switches (Ctrl+Tab, Ctrl+PageUp/PageDown, arrows
// on the tab bar) and the wheel do the same.
class SSTab : public VbControl<QTabWidget> {
    Q_OBJECT

public:
    explicit SSTab(const QString& name = {}, QWidget* parent = nullptr);

    int Tab() const { return currentIndex(); }
    // 0 to Tabs − 1; other values raise 380.
    void Tab(int tab);
    int Tabs() const { return count(); }
    // Adds tabs with empty pages (or removes the last ones) until there are `tabs`; at least 1,
    // otherwise 380.
    void Tabs(int tabs);
    bool TabEnabled(int tab) const;
    // A tab outside 0 to Tabs − 1 raises 380.
    void TabEnabled(int tab, bool on);
    QString TabCaption(int tab) const;
    void TabCaption(int tab, const QString& caption);
    // The page of a tab, the parent of its controls.
    QWidget* page(int tab) const;

    bool CausesValidation() const;
    void CausesValidation(bool on);

    // Runs Validate of the text box of this window that has the focus; true when there is none
    // or it lets the focus go. The switches by the user call it before they change the tab.
    bool validateFocusedBox();

signals:
    void Click(int PreviousTab);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void requireTab(int tab) const;

    int current_ = -1;
};

} // namespace controls
