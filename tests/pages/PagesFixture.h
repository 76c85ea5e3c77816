// Pages in a window of their own: a host with an MDI area that records what the pages ask of
// the main window; stand-in pages (support/StandInPages.h) for the kinds not under test.
#pragma once

#include "drawing/clsGRAFIK.h"
#include "fixtures/CalculatedProject.h"
#include "pages/PageFrame.h"
#include "pages/PageHost.h"
#include "pages/PageRegistry.h"
#include "pages/PrintJob.h"
#include "platform/db/Connection.h"
#include "platform/draw/PictureBox.h"
#include "platform/ui/EventPump.h"
#include "support/Printers.h"
#include "support/ScriptedPrompts.h"
#include "support/StandInPages.h"
#include "support/Tolerances.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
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
    QString mnuEINGABEGRAFIK_Tag() const override { return digitising; }
    void setMnuEINGABEGRAFIK_Tag(const QString& tag) override { digitising = tag; }

    QMainWindow window;
    QMdiArea* area = nullptr;
    bool progressVisible = false;
    std::vector<float> progress;
    std::vector<int> panels;
    int quits = 0;
    bool panel14Visible = false;
    QString digitising;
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

// The texts of a printed sheet, in the order they were drawn.
inline QStringList sheetTexts(const pages::PrintJob::Sheet& sheet) {
    QStringList out;
    for (const draw::Primitive& primitive : sheet.primitives) {
        if (const auto* run = std::get_if<draw::TextRun>(&primitive)) {
            out << run->text;
        }
    }
    return out;
}

// Prints the page to a printer that cannot start (a PDF file in a folder that does not exist):
// its box comes up and the sheet never reaches the document. The sheets the job holds.
inline std::size_t printToUnstartablePrinter(pages::PageFrame& page) {
    QTemporaryDir dir;
    draw::PrinterOptions unstartable;
    unstartable.outputFile = dir.filePath(QStringLiteral("none/page.pdf"));
    pages::PrintJob job(unstartable);
    page.DRUCKEN(job);
    job.finish();
    return job.sheets().size();
}

// Where a picture box stands on the sheet and where its picture lands on paper, mm.
struct PrintPlace {
    int picture;
    double left, top, width, height; // on the sheet
    double printLeft, printTop;      // on paper
};

// The boxes of a page that was printed stand where they should, their pictures were printed at
// their places, and the screen's drawing objects are the boxes' again.
inline void expectPrintPlaces(const pages::PageFrame& page,
                              std::initializer_list<PrintPlace> places) {
    for (const PrintPlace& b : places) {
        SCOPED_TRACE(b.picture);
        const auto* picture = page.picture(b.picture);
        ASSERT_NE(picture, nullptr);
        EXPECT_NEAR(picture->Left / 56.7, b.left, tolerance::pageMm);
        EXPECT_NEAR(picture->Top / 56.7, b.top, tolerance::pageMm);
        EXPECT_NEAR(picture->Width / 56.7, b.width, tolerance::pageMm);
        EXPECT_NEAR(picture->Height / 56.7, b.height, tolerance::pageMm);
        ASSERT_NE(picture->printed, nullptr);
        EXPECT_NEAR(picture->printed->EXDL(), b.printLeft, tolerance::pageMm);
        EXPECT_NEAR(picture->printed->EYDO(), b.printTop, tolerance::pageMm);
        EXPECT_NEAR(picture->printed->ELX(), b.width, tolerance::pageMm);
        EXPECT_NEAR(picture->printed->ELY(), b.height, tolerance::pageMm);
        ASSERT_NE(page.drawingObject(b.picture), nullptr);
        EXPECT_EQ(page.drawingObject(b.picture)->EOBJEKT(), &page.pictureBox(b.picture)->surface());
    }
}

// One page loaded on its own, with stand-ins around it, on a data set calculated and then
// changed by an SQL statement (a damaged column, another analysis type): the project, the
// registry and what the stand-ins loaded live as long as the object.
template <class PageType> struct PageOnChangedResults {
    PageOnChangedResults(const data::DataSet& set, const QString& change, pages::PageKind kind,
                         std::initializer_list<pages::PageKind> real) {
        project.addCalculated(set);
        project.connection().execute(change);
        standInsExcept(registry, loaded, real);
        page = static_cast<PageType*>(registry.load(kind));
    }
    fixtures::CalculatedProject project;
    pages::HeadlessHost host;
    pages::PageRegistry registry{host};
    std::vector<pages::PageKind> loaded;
    PageType* page = nullptr;
};

} // namespace pagestest
