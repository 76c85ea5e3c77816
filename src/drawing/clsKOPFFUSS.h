#pragma once

#include "drawing/MarkupWriter.h"
#include "platform/draw/Colour.h"
#include "platform/vb/Variant.h"

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace draw {
class DrawingSurface;
}

namespace drawing {

// The header and footer of a report page: the heading, the project, the page number and the
// data sets with their comment at the top; the editor, date and time, the developer line and the
// copyright at the bottom. All texts, no lines; they may carry the text mark-up. A page makes one
// object per drawing:
//
//     clsKOPFFUSS k;
//     k.setAUSGABEOBJEKT(&page, frameSize);  // margins 15 mm, font Arial 8
//     k.setUEBERSCHRIFT(...); k.setPROJEKT(...); k.setKENNZEICHNUNG(names); ...
//     k.setRANDABSTAND(15); k.setRANDABSTAND(QStringLiteral("oben"), 10);
//     k.KOPFFUSSZEILE();
//
// The layout is geometry::headerLayout; the texts go through the mark-up writer with the
// header's kinds (no overbar, no raised Greek; on the printer a character code stands a little
// further right). The surfaces are scaled in millimetres, so margins are millimetres.
class clsKOPFFUSS {
public:
    clsKOPFFUSS();
    ~clsKOPFFUSS();
    clsKOPFFUSS(const clsKOPFFUSS&) = delete;
    clsKOPFFUSS& operator=(const clsKOPFFUSS&) = delete;

    // The output drawn on and the size of the frame whose right and bottom edges place the right
    // and bottom items (the main window's client area for a page on screen, the sheet on the
    // printer), in the output's units. Sets all four margins to 15 mm and the font to Arial 8.
    void setAUSGABEOBJEKT(draw::DrawingSurface* output, QSizeF frame);
    void setAUSGABEOBJEKT(draw::DrawingSurface* output, const draw::DrawingSurface& frame);

    const QString& UEBERSCHRIFT() const { return UEBERSCHRIFT_; }
    void setUEBERSCHRIFT(const QString& v) { UEBERSCHRIFT_ = v; }
    const QString& PROJEKT() const { return PROJEKT_; }
    void setPROJEKT(const QString& v) { PROJEKT_ = v; }
    std::int16_t SEITE() const { return SEITE_; }
    void setSEITE(std::int16_t v) { SEITE_ = v; }
    std::int16_t SEITENANZAHL() const { return SEITENANZAHL_; }
    void setSEITENANZAHL(std::int16_t v) { SEITENANZAHL_ = v; }
    // A continuation sheet of the page (2, 3, ...: the rows of its tables after those of the
    // sheet before), written after the page number as " (2)"; 0 or 1 for the page's own sheet.
    std::int16_t FORTSETZUNG() const { return FORTSETZUNG_; }
    void setFORTSETZUNG(std::int16_t v) { FORTSETZUNG_ = v; }
    vb::Variant EBOKFS() const { return vb::Variant(EBOKFS_); }
    void setEBOKFS(const vb::Variant& v);
    // The data sets shown: one value (a number as the locale writes it) or a list of names.
    const QStringList& KENNZEICHNUNG() const { return names_; }
    void setKENNZEICHNUNG(const vb::Variant& name);
    void setKENNZEICHNUNG(const QStringList& names) { names_ = names; }
    const QString& KOMMENTAR() const { return KOMMENTAR_; }
    void setKOMMENTAR(const QString& v) { KOMMENTAR_ = v; }
    const QString& BEARBEITER() const { return BEARBEITER_; }
    void setBEARBEITER(const QString& v) { BEARBEITER_ = v; }
    vb::Date DATUM() const { return DATUM_; }
    void setDATUM(vb::Date v) { DATUM_ = v; }
    vb::Date UHRZEIT() const { return UHRZEIT_; }
    void setUHRZEIT(vb::Date v) { UHRZEIT_ = v; }
    const QString& PROGRAMMIERER() const { return PROGRAMMIERER_; }
    void setPROGRAMMIERER(const QString& v) { PROGRAMMIERER_ = v; }
    const QString& COPYRIGHT() const { return COPYRIGHT_; }
    void setCOPYRIGHT(const QString& v) { COPYRIGHT_ = v; }

    // The margins in mm: LAGE "oben", "unten", "links" or "rechts" (exactly so written) sets
    // that one; any other LAGE, or none, sets all four.
    void setRANDABSTAND(float mm);
    void setRANDABSTAND(const QString& LAGE, float mm);
    // Top, bottom, left, right, in the output's units.
    const std::array<double, 4>& margins() const { return margins_; }

    // Draws header and footer. Failures show the box "Kopffuß-Zeile" ("VB-Fehler: "); OK goes
    // on with the next text, Cancel ends the call. Leaves the output's font at Arial 7.
    void KOPFFUSSZEILE();

private:
    draw::DrawingSurface& output() const; // raises 91 without one
    void fonts(std::int16_t size, bool bold);

    draw::DrawingSurface* output_ = nullptr;
    QSizeF frame_;
    QString UEBERSCHRIFT_;
    QString PROJEKT_ = QStringLiteral("TE0000.00");
    std::int16_t SEITE_ = 1;
    std::int16_t SEITENANZAHL_ = 1;
    std::int16_t FORTSETZUNG_ = 0;
    bool EBOKFS_ = true;
    QStringList names_{QString()};
    QString KOMMENTAR_, BEARBEITER_, PROGRAMMIERER_, COPYRIGHT_;
    vb::Date DATUM_, UHRZEIT_;
    std::array<double, 4> margins_{15.0, 15.0, 15.0, 15.0};
    FontSlots slots_;
};

} // namespace drawing
