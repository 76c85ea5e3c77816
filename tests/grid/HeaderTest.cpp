// Fonts of the grid and its overlays, the header picture and the headings with mark-up.
#include "EditorFixture.h"
#include "grid/GridRules.h"
#include "platform/controls/GridModel.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/RecordingSurface.h"
#include "support/Tolerances.h"

using namespace gridtest;

namespace {

// Fills only the name and size and leaves every other member of the font at its default, so a font
// built here equals a recorded run's font only when the run carries no other settings.
draw::Font font(const char* name, double size) {
    draw::Font f;
    f.name = QString::fromLatin1(name);
    f.size = size;
    return f;
}

// Each test gets a fresh editor, attached in the constructor, and one recording surface for all
// drawing, so a test can draw and then read back the recorded runs and lines.
class Headings : public EditorOnForm {
protected:
    Headings() { attach(); }

    // The headings drawn for one heading text in column 0 of a single-column grid.
    std::vector<draw::TextRun> headingRuns(const QString& heading) {
        // One entry in ELSB and one heading in ELST1 keep the grid to a single column, so every
        // run recorded afterwards belongs to column 0.
        flx.ELSB({30});
        flx.ELST1({heading});
        // Clearing first drops what earlier calls drew, so a test can call this twice and look
        // only at the second heading's runs.
        surface.clear();
        flx.drawHeadings(surface);
        return surface.all<draw::TextRun>();
    }
    // Where the text of column 0 is centred, in mm.
    static double centre0() { return (units::twipsPerMm + 30 * units::twipsPerMm / 2) / 56.7; }

    draw::RecordingSurface surface;
    // Taken when the fixture is built, before anything is drawn; tests compare against it to see
    // that a marked-up heading leaves the surface's font as it found it, and that an unknown tag
    // before any known one keeps this font.
    const draw::Font pictureFont = surface.font(); // measures the whole heading for centring
};

TEST_F(Headings, the_default_font_is_arial_eleven_in_black_for_grid_and_overlays) {
    // This first call sets another face, all three styles and colour 255, so the second call is
    // seen to reset them rather than merely leave the defaults in place.
    flx.SCHRIFTEINSTELLUNGEN(QStringLiteral("Times New Roman"), 9, true, true, true, 255);
    EXPECT_EQ(grid->ForeColor(), 255u);
    // An empty name, a negative size and colour -1 all fall back to Arial 11, plain and black.
    flx.SCHRIFTEINSTELLUNGEN(QString(), -3, false, false, false, -1);
    // The grid and both overlay editors must carry the same font.
    for (const QFont& f : {grid->Font(), textBox->font(), comboBox->font()}) {
        EXPECT_EQ(f.family(), "Arial");
        EXPECT_EQ(f.pointSize(), 11);
        EXPECT_FALSE(f.bold());
        EXPECT_FALSE(f.italic());
        EXPECT_FALSE(f.underline());
    }
    EXPECT_EQ(grid->ForeColor(), 0u);
    EXPECT_EQ(textBox->palette().color(QPalette::Text), QColor(Qt::black));

    // The mark-up slots follow the grid's font: Greek in Symbol, sub- and superscripts
    // 11 / 1.175 = 9.4 points, rounded.
    const drawing::FontSlots& markup = flx.fontSlots();
    // Slots 2 and 4 follow the grid's face and slots 3 and 5 use Symbol; slots below 2 are not
    // checked here.
    EXPECT_EQ(markup[2], font("Arial", 11));
    EXPECT_EQ(markup[3], font("Symbol", 11));
    EXPECT_EQ(markup[4], font("Arial", 9));
    EXPECT_EQ(markup[5], font("Symbol", 9));
}

TEST_F(Headings, the_header_row_is_two_lines_high_with_a_second_heading_line) {
    flx.SCHRIFTEINSTELLUNGEN(QString(), 9);
    // The height of one line at size 9 is the unit, and with a second heading line row 0 must be
    // exactly twice it.
    const int line = grid->CellHeight();
    EXPECT_EQ(grid->RowHeight(0), line);
    flx.ELST2({"[m]", "", "", "", ""});
    flx.SCHRIFTEINSTELLUNGEN(QString(), 9);
    EXPECT_EQ(grid->RowHeight(0), 2 * line);
    // Passing nullopt removes the second line, and the next SCHRIFTEINSTELLUNGEN call brings row 0
    // back to one line.
    flx.ELST2(std::nullopt);
    flx.SCHRIFTEINSTELLUNGEN(QString(), 9);
    EXPECT_EQ(grid->RowHeight(0), line);
    flx.ELST2({"[m]", "", "", "", ""});
    flx.SCHRIFTEINSTELLUNGEN(QString(), 9);

    // Only column 0 has a second-line entry and empty texts draw nothing, so three runs come in
    // this order: column 0's heading, its second line, then column 1's heading.
    flx.ELST1({"x", "y", "", "", ""});
    flx.drawHeadings(surface);
    const auto runs = surface.all<draw::TextRun>();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "x");
    EXPECT_DOUBLE_EQ(runs[0].topLeft.y(), 0);
    EXPECT_EQ(runs[1].text, "[m]");
    // Dividing by 56.7 turns the line's twips into mm; a 255-twip line, for example, puts the
    // second line about 4.5 mm down.
    EXPECT_NEAR(runs[1].topLeft.y(), line / 56.7, tolerance::layoutMm);
    EXPECT_EQ(runs[2].text, "y");
}

TEST_F(Headings, greek_letters_and_subscripts_take_their_own_fonts_and_offsets) {
    const auto runs = headingRuns("{g,1}a{t,1}g");
    ASSERT_EQ(runs.size(), 2u);
    // The start comes from centring the text without its tags, "ag", measured in the picture's own
    // font and not in the fonts the runs are drawn in.
    const double left = centre0() - draw::textWidth("ag", pictureFont) / 2;
    EXPECT_EQ(runs[0].text, "a"); // alpha in the Symbol face
    EXPECT_EQ(runs[0].font, font("Symbol", 11));
    EXPECT_NEAR(runs[0].topLeft.x(), left, tolerance::layoutMm);
    EXPECT_DOUBLE_EQ(runs[0].topLeft.y(), 0); // Greek is not raised in grid headings
    EXPECT_EQ(runs[1].text, "g");
    EXPECT_EQ(runs[1].font, font("Arial", 9));
    // The subscript starts where the alpha in the Symbol face ends.
    EXPECT_NEAR(runs[1].topLeft.x(), left + draw::textWidth("a", font("Symbol", 11)),
                tolerance::layoutMm);
    // A subscript is lowered by 0.35 of the small font's cell height, and the superscript below is
    // raised by 0.25 of it.
    EXPECT_NEAR(runs[1].topLeft.y(), 0.35 * draw::cellHeight(font("Arial", 9)),
                tolerance::layoutMm);
    EXPECT_EQ(surface.font(), pictureFont); // the picture's own font again

    const auto raised = headingRuns("m{h,1}2");
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_NEAR(raised[1].topLeft.y(), -0.25 * draw::cellHeight(font("Arial", 9)),
                tolerance::layoutMm);
}

TEST_F(Headings, an_overbar_is_as_wide_as_its_letter) {
    // The letter under an overbar is drawn as a plain run in the grid's font, with one line added
    // at the top edge that starts at the letter and is as long as the letter is wide.
    const auto runs = headingRuns("{q,1}B");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].font, font("Arial", 11));
    const auto bars = surface.all<draw::Line>();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_DOUBLE_EQ(bars[0].from.y(), 0);
    EXPECT_DOUBLE_EQ(bars[0].to.y(), 0);
    EXPECT_NEAR(bars[0].from.x(), runs[0].topLeft.x(), tolerance::layoutMm);
    EXPECT_NEAR(bars[0].to.x() - bars[0].from.x(), draw::textWidth("B", font("Arial", 11)),
                tolerance::layoutMm);
}

TEST_F(Headings, character_codes_unknown_kinds_and_tags_without_comma) {
    struct Case {
        const char* name;
        QString heading;
        QStringList texts;
        std::vector<draw::Font> fonts;
    };
    // Each case lists the runs' texts and fonts in order. With {c,176} the number is used as a
    // character code and takes no character after it, so "C" is a plain run. A tag without a
    // comma, as in {g1}, ends the heading there.
    const Case cases[] = {
        {"a code takes no following character",
         "{c,176}C",
         {"°", "C"},
         {font("Arial", 11), font("Arial", 11)}},
        {"a count past the end takes the rest",
         "x{t,5}ab",
         {"x", "ab"},
         {font("Arial", 11), font("Arial", 9)}},
        // Before it lies the empty plain run between the two tags.
        {"an unknown kind keeps the font before it",
         "{g,1}D{s,2}12",
         {"D", "12"},
         {font("Symbol", 11), font("Arial", 11)}},
        {"an unknown kind first keeps the picture's font", "{s,1}7", {"7"}, {pictureFont}},
        {"exponent notation is drawn as written", "1E+05", {"1E+05"}, {font("Arial", 11)}},
        {"nothing from a tag without comma on", "ab{g1}cd", {"ab"}, {font("Arial", 11)}},
    };
    // SCOPED_TRACE names the failing case, because all cases share one fixture and one surface.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto runs = headingRuns(c.heading);
        QStringList texts;
        std::vector<draw::Font> fonts;
        for (const draw::TextRun& r : runs) {
            texts << r.text;
            fonts.push_back(r.font);
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(fonts, c.fonts);
    }
    // An unknown kind is not shifted.
    const auto unknown = headingRuns("{g,1}D{s,2}12");
    ASSERT_EQ(unknown.size(), 2u);
    EXPECT_DOUBLE_EQ(unknown[1].topLeft.y(), 0);
    // The subscript's count of one ends after "2", and the empty plain run before {s,1} sets Arial
    // 11 again, so "3" is not drawn small.
    const auto afterSubscript = headingRuns("x{t,1}2{s,1}3");
    ASSERT_EQ(afterSubscript.size(), 3u);
    EXPECT_EQ(afterSubscript[2].font, font("Arial", 11));
    // The heading is centred on its width without the tags.
    const auto runs = headingRuns("x{t,1}A");
    ASSERT_FALSE(runs.empty());
    // centre0 places the middle of the 30 mm column half its width past a margin of twipsPerMm
    // twips, and the run starts half the tag-free width to the left of it.
    EXPECT_NEAR(runs[0].topLeft.x(), centre0() - draw::textWidth("xA", pictureFont) / 2,
                tolerance::layoutMm);
}

TEST_F(Headings, after_scrolling_right_the_headings_follow_the_columns_in_view) {
    ::grid::Texts headings;
    for (int c = 0; c < 12; ++c) {
        headings.push_back(QStringLiteral("c%1").arg(c));
    }
    flx.ELSB(::grid::Widths(12, 20));
    flx.ELST1(headings);
    ::grid::Codes types(12, 0);
    // Only column 0 gets type 1. After scrolling three columns to the right its heading still
    // comes first, while the headings of columns 1 and 2 drop out.
    types[0] = 1;
    flx.ELSTYP(types);
    grid->LeftCol(3);
    flx.drawHeadings(surface);
    QStringList texts;
    for (const draw::TextRun& r : surface.all<draw::TextRun>()) {
        texts << r.text;
    }
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts.mid(0, 3), QStringList({"c0", "c3", "c4"}));
    const double width = grid->ColWidth(0);
    const auto c3 = surface.all<draw::TextRun>()[1];
    // c3 sits in the slot right after column 0: the margin, then column 0's width, then half its
    // own width. With 20 mm columns of 1134 twips and a 56.7-twip margin this gives (56.7 + 1134 +
    // 567) / 56.7 = 31 mm, less half the width of the text.
    EXPECT_NEAR(c3.topLeft.x(),
                (units::twipsPerMm + width + width / 2) / 56.7 -
                    draw::textWidth("c3", pictureFont) / 2,
                tolerance::layoutMm);
}

TEST_F(Headings, beschriften_sizes_the_picture_over_the_header_row) {
    prompts->answer(ui::vbOK); // the empty editor has no grid
    ::grid::clsFLX bare;
    bare.EPIC(*picture);
    bare.BESCHRIFTEN(); // no ELST1: nothing

    flx.ELSB({10, 10, 10});
    flx.SCHRIFTEINSTELLUNGEN(QString(), 9);
    flx.BESCHRIFTEN();
    // The picture spans the three 10 mm columns, 3 × 567 twips, and is exactly as high as row 0.
    EXPECT_DOUBLE_EQ(picture->surface().widthTwips(), 3 * 567);
    EXPECT_DOUBLE_EQ(picture->surface().heightTwips(), grid->RowHeight(0));
    EXPECT_EQ(units::pixelsToTwips(picture->x()), 300 + 30); // 28.35 twips inside, on a pixel
}

TEST(HeaderLayout, the_picture_keeps_clear_of_the_border_or_the_vertical_scroll_bar) {
    controls::GridModel cells;
    cells.setCols(10);
    cells.setRows(3);
    for (int c = 0; c < 10; ++c) {
        cells.setColWidth(c, 1000);
    }
    cells.setViewport(6000, 2000);
    // The columns in view are wider than the grid.
    EXPECT_DOUBLE_EQ(grid::headerLayout(cells, 5500).width, 5500 - 56.7);
    cells.setRows(30); // rows beyond the view: a vertical scroll bar
    // Once 30 rows no longer fit in the view, 311.85 is taken off instead.
    EXPECT_DOUBLE_EQ(grid::headerLayout(cells, 5500).width, 5500 - 311.85);
    cells.setViewport(20000, 2000);
    const grid::HeaderLayout wide = grid::headerLayout(cells, 20000);
    // When the space exceeds the columns, the width is their sum, 10 × 1000, with nothing taken
    // off.
    EXPECT_DOUBLE_EQ(wide.width, 10000);
    ASSERT_EQ(wide.headings.size(), 10u);
    // Column 1's centre is 56.7 from the left, plus column 0's 1000, plus half of its own 1000.
    EXPECT_DOUBLE_EQ(wide.headings[1].centreX, 56.7 + 1000 + 500);
}

} // namespace
