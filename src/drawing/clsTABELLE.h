#pragma once

#include "drawing/MarkupWriter.h"
#include "platform/draw/Colour.h"
#include "platform/vb/Variant.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace draw {
class DrawingSurface;
class ScrollBar;
} // namespace draw

namespace ui {
class StepRunner;
} // namespace ui

namespace drawing {

// A cell or title as the table writes it: Null and Empty as empty text, numbers in the
// locale's way.
QString textOf(const vb::Variant& v);

// The cells of a table part, indexed (column, row) from 0.
class CellArray {
public:
    CellArray() = default;
    CellArray(int columns, int rows);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // Raises run-time error 9 outside the array.
    vb::Variant& operator()(int column, int row);
    const vb::Variant& operator()(int column, int row) const;
    std::vector<vb::Variant> column(int c) const;

private:
    std::size_t index(int column, int row) const;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<vb::Variant> values_;
};

// A ruled table on a drawing surface (mm): a head with column titles whose cells may span
// columns, a body of value rows that scrolls on screen when it does not fit, and a foot that can
// show the body's column statistics, stacked and joined by double lines. A page makes one object
// per picture and target:
//
//     clsTABELLE t;
//     t.setEOBJEKT(&pictureBox.surface());
//     t.setEYBALKEN(&bar);                 // or none
//     t.setELSB({20, 25, 25});             // widths first: it re-creates the border lists
//     t.setELGIT({1, 2}); t.setELGITLEER({1, 0});
//     t.setELA({1, 3, 2}); t.setELFORMAT({"", "#0.000", "#0.0"});
//     t.LINIENEINSTELLUNGEN(); t.SCHRIFTEINSTELLUNGEN("", 9, true); t.TITEL(title);
//     t.SCHRIFTEINSTELLUNGEN(); t.TABELLE(head, 0); t.TABELLE(body, 1); t.TABELLE(foot, 2);
//
// and keeps it to draw head and body again when the user scrolls (EEZ is the first row shown).
// Texts go through the mark-up (no inline symbols); a column formatted "SYMBOL" shows point
// symbols. Failures inside TABELLE show the box "Tabelle" ("VB-Error: "): OK goes on, Cancel
// ends the call.
class clsTABELLE {
public:
    using List = std::vector<double>;

    clsTABELLE();
    ~clsTABELLE();
    clsTABELLE(const clsTABELLE&) = delete;
    clsTABELLE& operator=(const clsTABELLE&) = delete;

    // ---- Properties ------------------------------------------------------------------------

    // The surface (not owned). Setting it measures its pixels per unit and resets the font
    // (Arial 8, black).
    draw::DrawingSurface* EOBJEKT() const { return surface_; }
    void setEOBJEKT(draw::DrawingSurface* surface);
    // The scroll bar of the body on screen, or none (not owned).
    draw::ScrollBar* EYBALKEN() const { return bar_; }
    void setEYBALKEN(draw::ScrollBar* bar) { bar_ = bar; }

    float EXDL() const { return EXDL_; }
    void setEXDL(float v) { EXDL_ = v; }
    float EYDO() const { return EYDO_; }
    void setEYDO(float v) { EYDO_ = v; }
    float ERL() const { return ERL_; }
    void setERL(float v) { ERL_ = v; }
    float ERO() const { return ERO_; }
    void setERO(float v) { ERO_ = v; }
    float ERU() const { return ERU_; }
    void setERU(float v) { ERU_ = v; }
    float ERZ() const { return ERZ_; }
    void setERZ(float v) { ERZ_ = v; }
    float EZA() const { return EZA_; }
    void setEZA(float v) { EZA_ = v; }
    // Row height; 0 or less: the height of "X" in the current font, taken at the next TABELLE.
    float EZH() const { return EZH_; }
    void setEZH(float v) { EZH_ = v; }

    // Column widths; unset until given. Setting them re-creates ELGIT and ELMW (one entry per
    // column) and ELGITLEER (one per border, at least one), all 0.
    const std::optional<List>& ELSB() const { return ELSB_; }
    void setELSB(List widths);
    // Per border i (between columns i and i + 1): 0 no rule, 1 a rule, 2 a double rule.
    const List& ELGIT() const { return ELGIT_; }
    void setELGIT(List codes) { ELGIT_ = std::move(codes); }
    // Per border i: the number of leading head rows through which the head cells span it.
    const List& ELGITLEER() const { return ELGITLEER_; }
    void setELGITLEER(List counts) { ELGITLEER_ = std::move(counts); }
    // Per column: alignment in body and foot, 0 left, 1 centred, 2 right, 3 on the decimal
    // point; any other code shows nothing.
    const List& ELA() const { return ELA_; }
    void setELA(List codes) { ELA_ = std::move(codes); }
    // Per column: the format pattern of body and foot cells; empty: the value as text;
    // "SYMBOL": point symbols in the body.
    const std::vector<QString>& ELFORMAT() const { return ELFORMAT_; }
    void setELFORMAT(std::vector<QString> patterns) { ELFORMAT_ = std::move(patterns); }
    // Per column: 1 = the body computes the column's statistics and the foot shows them.
    const List& ELMW() const { return ELMW_; }
    void setELMW(List flags) { ELMW_ = std::move(flags); }

    // First and last body row drawn by the last body call.
    std::int16_t EEZ() const { return EEZ_; }
    void setEEZ(std::int16_t row) { EEZ_ = row; }
    std::int16_t ELZ() const { return ELZ_; }
    void setELZ(std::int16_t row) { ELZ_ = row; }
    // Head height plus body height of the last calls.
    float HOEHE() const { return static_cast<float>(headHeight_ + bodyHeight_); }

    // ---- Members ---------------------------------------------------------------------------

    // The pen of rules and frames: style, width in surface units (0 one pixel), colour (0
    // black). Returns the width in pixels, which the classic interface wrote back.
    float LINIENEINSTELLUNGEN(std::int16_t LINIENART = 0, float LINIENBREITE = 0.0f,
                              draw::VbColour FARBE = 0);
    // The font of titles and cells ("Arial" when empty, 8 points below 1, black for a colour of
    // 0 or less) and the derived mark-up fonts.
    void SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART = {}, std::int16_t SCHRIFTGROESSE = 0,
                              bool FETT = false, bool UNTERSTRICHEN = false, bool KURSIV = false,
                              draw::VbColour FARBE = 0);
    // Draws a part of the table from the cells X: POSITION 1 the body, 2 the foot, any other
    // value the head. The foot call writes the statistics into X's first three rows.
    void TABELLE(CellArray& X, std::int16_t POSITION = 0);
    // The title above the table's top frame, and the foot note below its last part.
    void TITEL(const vb::Variant& TXT);
    void FUSSNOTE(const vb::Variant& TXT);

    // ---- Read-outs ---------------------------------------------------------------------------

    double headHeight() const { return headHeight_; }
    double bodyHeight() const { return bodyHeight_; }
    double footHeight() const { return footHeight_; }
    double tableWidth() const { return width_; }
    // The statistics of the last body call (mean, deviation, variation per column; Empty for a
    // column without).
    const std::vector<vb::Variant>& means() const { return means_; }
    const std::vector<vb::Variant>& deviations() const { return deviations_; }
    const std::vector<vb::Variant>& variations() const { return variations_; }

private:
    draw::DrawingSurface& surface() const; // raises 91 without one

    // TABELLE's parts (clsTABELLE_Parts.cpp). x holds the column edges.
    void head(ui::StepRunner& run, const CellArray& X, int n, const std::vector<double>& x);
    void body(ui::StepRunner& run, const CellArray& X, int n, const std::vector<double>& x);
    void foot(ui::StepRunner& run, CellArray& X, int n, const std::vector<double>& x);
    void chooseBodyRows(int N);
    void frame(ui::StepRunner& run, double top, double height, int n, const std::vector<double>& x,
               bool head, int rows);
    // The cell (column, row) of X; its lookup is part of the cell's step.
    void cellText(ui::StepRunner& run, const CellArray& X, int column, int row,
                  const std::vector<double>& x, double b, bool body);
    void symbolCell(const vb::Variant& v, double cx, double cy);
    void write(const QString& text, double x, double y, int ARX, int ARY);
    double left() const;
    double top() const;
    double pitch() const;

    draw::DrawingSurface* surface_ = nullptr;
    draw::ScrollBar* bar_ = nullptr;
    float EXDL_ = 0.0f, EYDO_ = 0.0f;
    float ERL_ = 2.5f, ERO_ = 2.5f, ERU_ = 2.5f, ERZ_ = 1.5f;
    float EZA_ = 1.0f, EZH_ = 0.0f;
    std::optional<List> ELSB_;
    List ELGIT_, ELGITLEER_, ELA_, ELMW_;
    std::vector<QString> ELFORMAT_;
    std::int16_t EEZ_ = 0, ELZ_ = 0;

    double width_ = 0.0;
    double headHeight_ = 0.0, bodyHeight_ = 0.0, footHeight_ = 0.0;
    float pixelsPerUnit_ = 0.0f;
    FontSlots slots_;
    std::vector<vb::Variant> means_, deviations_, variations_;
};

} // namespace drawing
