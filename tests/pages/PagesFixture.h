// Pages in a window of their own: a host with an MDI area that records what the pages ask of
// the main window; stand-in pages (support/StandInPages.h) for the kinds not under test.
#pragma once

#include "fixtures/CalculatedProject.h"
#include "pages/PageFrame.h"
#include "pages/PageHost.h"
#include "pages/PageRegistry.h"
#include "platform/db/Connection.h"
#include "platform/ui/EventPump.h"
#include "support/Printers.h"
#include "support/ScriptedPrompts.h"
#include "support/StandInPages.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace pagestest {

// The main window as the pages see it: an MDI area, the progress values, the panel commands,
// quitting and panel 14.
class WindowHost : public pages::PageHost {
public:
    WindowHost() {
        area = new QMdiArea(&window);
        window.setCentralWidget(area);
        window.resize(1200, 900);
        window.show();
    }
    QMdiArea* pageArea() override { return area; }
    QSize clientArea() const override { return area->viewport()->size(); }
    void setProgressVisible(bool visible) override { progressVisible = visible; }
    void setProgressValue(float percent) override { progress.push_back(percent); }
    void stbMAIN_PanelClick(int panel) override { panels.push_back(panel); }
    void mnuBEENDEN_Click() override { ++quits; }
    void setPanel14Visible(bool visible) override { panel14Visible = visible; }
    QWidget* activeChild() const override {
        QMdiSubWindow* sub = area->activeSubWindow();
        return sub != nullptr ? sub->widget() : nullptr;
    }

    QMainWindow window;
    QMdiArea* area = nullptr;
    bool progressVisible = false;
    std::vector<float> progress;
    std::vector<int> panels;
    int quits = 0;
    bool panel14Visible = false;
};

// Whether the page's window is shown.
inline bool shown(pages::PageFrame* page) {
    return page != nullptr && page->parentWidget() != nullptr && page->parentWidget()->isVisible();
}

// True when the image holds nothing but the colour.
inline bool blank(const QImage& image, QRgb colour = qRgb(255, 255, 255)) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF)) {
                return false;
            }
        }
    }
    return true;
}

// Pages loaded on the results of a calculated project: the pages under test real, every other
// page a stand-in that records its loading.
class CalculatedPages : public ::testing::Test {
protected:
    template <class PageType>
    PageType* load(pages::PageRegistry& pages, pages::PageKind kind,
                   std::initializer_list<pages::PageKind> real) {
        standInsExcept(pages, chain, real);
        return static_cast<PageType*>(pages.load(kind));
    }
    double scalar(const QString& sql) {
        const vb::Variant value = project.connection().scalar(sql);
        return value.isNull() ? 0.0 : value.toDouble();
    }
    // Statements separated by "; ".
    void execute(const QString& statements) {
        for (const QString& sql : statements.split(QStringLiteral("; "))) {
            project.connection().execute(sql);
        }
    }

    ScriptedPrompts prompts;
    fixtures::CalculatedProject project;
    pages::HeadlessHost host;
    pages::PageRegistry registry{host};
    std::vector<pages::PageKind> chain;
};

} // namespace pagestest
