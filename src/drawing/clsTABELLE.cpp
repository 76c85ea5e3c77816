// The ruled table: cells, properties, pen and font, titles, and the start common to its parts.
#include "drawing/clsTABELLE.h"

#include "drawing/PenSettings.h"
#include "drawing/geometry/Numbers.h"
#include "drawing/geometry/TableLayout.h"
#include "platform/draw/DrawingSurface.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

#include <algorithm>

namespace drawing {

// ---- Cells -----------------------------------------------------------------------------------

CellArray::CellArray(int columns, int rows)
    : columns_(std::max(columns, 0)), rows_(std::max(rows, 0)),
      values_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {}

std::size_t CellArray::index(int column, int row) const {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) {
        vb::raise(vb::SubscriptOutOfRange);
    }
    return static_cast<std::size_t>(column) * static_cast<std::size_t>(rows_) +
           static_cast<std::size_t>(row);
}

vb::Variant& CellArray::operator()(int column, int row) {
    return values_[index(column, row)];
}

const vb::Variant& CellArray::operator()(int column, int row) const {
    return values_[index(column, row)];
}

std::vector<vb::Variant> CellArray::column(int c) const {
    std::vector<vb::Variant> values;
    for (int r = 0; r < rows_; ++r) {
        values.push_back((*this)(c, r));
    }
    return values;
}

// ---- Properties and settings -----------------------------------------------------------------

clsTABELLE::clsTABELLE() = default;
clsTABELLE::~clsTABELLE() = default;

draw::DrawingSurface& clsTABELLE::surface() const {
    if (!surface_) {
        vb::raise(vb::ObjectNotSet);
    }
    return *surface_;
}

void clsTABELLE::setEOBJEKT(draw::DrawingSurface* surface) {
    surface_ = surface;
    if (surface) {
        // The surfaces are scaled in millimetres: pixels per unit are pixels per mm.
        pixelsPerUnit_ = static_cast<float>(surface->pixelsPerMmX());
        SCHRIFTEINSTELLUNGEN();
    }
}

void clsTABELLE::setELSB(List widths) {
    const std::size_t columns = widths.size();
    ELSB_ = std::move(widths);
    ELGIT_.assign(columns, 0.0);
    ELMW_.assign(columns, 0.0);
    ELGITLEER_.assign(std::max<std::size_t>(columns, 2) - 1, 0.0);
}

float clsTABELLE::LINIENEINSTELLUNGEN(std::int16_t LINIENART, float LINIENBREITE,
                                      draw::VbColour FARBE) {
    return applyPenSettings([this]() -> draw::DrawingSurface& { return surface(); },
                            ui::ErrorPrefix::English, ui::PrefixForm::Blank, pixelsPerUnit_,
                            LINIENART, LINIENBREITE, FARBE);
}

void clsTABELLE::SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART, std::int16_t SCHRIFTGROESSE,
                                      bool FETT, bool UNTERSTRICHEN, bool KURSIV,
                                      draw::VbColour FARBE) {
    applyFontSettings([this]() -> draw::DrawingSurface& { return surface(); },
                      ui::ErrorPrefix::English, ui::PrefixForm::NoBlank, slots_, SCHRIFTART,
                      SCHRIFTGROESSE, FETT, UNTERSTRICHEN, KURSIV, FARBE);
}

// ---- Texts -----------------------------------------------------------------------------------

QString textOf(const vb::Variant& v) {
    return v.isNull() || v.isEmpty() ? QString() : vb::CStr(v);
}

double clsTABELLE::left() const {
    return static_cast<double>(EXDL_) + ERL_;
}

double clsTABELLE::top() const {
    return static_cast<double>(EYDO_) + ERO_;
}

double clsTABELLE::pitch() const {
    return static_cast<double>(EZH_) * EZA_;
}

void clsTABELLE::write(const QString& text, double x, double y, int ARX, int ARY) {
    writeAlignedText(surface(), slots_, MarkupStyle::table(), text, x, y, ARX, ARY,
                     ui::ErrorPrefix::English, ui::PrefixForm::Standard);
}

void clsTABELLE::TITEL(const vb::Variant& TXT) {
    write(textOf(TXT), left(), top() - ERZ_ - 1.5, 0, 2);
}

void clsTABELLE::FUSSNOTE(const vb::Variant& TXT) {
    write(textOf(TXT), left() + 1.5, top() + headHeight_ + bodyHeight_ + footHeight_ + ERZ_ + 1.5,
          0, 0);
}

// ---- TABELLE ---------------------------------------------------------------------------------

void clsTABELLE::TABELLE(CellArray& X, std::int16_t POSITION) {
    if (!ELSB_) {
        ui::prompts().MsgBox(QStringLiteral("Angabe der Spaltenbreiten in Objekt ") +
                                 (surface_ ? surface_->name() : QString()) +
                                 QStringLiteral(" fehlt !"),
                             ui::vbExclamation, QStringLiteral("Tabelle"));
        return;
    }
    ui::StepRunner run(ui::ErrorBoxStyle::english(QStringLiteral("Tabelle")));
    // The number of columns and their edges.
    const auto started = run.value([&] {
        const int n = std::min(static_cast<int>(ELSB_->size()), X.columns());
        std::vector<double> x = geometry::columnEdges(left(), *ELSB_, n);
        width_ = x.back() - x.front();
        if (EZH_ <= 0.0f) {
            EZH_ = static_cast<float>(surface().textHeight());
        }
        return std::pair{n, std::move(x)};
    });
    if (!started) {
        return;
    }
    const auto& [n, x] = *started;
    switch (POSITION) {
    case 1:
        body(run, X, n, x);
        break;
    case 2:
        foot(run, X, n, x);
        break;
    default:
        head(run, X, n, x);
        break;
    }
}

} // namespace drawing
