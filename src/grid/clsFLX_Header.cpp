// The grid editor: fonts, the header picture and its headings with mark-up.
#include "grid/EditorBoxes.h"
#include "grid/GridRules.h"
#include "grid/clsFLX.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/controls/TextBox.h"
#include "platform/draw/PictureBox.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Units.h"

namespace grid {

namespace {

// Size used when SCHRIFTGROESSE is zero or negative.
constexpr int defaultFontSize = 11;

// Changes one property of the grid's font.
template <class F> void changeFont(controls::MSFlexGrid& grid, F&& change) {
    // The font is read as a value, changed and set back, so each change keeps the grid's other
    // font properties.
    QFont font = grid.Font();
    change(font);
    grid.Font(font);
}

} // namespace

// Each font property is set in its own step, and an empty SCHRIFTART gives Arial.
void clsFLX::SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART, std::int16_t SCHRIFTGROESSE, bool FETT,
                                  bool UNTERSTRICHEN, bool KURSIV, std::int32_t FARBE) {
    ui::StepRunner run(editorBox("Schrifteinstellungen", ui::PrefixForm::NoBlank));
    run.step([&] {
        const QString name = SCHRIFTART.isEmpty() ? QStringLiteral("Arial") : SCHRIFTART;
        changeFont(grid(), [&](QFont& f) { f.setFamily(name); });
    });
    run.step([&] {
        const int size = SCHRIFTGROESSE > 0 ? SCHRIFTGROESSE : defaultFontSize;
        changeFont(grid(), [&](QFont& f) { f.setPointSize(size); });
    });
    run.step([&] { changeFont(grid(), [&](QFont& f) { f.setBold(FETT); }); });
    run.step([&] { changeFont(grid(), [&](QFont& f) { f.setItalic(KURSIV); }); });
    run.step([&] { changeFont(grid(), [&](QFont& f) { f.setUnderline(UNTERSTRICHEN); }); });
    // Colours of 0 and below (black, and the system colours) give black.
    run.step([&] { grid().ForeColor(FARBE > 0 ? controls::OleColor(FARBE) : 0); });
    // The header row holds one heading line, or two with ELST2.
    run.step([&] {
        controls::MSFlexGrid& g = grid();
        // The header row gets the current cell's height as one line, doubled when a second heading
        // line exists.
        g.RowHeight(0, headings2_ ? 2 * g.CellHeight() : g.CellHeight());
    });
    // The overlay editors take the grid's font and colour, so text typed into them matches the
    // cells. A missing overlay is skipped.
    const auto applyTo = [&](QWidget* overlay) {
        run.step([&] {
            if (overlay != nullptr) {
                const controls::MSFlexGrid& g = grid();
                applyGridFont(*overlay, g.Font(), controls::toQColor(g.ForeColor(), g.palette()));
            }
        });
    };
    applyTo(textBox_);
    applyTo(comboBox_);
    // The mark-up slots are derived again from the new font, so headings drawn afterwards use it.
    run.step([&] { drawing::deriveMarkupSlots(slots_, markupFont(grid().Font())); });
}

// Needs both the picture and the first heading line. The picture keeps its position and takes the
// layout's size. It is then cleared and redrawn, and ELA runs with the column alignments.
void clsFLX::BESCHRIFTEN() {
    if (!picture_ || !headings1_) {
        return;
    }
    controls::MSFlexGrid& g = grid();
    const HeaderLayout layout = headerLayout(g.model(), g.Width());
    draw::PictureBox& picture = *picture_;
    picture.setTwipsGeometry(units::pixelsToTwips(picture.x()), units::pixelsToTwips(picture.y()),
                             layout.width, layout.height);
    picture.Cls();
    drawHeadings(picture.surface());
    ELA(Codes(alignments_));
}

// Each heading is drawn centred over its column: the first line at the top, and the second, if
// set, at half the layout height.
void clsFLX::drawHeadings(draw::DrawingSurface& target) {
    if (!headings1_) {
        return;
    }
    controls::MSFlexGrid& g = grid();
    const HeaderLayout layout = headerLayout(g.model(), g.Width());
    for (const HeaderLayout::Heading& h : layout.headings) {
        TEXT(target, h.centreX, 0, element(*headings1_, h.column));
        if (headings2_) {
            TEXT(target, h.centreX, layout.height / 2, element(*headings2_, h.column));
        }
    }
}

void clsFLX::TEXT(draw::DrawingSurface& target, double x, double y, const QString& text) {
    // Centred on x, top at y; the surface is scaled in millimetres, the picture in twips.
    drawing::writeAlignedText(target, slots_, drawing::MarkupStyle::gridHeading(), text,
                              units::twipsToMm(x), units::twipsToMm(y), 1, 0, editorBox("Text"));
}

} // namespace grid
