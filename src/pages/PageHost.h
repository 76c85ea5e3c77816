#pragma once

#include "data/MainWindowCommands.h"

#include <QSize>
#include <QString>
#include <vector>

class QMdiArea;
class QWidget;

namespace pages {

// What the pages ask of the main window: the area they live in, the start page's progress bar,
// the status-bar commands and quitting (the main-window commands every window inside it may
// run), the visibility of the CAD command, and the active child window. The main window
// implements it; the report printer and the tests use a host without a window (HeadlessHost).
class PageHost : public data::MainWindowCommands {
public:
    virtual ~PageHost();

    // The MDI area whose child windows the pages are; nullptr: the pages are windows of their
    // own that nobody shows.
    virtual QMdiArea* pageArea() = 0;
    // The main window's inner area in screen pixels: the frame of the header and footer that a
    // page draws on the screen.
    virtual QSize clientArea() const = 0;

    // The start page's progress bar (percent).
    virtual void setProgressVisible(bool visible) = 0;
    virtual void setProgressValue(float percent) = 0;

    // stbMAIN_PanelClick (10 to 15 on the pages) and mnuBEENDEN_Click come from
    // data::MainWindowCommands: a panel's command as a click runs it while the pages are shown,
    // whether or not the panel itself is visible; Quit.
    // Panel 14 (the CAD export) is visible only while a page that offers it is active.
    virtual void setPanel14Visible(bool visible) = 0;
    // The widget of the active child window; nullptr when there is none.
    virtual QWidget* activeChild() const = 0;
    // The flag of the graphic digitising input, kept in the Tag of the input graphics menu item:
    // "DIGIT" while the digitising window is open, the empty text otherwise.
    virtual QString mnuEINGABEGRAFIK_Tag() const = 0;
    virtual void setMnuEINGABEGRAFIK_Tag(const QString& tag) = 0;
};

// A host without a window: the pages load, draw and print without being shown. It keeps what
// the pages asked of it, for the report printer's messages and for tests.
class HeadlessHost : public PageHost {
public:
    // The A4 landscape sheet at screen resolution unless told otherwise.
    explicit HeadlessHost(QSize clientArea = QSize(1123, 794)) : clientArea_(clientArea) {}

    QMdiArea* pageArea() override { return nullptr; }
    QSize clientArea() const override { return clientArea_; }
    void setProgressVisible(bool visible) override { progressVisible = visible; }
    void setProgressValue(float percent) override { progress.push_back(percent); }
    void stbMAIN_PanelClick(int panel) override { panels.push_back(panel); }
    void mnuBEENDEN_Click() override { ++quits; }
    void setPanel14Visible(bool visible) override { panel14Visible = visible; }
    QWidget* activeChild() const override { return active; }
    QString mnuEINGABEGRAFIK_Tag() const override { return digitising; }
    void setMnuEINGABEGRAFIK_Tag(const QString& tag) override { digitising = tag; }

    bool progressVisible = false;
    std::vector<float> progress; // every value set, in order
    std::vector<int> panels;     // the panel commands asked for, in order
    int quits = 0;
    bool panel14Visible = false;
    QWidget* active = nullptr;
    QString digitising;

private:
    QSize clientArea_;
};

} // namespace pages
