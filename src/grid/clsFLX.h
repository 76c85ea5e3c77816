#pragma once

#include "drawing/MarkupWriter.h"
#include "grid/ColumnLists.h"
#include "grid/Numbering.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/controls/TextBox.h"
#include "platform/draw/PictureBox.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace grid {

// The grid editor: turns one grid control into an editor for tabular input with typed columns.
// Cells are edited in an overlay text box or combo box laid over the current cell; the column
// headings, with mark-up, are drawn on a picture laid over the header row.
//
// The owning form places the grid, the two overlay controls and the header picture, sets the
// editor up once and then forwards the controls' events to it (forwardEditorEvents() in
// EditorEvents.h does the forwarding every form needs). Set-up order:
//
//     flx.EFLX(grid); flx.ETXT(textBox); flx.EPIC(picture); flx.ECBO(comboBox);
//     flx.ELSB({12.5, 12.5, 15});           // column count and widths: resets the lists below
//     flx.ELST1({"Nr.", "x", "{g,1}g"}); flx.ELST2({"", "[m]", "[kN/m{h,1}3]"});
//     flx.ELSTTT({...});
//     flx.ELSTYP({1, 0, 0});                 // after ELSB; resets the index start values
//     flx.ELFORMAT({"#0", "#0.00", "#0.00"}); flx.ELA({1, 2, 2});
//     flx.ELMIN({0, -1e6, 0}); flx.ELMAX({99, 1e6, 30});
//     flx.ELINDEXMIN(...); flx.ELINDEXMAX(...); // after ELSTYP, start values before end values
//     flx.ELCBO(c, {...});                   // for each pick-list column
//     flx.SCHRIFTEINSTELLUNGEN(QString(), 9); flx.BESCHRIFTEN();
//
// Every property write and every method with a handler of its own runs its statements as steps
// of a ui::StepRunner: a failing statement shows the standard box ("VB-Error: ", the number, the
// description; OK and Cancel) titled "MSFlexGrid / " and the operation's word; OK goes on with
// the next statement (in loops over columns, with the next column), Cancel leaves. NUMMERIEREN
// and BESCHRIFTEN have no handler: they raise vb::RuntimeError to their caller.
//
// The editor holds guarded references to the controls (they belong to the form) and to the
// coupled editor; a control that goes away counts as unset.
class clsFLX : public QObject {
public:
    clsFLX();
    ~clsFLX() override;
    clsFLX(const clsFLX&) = delete;
    clsFLX& operator=(const clsFLX&) = delete;

    // --- References -----------------------------------------------------------------------------

    controls::MSFlexGrid* EFLX() const { return grid_; }
    // Puts the editor into its working state: every current column 15 mm wide (through ELSB, so
    // all its defaults apply), one empty data row, EDET −1.
    void EFLX(controls::MSFlexGrid& grid);
    // The coupled editor, whose grid receives the same row insertions and removals. Reading it
    // while unset gives an empty editor without a grid, which row operations leave alone.
    clsFLX& EFLXK();
    // A coupling that would lead back to this editor is refused (error 5 in the "FLXK" box),
    // since every row operation follows the chain.
    void EFLXK(clsFLX& coupled);
    controls::TextBox* ETXT() const { return textBox_; }
    void ETXT(controls::TextBox& textBox);
    controls::ComboBox* ECBO() const { return comboBox_; }
    void ECBO(controls::ComboBox& comboBox);
    draw::PictureBox* EPIC() const { return picture_; }
    // Lays the picture over the header row: 28.35 twips right of and below the grid's corner.
    void EPIC(draw::PictureBox& picture);

    // --- Column settings ------------------------------------------------------------------------

    const Widths& ELSB() const { return widths_; }
    // Column count and widths in mm (twips = mm × 56.7, halves to even); resets headings, tool
    // tips, types, formats, alignments, limits and pick lists to their defaults, EBOH to true,
    // EDETE to "mm" and the font to the default. ELST2, ELSELEK, EDET and the index end values
    // stay.
    void ELSB(const Widths& widthsMm);
    const std::optional<Texts>& ELST1() const { return headings1_; }
    // Also written into the grid's row 0.
    void ELST1(const Texts& headings);
    // Nothing until set: a header row one line high.
    const std::optional<Texts>& ELST2() const { return headings2_; }
    void ELST2(const Texts& headings);
    void ELST2(std::nullopt_t) { headings2_.reset(); }
    const Texts& ELSTTT() const { return toolTips_; }
    void ELSTTT(const Texts& toolTips);
    const Codes& ELSTYP() const { return types_; }
    // Finds the index, date, time and elapsed-time columns, sets FixedCols to the number of index
    // levels, sets the start values to 0 and renumbers.
    void ELSTYP(const Codes& types);
    const std::optional<PickList>& ELCBO(int column) const;
    void ELCBO(int column, const PickList& entries);
    const Formats& ELFORMAT() const { return formats_; }
    void ELFORMAT(const Formats& formats);
    const Codes& ELA() const { return alignments_; }
    // 0 left, 1 centre, 2 right; any other code leaves the column's alignment as it is.
    void ELA(const Codes& alignments);
    const Limits& ELMIN() const { return lower_; }
    void ELMIN(const Limits& lower);
    const Limits& ELMAX() const { return upper_; }
    void ELMAX(const Limits& upper);
    const IndexSetting& ELINDEXMIN() const { return indexMin_; }
    // Start values of levels 1 to 3: nothing (0, 0, 0), a 16-bit integer (level 1), or a list
    // of two or three values; any other form keeps them. Renumbers in every case.
    void ELINDEXMIN(const IndexSetting& value);
    void ELINDEXMIN(std::int16_t value) { ELINDEXMIN(IndexSetting(vb::Variant(value))); }
    const IndexSetting& ELINDEXMAX() const { return indexMax_; }
    // End values of levels 2 and 3 and the row count they ask for: nothing (0, 0, one data
    // row), a 16-bit integer (level 2), or a list (levels 2 and 3); any other form keeps them.
    // Renumbers in every case.
    void ELINDEXMAX(const IndexSetting& value);
    void ELINDEXMAX(std::int16_t value) { ELINDEXMAX(IndexSetting(vb::Variant(value))); }
    const Texts& ELSELEK() const { return importKeys_; }
    void ELSELEK(const Texts& keys);
    // The text of the cell in row SPALTENR, column ZEILENR (the first argument is the row).
    QString EMATRIX(int SPALTENR, int ZEILENR);
    // Copies m[SPALTENR][ZEILENR] into that cell.
    void EMATRIX(int SPALTENR, int ZEILENR, const Matrix& m);
    bool EBOH() const { return appendOnEnter_; }
    void EBOH(bool on);
    std::int16_t EDET() const { return elapsedReference_; }
    void EDET(std::int16_t reference);
    const QString& EDETE() const { return elapsedUnit_; }
    void EDETE(const QString& unit);
    // The cell the overlay editor was last opened on.
    std::int16_t ESNR() const { return editCol_; }
    std::int16_t EZNR() const { return editRow_; }

    // --- Methods --------------------------------------------------------------------------------

    // Writes the running numbers of the index columns into every data row; raises.
    void NUMMERIEREN();
    // Font of the grid, its overlay editors and the mark-up: name ("" Arial), size (below 1:
    // 11), bold, underline, italic, colour (below 1: black); sizes the header row (two lines
    // with ELST2) and makes the mark-up font slots anew.
    void SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART = {}, std::int16_t SCHRIFTGROESSE = 0,
                              bool FETT = false, bool UNTERSTRICHEN = false, bool KURSIV = false,
                              std::int32_t FARBE = 0);
    // Renumbers, formats every cell by its column's format and fills the elapsed-time column.
    void AKTUALISIEREN();
    // Sizes the header picture and draws the headings of the columns in view; does nothing
    // without a picture or ELST1. Raises.
    void BESCHRIFTEN();
    // 0 opens the overlay editor with the cell's text, a printable character (above 32) opens it
    // with that character, 13 appends a row when Enter comes in the last cell and EBOH is on,
    // −1 copies the selection, −2 with the pointer's x (twips) switches fill mode on or off.
    void BEARBEITEN(int BOB = 0, float X = 0);
    // 0 and 13 commit the open overlay editor into its cell after the column's check, −1
    // pastes the clipboard into the selection, −2 fills the selection from the current cell.
    // A pasted value goes through the same check as a typed one: a refused cell keeps its
    // text, and one message names the first refused cell.
    void EINFUEGEN(int BOE = 0);
    void ZEILEEINFUEGEN();
    void ZEILEENTFERNEN();
    // The tool tip of the column at X (twips from the grid's left edge) on grid and picture.
    void TOOLTIP(float X, float Y);
    // Reads the measurement file DATEI into the grid by the preset named AKVK (ZAB_VE1 and
    // ZAB_VE2 of the defaults database), one cycle of the file per row, then finishes the
    // values (prefixes, suffixes, dates, times, decimal signs, factors), updates and
    // renumbers. True only when all of that ran to its end. False at once, with no message
    // and the file unread, for a switched-off grid, an unknown preset or one whose cycle size
    // ZL is below 1; false after the user cancelled at a message about a damaged or missing
    // cycle; false after any other failure, which shows the standard box titled
    // "MSFlexGrid / Importieren". The rows written before an end stay. Hourglass while it runs.
    bool IMPORTIEREN(const QString& AKVK, const QString& DATEI);
    // Thins out the rows between a first and a last row number (asked in input boxes, with the
    // reduced row count) to the rows whose number is a multiple of a step width, then updates
    // and renumbers. Cancel at a message about an invalid answer ends it with the grid
    // unchanged.
    void ZEILENFILTER();

    // --- Beyond the classic interface -----------------------------------------------------------

    // The headings as BESCHRIFTEN draws them, onto any surface (a recording in tests).
    void drawHeadings(draw::DrawingSurface& target);
    // The mark-up font slots that SCHRIFTEINSTELLUNGEN made.
    const drawing::FontSlots& fontSlots() const { return slots_; }
    // Whether a press in the fill corner started a fill.
    bool fillMode() const { return fillMode_; }
    // Whether an overlay editor is open: a value typed but not yet in its cell (also after its
    // check refused it on a commit).
    bool overlayOpen() const;
    // The overlay editor that is open, if any.
    QWidget* openOverlayEditor() const;

private:
    // The cell check with its message box; trims `value` in place.
    bool PRUEFEN(QString& value, float lower, float upper, bool wholeNumber, bool date,
                 const QString& titlePart);
    // Why a value typed or pasted into column c is refused: the message and the part of the
    // box's title that names the column; nothing when it passes. Trims `value` in place.
    struct CellFault {
        QString message;
        QString titlePart;
    };
    std::optional<CellFault> cellFault(int c, QString& value) const;
    void paste(const QString& text);
    void TEXT(draw::DrawingSurface& target, double x, double y, const QString& text);
    controls::MSFlexGrid& grid() const;
    bool coupledGridSet();
    void openOverlay(int BOB);
    void commitOverlay();
    void fill();
    bool reaches(const clsFLX* editor) const;

    QPointer<controls::MSFlexGrid> grid_;
    QPointer<controls::TextBox> textBox_;
    QPointer<controls::ComboBox> comboBox_;
    QPointer<draw::PictureBox> picture_;
    QPointer<clsFLX> coupled_;
    std::unique_ptr<clsFLX> emptyCoupled_;

    Widths widths_;
    std::optional<Texts> headings1_;
    std::optional<Texts> headings2_;
    Texts toolTips_;
    Codes types_;
    std::vector<std::optional<PickList>> pickLists_;
    Formats formats_;
    Codes alignments_;
    Limits lower_;
    Limits upper_;
    IndexSetting indexMin_;
    IndexSetting indexMax_;
    Texts importKeys_;
    bool appendOnEnter_ = false;
    std::int16_t elapsedReference_ = 0;
    QString elapsedUnit_;
    std::int16_t editCol_ = 0;
    std::int16_t editRow_ = 0;

    TypedColumns columns_;
    drawing::FontSlots slots_;
    bool fillMode_ = false;
};

} // namespace grid
