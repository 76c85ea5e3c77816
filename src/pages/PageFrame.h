#pragma once

#include "pages/Page.h"
#include "pages/TablePicture.h"
#include "platform/draw/ImageSurface.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Units.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace draw {
class PictureBox;
class PictureScrollBar;
class DrawingSurface;
} // namespace draw

namespace drawing {
class Drawing;
class PictureStore;
class clsGRAFIK;
class clsKOPFFUSS;
class clsTABELLE;
} // namespace drawing

namespace data {
class clsDATEN;
}

namespace pages {

class PageRegistry;

// The page protocol, once for every page: the window of one numbered A4 sheet with its picture
// boxes, drawn on the screen, printed, re-coloured and navigated as its row of the frame table
// says. A page derives from it, lays out its pictures in its constructor (addPicture), and
// implements its loading (load) and its picture routines.
//
// What the frame does for every page:
// - loading: the page's own loading, then the next page of the chain (Form_Load);
// - the picture routines' common start: the box cleared on screen, a new drawing object for the
//   target, kept for the screen (beginPicture);
// - the header and footer (KOPFFUSS), printing (DRUCKEN), the page options (KONTEXT), the CAD
//   export of the cross-section (SEITEA);
// - keys (Form_KeyDown), activation (panel 14), a click on the page (the page-options dialog),
//   the mouse on the cross-section (its option dialog, the cross-hair and the coordinate
//   read-out) and its scroll bars.
//
// Operations with a box of their own (loading, printing, SEITEA, the header and footer, each
// picture) show the standard box "VB-Fehler: "; OK goes on with the next step, Cancel leaves.
// Handlers without one (keys, mouse, click, activation) show the standard box titled with the
// page's title, so that nothing escapes into the window system.
class PageFrame : public QWidget, public Page {
public:
    PageFrame(PageKind kind, PageRegistry& registry);
    ~PageFrame() override;

    // ---- Page --------------------------------------------------------------------------------

    const FrameRow& frame() const override { return frame_; }
    QWidget* window() override { return this; }
    std::vector<int> pictures() const override;
    void BILD(int picture, std::int16_t OBJ = 0, float XDL = 0.0f, float YDO = 0.0f,
              ExportDocument* AutoCADDatei = nullptr) override;
    void DRUCKEN(PrintJob& job) override;
    void KONTEXT(bool HBOKF, bool HBOKFS, draw::VbColour FARBEMDI,
                 draw::VbColour FARBEPIC) override;
    void SEITEA(ExportDocument& DATEI, bool BOGR) override;
    void Form_KeyDown(int KeyCode, int Shift) override;

    // ---- The whole report ----------------------------------------------------------------------

    // The report printer's print, where no screen is looked at: the sheet as DRUCKEN prints it,
    // then, while a table picture printed only a part of its rows (those scrolled into view),
    // the sheet again with the rows after them, as the screen shows them when its bar is
    // scrolled on to them (a continuation sheet, numbered "(2)", "(3)", ... after the page
    // number of its header), until every table printed its last row. A table that printed its
    // last row shows its last rows again on the further sheets. The bars are put back and the
    // screen drawn as before at the end. Returns the sheets printed: 1 and the continuations;
    // 0 when the first sheet was cancelled. The print command of the window prints the rows in
    // view (DRUCKEN).
    int printEveryRow(PrintJob& job);
    // The continuation sheet being printed (2, 3, ...); 0 outside a continuation.
    int continuation() const { return continuation_; }

    // The rows of a table picture on paper: the first and the last row that its latest print
    // showed, of the `count` rows the table has; and whether paper shows the rows of the
    // screen's scroll bar itself (as many at a time as the latest print showed), or starts at
    // the first row the screen shows.
    struct PrintedRows {
        int first = 0;
        int last = -1;
        int count = 0;
        bool byBar = true;
    };
    // Nothing when the latest print showed every row of the picture, or the picture is no table
    // printed with the screen's scroll bar. A page whose print chooses the rows of a table
    // itself says so for that table.
    virtual std::optional<PrintedRows> printedRows(int number) const;

    // ---- Events ------------------------------------------------------------------------------

    // The page's loading: its own (load), and when that ran to its end the next page of the
    // chain. Called once, by the registry.
    void Form_Load();
    // The page became the active window: panel 14 as the page offers it.
    void Form_Activate();
    // A click on the page outside its pictures: the page-options dialog, preset from the page.
    void Form_Click();

    // ---- State -------------------------------------------------------------------------------

    PageRegistry& registry() { return registry_; }
    bool BOKF() const { return BOKF_; }
    bool BOKFS() const { return BOKFS_; }
    draw::VbColour pageColour() const { return pageColour_; }
    // The analysis type (E2.BTYP), the data set's name and comment, and whether the results are
    // fresh (A1.BONEU), as the page's loading read them.
    std::int16_t BTYP() const { return BTYP_; }
    const QString& KEN() const { return KEN_; }
    const QString& KOM() const { return KOM_; }
    bool BONEU() const { return BONEU_; }
    // True once the page's own loading ran to its end (header, pictures and chain drawn).
    bool loadedCompletely() const { return complete_; }

    // A picture box of the page with its place on the sheet in twips (as set, Singles) and the
    // offsets (mm) of the print.
    struct Picture {
        int number = 0;
        draw::PictureBox* box = nullptr;
        float Left = 0.0f, Top = 0.0f, Width = 0.0f, Height = 0.0f;
        float printXDL = 0.0f, printYDO = 0.0f;
        // The routine (OBJ, XDL, YDO, CAD document).
        std::function<void(std::int16_t, float, float, ExportDocument*)> routine;
        // The drawing object of the latest screen draw; of the latest print; of the latest
        // export.
        std::unique_ptr<drawing::clsGRAFIK> screen;
        std::unique_ptr<drawing::clsGRAFIK> printed;
        std::unique_ptr<drawing::Drawing> exported;
        // The table object of the latest screen draw; of the latest print.
        std::unique_ptr<drawing::clsTABELLE> table;
        std::unique_ptr<drawing::clsTABELLE> printedTable;
        // The picture's scroll bars (hscBILDn, vscBILDn), where it has them.
        std::unique_ptr<draw::PictureScrollBar> hsc;
        std::unique_ptr<draw::PictureScrollBar> vsc;
        // What moving the vertical bar runs (the picture drawn again on the screen).
        std::function<void()> scrolled;
        // The body rows of the table the latest screen draw and the latest print drew (all its
        // cells, shown or not; 0 without a body).
        int screenBodyRows = 0;
        int printedBodyRows = 0;
        // What a right click on the picture opens (its option dialog); nothing when empty.
        std::function<void()> rightClick;
    };
    const Picture* picture(int number) const;
    draw::PictureBox* pictureBox(int number) const;
    // The drawing object the picture was last drawn on the screen with; nullptr before.
    drawing::clsGRAFIK* drawingObject(int number) const;
    // The table object the picture was last drawn on the screen with; nullptr before.
    drawing::clsTABELLE* tableObject(int number) const;
    // The page's own surface: what is drawn on the page outside its pictures (the header and
    // footer).
    draw::ImageSurface& surface() { return surface_; }
    // The header and footer object of the latest drawing; nullptr before.
    drawing::clsKOPFFUSS* headerObject() const { return header_.get(); }
    // The picture box of the cross-section, whose mouse and right button the frame handles.
    draw::PictureBox* crossSection() const { return crossSection_; }
    // The coordinate read-out of the cross-section at a point of its box (pixels).
    QString readOut(QPointF pixels) const;

protected:
    // Adds a picture box: place and size in twips (Singles, as the page sets them), the
    // offsets of its print (mm), and its routine. Pictures print and redraw in the order added.
    Picture& addPicture(int number, float Left, float Top, float Width, float Height,
                        float printXDL, float printYDO,
                        std::function<void(std::int16_t, float, float, ExportDocument*)> routine);
    using Routine = std::function<void(std::int16_t, float, float, ExportDocument*)>;
    // A page's picture routine of three arguments (target, shift on paper) as the routine of
    // addPicture.
    template <class P> Routine routine(void (P::*member)(std::int16_t, float, float)) {
        P* page = static_cast<P*>(this);
        return [page, member](std::int16_t OBJ, float XDL, float YDO, ExportDocument*) {
            (page->*member)(OBJ, XDL, YDO);
        };
    }

    // Millimetres of the sheet as the twips a box is placed in (mm x 56.7, with 56.7 as a
    // Single), and the twips of a box as millimetres, shifted by `shift` mm.
    static float twips(float mm) { return mm * 56.7f; }
    static float mm(float twips, float shift = 0.0f) {
        return static_cast<float>(double(twips) / units::twipsPerMm + double(shift));
    }

    // Two table pictures one above the other, adjoining: 243 x 65 mm each from (13, 30) mm on
    // the sheet, printed 8 mm lower, each with its vertical scroll bar.
    void addStackedTables(int upper, int lower,
                          std::function<void(std::int16_t, float, float)> upperRoutine,
                          std::function<void(std::int16_t, float, float)> lowerRoutine);
    // The picture box addPicture made last is the cross-section: right button, cross-hair,
    // read-out and scroll bars.
    void makeCrossSection(int number);
    // Gives the picture its scroll bars: moving one draws the picture again on the screen,
    // under the hourglass where the frame table says so.
    void addScrollBars(int number, bool horizontal, bool vertical);
    // The same with a redraw of the page's own for a change of either bar (a table drawn again
    // from the cells it keeps), under the hourglass where the frame table says so.
    void addScrollBars(int number, bool horizontal, bool vertical, std::function<void()> redraw);
    // A scroll step of a table picture: the box cleared and the heading and body drawn again
    // from the kept cells on the screen's table object, which keeps its settings; nothing
    // before the picture was first drawn on the screen.
    void redrawTable(int number, const TableDescription& table, drawing::CellArray& heading,
                     drawing::CellArray& body);
    // A right click on the picture runs `open` (the picture's option dialog).
    void setRightClick(int number, std::function<void()> open);

    // The page's own loading: reads its data, draws the header and footer and its pictures.
    // Returns true when it ran to its end; false after a check message, a failed read or Cancel.
    virtual bool load() = 0;

    // The common start of a picture routine: on the screen (OBJ 0) the box is cleared; OBJ 0
    // and 1 make a new drawing object for the picture box or the printer sheet (placed where
    // the picture stands on the sheet, shifted by XDL, YDO mm) and keep it; OBJ 2 makes the CAD
    // drawing for the document (nothing without the CAD hook); any other value gives the
    // object of the latest screen draw. nullptr when there is nothing to draw on. A new
    // drawing object reads the picture's settings from `store` when one is given.
    drawing::Drawing* beginPicture(int number, std::int16_t OBJ, float XDL, float YDO,
                                   ExportDocument* document = nullptr,
                                   std::shared_ptr<drawing::PictureStore> store = {});
    // The settings the picture routines read and write: the registry's, or during an export the
    // store that gives the cross-section the scales 1.
    std::shared_ptr<drawing::PictureStore> settings() const;
    // The common start of a table picture: on the screen (OBJ 0) the box is cleared; OBJ 0 and
    // 1 make a new table object on the picture box or the printer sheet (placed where the
    // picture stands, shifted by XDL, YDO mm), with the picture's vertical scroll bar also on
    // paper (paper shows the rows the screen shows); any other value gives the object of the
    // latest screen draw. nullptr when there is nothing to draw on.
    drawing::clsTABELLE* beginTable(int number, std::int16_t OBJ, float XDL, float YDO);
    // A table picture: its common start (beginTable), then the table as `table` describes it
    // with the cells `cells` builds, every statement a step under the picture's error box
    // `title` (OK goes on, Cancel leaves). Cells that could not be read leave the picture empty.
    void tablePicture(int number, std::int16_t OBJ, float XDL, float YDO, const QString& title,
                      const TableDescription& table, const CellBuilder& cells);
    // A table picture that `draw` draws on the table object of its common start (stacked
    // blocks, or a note beside the table), every statement a step of the run it is given.
    using TableDrawing = std::function<void(ui::StepRunner&, drawing::clsTABELLE&)>;
    void tablePicture(int number, std::int16_t OBJ, float XDL, float YDO, const QString& title,
                      const TableDrawing& draw);

    // The header and footer on the page (OBJ 0) or the printer sheet (1).
    void KOPFFUSS(std::int16_t OBJ);
    // The end of a page's loading: the header and footer on the page, then each picture on the
    // screen, the progress bar set to its value after it; pending messages run after each.
    void drawLoadedPage(ui::StepRunner& run,
                        std::initializer_list<std::pair<int, float>> progressAfterPicture);
    // What a page writes into its header zone after the header and footer, on the surface they
    // were drawn on (the page's own, or the sheet); a step of KOPFFUSS. Nothing by default.
    virtual void headerAddition(std::int16_t OBJ, draw::DrawingSurface& target);
    // The printer sheet while the page prints; nullptr otherwise.
    draw::DrawingSurface* printSheet() const { return printer_; }
    // Reads the data set's ID, and its name and comment for the header, from E1 as steps of a
    // loading; a read that fails ends nothing.
    void readNames(data::clsDATEN& E1, ui::StepRunner& run, std::int32_t& ID);
    // The start of a page's loading: its table-access objects made as a step of `run` (none
    // after Cancel), then the data set's ID, name and comment read from their E1.
    template <class Tables>
    Tables* makeTables(ui::StepRunner& run, std::unique_ptr<Tables>& tables, std::int32_t& ID) {
        run.step([&] { tables = std::make_unique<Tables>(); });
        if (tables) {
            readNames(tables->E1, run, ID);
        }
        return tables.get();
    }

    // The data the header and the neighbours need, set by the page's loading.
    std::int16_t BTYP_ = 0;
    QString KEN_;
    QString KOM_;
    bool BONEU_ = false;

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Runs a handler that has no box of its own.
    void handle(const std::function<void()>& handler);

private:
    Picture* find(int number);
    // PageUp and PageDown: the neighbour when the frame table allows it.
    void showNeighbour(const Neighbour& neighbour);
    // The drawing object of output target 2, from the CAD hook.
    drawing::Drawing* beginExport(int number, ExportDocument* document);
    // The picture, its box cleared on the screen (OBJ 0); error 9 for a number the page lacks.
    Picture& start(int number, std::int16_t OBJ);
    // The sheet being printed; error 91 between sheets.
    draw::DrawingSurface& sheet() const;
    // A picture box event outside the cross-section: the right click of a picture.
    bool pictureEvent(QObject* watched, QEvent* event);
    // The picture's vertical bar moved on so that its next print starts at the row after
    // `printed` (or as near before it as the bar's steps allow, at least one step on), and the
    // picture drawn again on the screen; false when the bar cannot move on (none, hidden, at its
    // end).
    bool scrollOn(Picture& picture, const PrintedRows& printed);

    const FrameRow& frame_;
    PageRegistry& registry_;
    draw::ImageSurface surface_;
    std::vector<std::unique_ptr<Picture>> pictures_;
    draw::PictureBox* crossSection_ = nullptr;
    std::unique_ptr<drawing::clsKOPFFUSS> header_;
    draw::DrawingSurface* printer_ = nullptr; // the sheet being printed
    std::shared_ptr<drawing::PictureStore> exportSettings_;
    bool BOKF_ = true;
    bool BOKFS_ = true;
    bool BOGR_ = false;
    draw::VbColour pageColour_;
    bool complete_ = false;
    int continuation_ = 0;
};

} // namespace pages
