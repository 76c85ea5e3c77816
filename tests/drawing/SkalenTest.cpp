// The drawing object's set-up and SKALEN: window, automatic bounds, scales, scroll bars, axes,
// shift captions and stored texts.
#include "CandidateLists.h"
#include "GrafikFixture.h"
#include "drawing/Palette.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/ScrollBar.h"
#include "platform/vb/NumberLocale.h"
#include "support/Tolerances.h"

#include <cmath>
#include <limits>
#include <utility>

using namespace grafiktest;
using drawing::G0Column;

namespace {

// The x axis takes the lists of the cross-section.
void useCrossSectionLists(drawing::clsGRAFIK& g) {
    // The four lists are moved into their setters, so `lists` is spent afterwards. setELXGIT comes
    // last and, as the set-up test shows, it also overwrites the label list with the grid list.
    geometry::CandidateLists lists = crossSectionLists();
    g.setELXMIN(std::move(lists.bounds));
    g.setELXDIFF(std::move(lists.lengths));
    g.setELXIT(std::move(lists.ticks));
    g.setELXGIT(std::move(lists.grid));
}

// Collects the text of each recorded TextRun in the order it was drawn, so tests can compare
// labels and captions as one list.
std::vector<QString> texts(const draw::RecordingSurface& s) {
    std::vector<QString> result;
    for (const auto& run : s.all<draw::TextRun>()) {
        result.push_back(run.text);
    }
    return result;
}

// Size and colour default to 0. Fields not given here keep the StoredText defaults, so font name,
// bold and alignment stay unset unless a test fills them in.
drawing::StoredText storedText(float x, float y, const char* text, std::int16_t size = 0,
                               std::int32_t colour = 0) {
    drawing::StoredText t;
    t.XP = x;
    t.YP = y;
    t.TXT = QString::fromUtf8(text);
    t.SG = size;
    t.FB = colour;
    return t;
}

// The two locales differ in the decimal separator. Inside a ScopedNumberLocale the labels and
// captions format 2.5 as "2.50" or "2,50".
const vb::NumberLocale english{QLatin1Char('.'), QStringLiteral("en")};
const vb::NumberLocale german{QLatin1Char(','), QStringLiteral("de")};

} // namespace

// The data set is read from the store when the object is made. Changing the store's current data
// set afterwards affects only objects made later, as the last check shows with data set 0.
TEST_F(GrafikTest, ANewObjectAddressesTheCurrentDataSetAndPicture11) {
    drawing::clsGRAFIK g(store);
    EXPECT_EQ(g.EID(), dataSet);
    EXPECT_EQ(g.EIDOBJEKT(), 11);
    EXPECT_EQ(g.EAXEX(), 1);
    EXPECT_EQ(g.EAXEY(), 1);
    EXPECT_EQ(g.ESKZX(), "####0");
    EXPECT_EQ(g.ESKZY(), "####0");
    EXPECT_FALSE(g.ELXMIN());
    store->setCurrentDataSet(0);
    EXPECT_EQ(drawing::clsGRAFIK(store).EID(), 0);
}

// At 56.7 twips per mm, 5670 x 2835 twips give a picture of 100 x 50 mm. The default x lists then
// span 0..100 with one interval, no grid and label step 0. The box's own Courier 12 and red are
// replaced by Arial 8 and black.
TEST_F(GrafikTest, SettingTheTargetTakesItsSizeResetsTheListsAndSetsTheDefaultFont) {
    draw::RecordingSurface box(draw::SurfaceKind::PictureBox, 5670, 2835);
    box.setFont({QStringLiteral("Courier New"), 12});
    box.setForeColor(qRgb(255, 0, 0));
    drawing::clsGRAFIK& g = make(box);
    EXPECT_FLOAT_EQ(g.ELX(), 100);
    EXPECT_FLOAT_EQ(g.ELY(), 50);
    EXPECT_EQ(*g.ELXMIN(), (std::vector<double>{0, 100}));
    EXPECT_EQ(*g.ELXDIFF(), (std::vector<double>{100}));
    EXPECT_EQ(*g.ELXIT(), (std::vector<double>{1}));
    EXPECT_EQ(*g.ELXGIT(), (std::vector<double>{0}));
    EXPECT_EQ(*g.ELXZL(), (std::vector<double>{0}));
    EXPECT_FLOAT_EQ(g.pixelsPerUnitX(), 3.78f);
    EXPECT_EQ(box.font().name, "Arial");
    EXPECT_EQ(box.font().size, 8);
    EXPECT_EQ(box.foreColor(), qRgb(0, 0, 0));

    // Setting the label list alone keeps 5. Setting the grid list afterwards copies 2 into the
    // label list as well.
    g.setELXZL({5});
    g.setELXGIT({2});
    EXPECT_EQ(*g.ELXZL(), (std::vector<double>{2})); // the grid list writes the label list
    g.setELXZL({1});
    EXPECT_EQ(*g.ELXGIT(), (std::vector<double>{2})); // and not the other way round
    // EXYIT is stored as a whole number, with halves going to the even neighbour: 2.5 gives 2 and
    // 3.5 gives 4.
    g.setEXYIT(2.5f);
    EXPECT_EQ(g.EXYIT(), 2);
    g.setEXYIT(3.5f);
    EXPECT_EQ(g.EXYIT(), 4);
}

// With zero margins and a box 100 mm wide, the default length list of 100 wins over the stored
// XMAX. XMIN 20 gives XMAX 20 + 100 = 120, and nothing is written back.
TEST_F(GrafikTest, TheDefaultListsMakeAWindowAsLongAsThePictureIsWide) {
    settings({1, 1, 0, 0, 0, 0, 20, 50, 0, 100, 0, 1, 1});
    draw::RecordingSurface box(draw::SurfaceKind::PictureBox, 5670, 5670);
    drawing::clsGRAFIK& g = make(box);
    g.SKALEN();
    EXPECT_FLOAT_EQ(g.transform().XMIN, 20);
    EXPECT_FLOAT_EQ(g.transform().XMAX, 120);
    EXPECT_EQ(g.xTicks().NIT, 1);
    EXPECT_EQ(g.xTicks().GIT, 0);
    EXPECT_EQ(g.xTicks().ZL, 0);
    EXPECT_TRUE(store->writes().empty());
}

// EXMOD 100 shifts the data 103.2..147.9 to 3.2..47.9. In the first case they snap to 0..50. In
// the second, the stored 92.6..112 shifted to -7.4..12 widens the range to -7.4..47.9, which snaps
// to -10..50. Both write their bounds back with 100 added.
TEST_F(GrafikTest, AutomaticBoundsAreSnappedAndWrittenBackWithTheShift) {
    struct Case {
        const char* name;
        std::int16_t NR;
        double storedMin, storedMax;
        float min, max;
    };
    const Case cases[] = {
        {"from the data alone", -1, 0, 0, 0, 50},
        {"from the stored bounds moved out to the data", 0, 92.6, 112, -10, 50},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        settings({1, 1, 0, 0, 0, 0, tc.storedMin, tc.storedMax, 0, 10, 0, 1, 1});
        drawing::clsGRAFIK& g = make();
        g.setEXMOD(100);
        useCrossSectionLists(g);
        g.setEBOXMIN(true);
        g.setEBOXMAX(true);
        const std::vector<float> xs = {103.2f, 147.9f, 120};
        g.SKALEN(tc.NR, xs);
        EXPECT_FLOAT_EQ(g.transform().XMIN, tc.min);
        EXPECT_FLOAT_EQ(g.transform().XMAX, tc.max);
        EXPECT_FLOAT_EQ(written(G0Column::XMIN), tc.min + 100);
        EXPECT_FLOAT_EQ(written(G0Column::XMAX), tc.max + 100);
        EXPECT_EQ(xs[0], 103.2f); // the caller's data stay as they were
    }
    // The last case's window -10..50 is split into five ticks 12 apart.
    EXPECT_EQ(grafik->xTicks().t, (std::vector<float>{-10, 2, 14, 26, 38, 50}));
}

// Margins and stored scales are 0 here, so a full call has to compute MX over the 200 mm width and
// MY over 100 mm.
TEST_F(GrafikTest, RangesOnlyCallsWriteTheBoundsAndLeaveScalesAndDrawingToTheFullCall) {
    settings({1, 1, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0});
    drawing::clsGRAFIK& g = make();
    g.setELXMIN(range(0, 100, 1));
    g.setELXDIFF(range(1, 100, 1));
    g.setELXIT(std::vector<double>(100, 1));
    g.setELXGIT(std::vector<double>(100, 0));
    g.setELYMIN(std::nullopt); // the stored y window as it is
    g.setEBOXMIN(true);
    g.setEBOXMAX(true);

    // NR 1 writes XMIN and XMAX only: no scale, no line, no text.
    g.SKALEN(1, std::vector<float>{0, 4});
    EXPECT_TRUE(surface.primitives().empty());
    ASSERT_EQ(store->writes().size(), 2u);
    EXPECT_FLOAT_EQ(written(G0Column::XMAX), 4);

    // NR 3 writes the bounds and both scales and draws. XMIN stays 0 although the data start at 2.
    // MX is the 9-unit window over 200 mm and MY the 10-unit window over 100 mm.
    g.SKALEN(3, std::vector<float>{2, 9});
    EXPECT_FLOAT_EQ(written(G0Column::XMIN), 0);
    EXPECT_FLOAT_EQ(written(G0Column::XMAX), 9);
    EXPECT_FLOAT_EQ(written(G0Column::MX), 9.0f / 200);
    EXPECT_FLOAT_EQ(written(G0Column::MY), 10.0f / 100);
    EXPECT_FALSE(surface.primitives().empty());
}

// The store is made anew for each case, so the write count belongs to that case alone.
TEST_F(GrafikTest, MissingScalesAreComputedCoupledAndWritten) {
    struct Case {
        const char* name;
        double MX, MY;
        std::size_t writes;
        float mx, my;
    };
    // Window 0..40 x 0..10 on 200 x 100 mm: MY would be 0.1.
    const Case cases[] = {
        {"the ratio lifts the computed finer scale", 0.2, 0, 2, 0.2f, 0.2f},
        {"two stored scales are used as they are", 0.2, 0.3, 0, 0.2f, 0.3f},
    };
    // In the first case MY would come out at 0.1. The setting before MX, which is 1 here, couples
    // it to the stored 0.2, and both scales are written. In the second case neither scale is
    // missing and neither is written.
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        store = std::make_shared<drawing::MemoryPictureStore>();
        store->setCurrentDataSet(dataSet);
        settings({1, 1, 0, 0, 0, 0, 0, 40, 0, 10, 1, tc.MX, tc.MY});
        drawing::clsGRAFIK& g = make();
        noAxes(g);
        g.SKALEN();
        EXPECT_EQ(store->writes().size(), tc.writes);
        EXPECT_FLOAT_EQ(g.transform().MX, tc.mx);
        EXPECT_FLOAT_EQ(g.transform().MY, tc.my);
    }
}

// At 0.5 units per mm the 150-unit window needs 300 mm. The bar runs 0..10000, and a page is
// 182/300 of that, 6066.7, rounded to 6067. The bar lies along the bottom 5 mm of the box.
TEST_F(GrafikTest, APictureWiderThanItsBoxShowsItsScrollBarAndScrolls) {
    settings({1, 1, 12, 8, 0, 0, 0, 150, 0, 40, 0, 0.5, 0.5}); // needs 300 of 182 mm
    store->setTexts(dataSet, 11, {storedText(10, 20, "Lehm")});
    draw::ScrollBar bar;
    drawing::clsGRAFIK& g = make();
    g.setELXMIN(std::nullopt);
    g.setELYMIN(std::nullopt);
    g.setEXBALKEN(&bar);
    g.SKALEN();
    EXPECT_TRUE(bar.Visible());
    EXPECT_EQ(bar.Max(), 10000);
    EXPECT_EQ(bar.LargeChange(), 6067);
    EXPECT_EQ(bar.SmallChange(), 121);
    EXPECT_EQ(bar.placement(), QRectF(0, 95, 195, 5));
    EXPECT_EQ(g.scrollOffsetX(), 0);
    // While the bar shows there are no axes; the stored items are drawn all the same.
    EXPECT_TRUE(surface.all<draw::Line>().empty());
    EXPECT_EQ(texts(surface), (std::vector<QString>{QStringLiteral("Lehm")}));

    // At the bar's maximum the picture is shifted 138 mm to the left.
    bar.setValue(10000);
    g.SKALEN();
    EXPECT_FLOAT_EQ(g.scrollOffsetX(), -138);

    // The printer reads the screen's bar and leaves it alone.
    draw::RecordingSurface printer(draw::SurfaceKind::Printer, 210 * 56.7, 297 * 56.7, 23.62);
    drawing::clsGRAFIK onPaper(store);
    onPaper.setEOBJEKT(&printer);
    onPaper.setELX(200);
    onPaper.setELY(100);
    onPaper.setELXMIN(std::nullopt);
    onPaper.setELYMIN(std::nullopt);
    onPaper.setEXBALKEN(&bar);
    onPaper.SKALEN();
    EXPECT_FLOAT_EQ(onPaper.scrollOffsetX(), -138);
    EXPECT_EQ(bar.Value(), 10000);

    // A picture that fits hides its bar and puts it back to 0.
    settings({1, 1, 12, 8, 0, 0, 0, 150, 0, 40, 0, 1, 1});
    g.SKALEN();
    EXPECT_FALSE(bar.Visible());
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_EQ(g.scrollOffsetX(), 0);
}

// ELXIT 5 gives ticks every 10 units at 0..50. The grid and label steps choose every nth tick, and
// 0 draws no grid line. The caption stands 6 mm below the axis when every tick is labelled and 2
// mm below with labels at the ends only.
TEST_F(GrafikTest, GridLinesAndLabelsStandAtEveryNthTick) {
    struct Case {
        const char* name;
        double grid, labels;
        std::vector<double> gridX; // world x of the grid lines
        std::vector<QString> labelTexts;
        double captionGap;
    };
    const Case cases[] = {
        {"at all six ticks", 5, 5, {0, 10, 20, 30, 40, 50}, {"0", "10", "20", "30", "40", "50"}, 6},
        {"at ticks 0, 2 and 4", 2, 2, {0, 20, 40}, {"0", "20", "40"}, 6},
        {"labels at both ends only, the caption 2 mm off", 0, 1, {}, {"0", "50"}, 2},
    };
    // Window 0..50 x 0..20 at 0.5 per mm: x from 10 to 110 mm, y from 10 (top) to 50 (bottom).
    settings({1, 1, 10, 10, 10, 10, 0, 50, 0, 20, 0, 0.5, 0.5});
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        surface.clear();
        drawing::clsGRAFIK& g = make();
        g.setELXMIN({0, 50});
        g.setELXDIFF({50});
        g.setELXIT({5});
        g.setELXGIT({tc.grid});
        g.setELXZL({tc.labels});
        g.setELYMIN(std::nullopt);
        g.setEAXEY(0);
        g.setETEXTX(QStringLiteral("x [m]"));
        g.SKALEN();

        std::vector<double> gridX;
        for (const auto& line : surface.all<draw::Line>()) {
            // Only grid lines run the full 40 mm window height. Their paper x minus the 10 mm
            // margin, times 0.5, gives back world x.
            if (std::fabs(line.to.y() - line.from.y()) == 40) {
                gridX.push_back((line.from.x() - 10) * 0.5);
            }
        }
        EXPECT_EQ(gridX, tc.gridX);
        std::vector<QString> labels = texts(surface);
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels.back(), "x [m]");
        labels.pop_back();
        EXPECT_EQ(labels, tc.labelTexts);
        EXPECT_DOUBLE_EQ(surface.all<draw::TextRun>().back().topLeft.y(), 50 + tc.captionGap);
    }
}

// ESKTX 1 makes the x axis logarithmic over the decade list.
TEST_F(GrafikTest, ALogarithmicAxisLabelsItsGridPositionsLessTheLastCharacter) {
    vb::ScopedNumberLocale locale(english);
    settings({1, 1, 10, 10, 10, 10, 1, 100, 0, 10, 0, 0, 0});
    drawing::clsGRAFIK& g = make();
    g.setESKTX(1);
    g.setELXMIN({0.1, 1, 10, 100, 1000});
    g.setELXDIFF({1});
    g.setELXIT({10});
    g.setELXGIT({1});
    g.setESKZX(QStringLiteral("#0.0##"));
    g.setELYMIN(std::nullopt);
    g.setEAXEY(0);
    // A decade such as 1 formats as "1.0" under "#0.0##". Dropping the last character leaves "1.".
    g.SKALEN();
    // A grid line at each decade and one at each window end (the end 100 is a decade too).
    EXPECT_EQ(texts(surface), (std::vector<QString>{"1.", "10.", "100.", "100."}));
    int grid = 0;
    for (const auto& line : surface.all<draw::Line>()) {
        // Grid lines span the whole 80 mm window height, from paper y 10 to 90.
        grid += std::fabs(line.to.y() - line.from.y()) == 80 ? 1 : 0;
    }
    EXPECT_EQ(grid, 4);
}

// The German locale formats the shifts with a comma.
TEST_F(GrafikTest, ShiftedOriginsAreNamedAtTheBottomRightCornerInSize7) {
    vb::ScopedNumberLocale locale(german);
    settings({1, 1, 10, 10, 10, 10, 0, 50, 0, 20, 0, 0.5, 0.5}); // corner at (110, 50)
    struct Case {
        const char* name;
        float EXMOD;
        std::vector<QString> captions;
    };
    const Case cases[] = {
        {"y shifted", 0, {"y = y' + 2,50"}},
        {"both shifted: x one line above y", 1000, {"y = y' + 2,50", "x = x' + 1000,00"}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        surface.clear();
        drawing::clsGRAFIK& g = make();
        noAxes(g);
        g.setEYMOD(2.5f);
        g.setEXMOD(tc.EXMOD);
        g.SKALEN();
        const auto runs = surface.all<draw::TextRun>();
        ASSERT_EQ(texts(surface), tc.captions);
        // Each caption is right-aligned 0.5 mm left of the corner at x 110. The lowest caption
        // ends 0.5 mm above y 50, and a second caption stands 3.5 mm higher.
        for (const auto& run : runs) {
            EXPECT_EQ(run.font.size, 7);
            EXPECT_NEAR(run.topLeft.x() + draw::textWidth(run.text, run.font), 109.5,
                        tolerance::pageMm);
        }
        EXPECT_NEAR(runs[0].topLeft.y() + draw::cellHeight(runs[0].font), 49.5, tolerance::pageMm);
        if (runs.size() == 2) {
            EXPECT_NEAR(runs[0].topLeft.y() - runs[1].topLeft.y(), 3.5, tolerance::pageMm);
        }
        // Size 7 is used for the captions only. The surface goes back to size 8 while font slot 4
        // keeps 7.
        EXPECT_EQ(surface.font().size, 8);
        EXPECT_EQ(g.fontSlot(4).size, 7);
    }
}

// Stored colour 4 draws in qRgb(128, 0, 0). Colour 99 raises error 5 in a box titled Skalen, and
// "Sand" is still drawn in the size 12 font left by "Lehm".
TEST_F(GrafikTest, StoredTextsAreDrawnInTheirFontsAndABadColourShowsTheBox) {
    prompts->answer(ui::vbOK);
    settings({1, 1, 0, 0, 0, 0, 0, 200, 0, 100, 0, 1, 1});
    drawing::StoredText lehm = storedText(50, 50, "Lehm", 12, 4);
    lehm.SA = QStringLiteral("Arial");
    lehm.SF = true;
    lehm.ARX = 1;
    lehm.ARY = 1;
    store->setTexts(dataSet, 11, {lehm, storedText(100, 50, "Sand", 10, 99)});
    drawing::clsGRAFIK& g = make();
    g.setEAXEX(0);
    g.setEAXEY(0);
    g.SKALEN();
    const auto runs = surface.all<draw::TextRun>();
    ASSERT_EQ(texts(surface), (std::vector<QString>{"Lehm", "Sand"}));
    EXPECT_EQ(runs[0].font.size, 12);
    EXPECT_TRUE(runs[0].font.bold);
    EXPECT_EQ(runs[0].colour, qRgb(128, 0, 0));
    EXPECT_EQ(runs[1].font.size, 12); // its font could not be set: the previous one draws it
    EXPECT_EQ(prompts->last().title, "Skalen");
    EXPECT_EQ(prompts->last().text,
              QString::fromUtf8("VB-Fehler:5\nUnzulässiger Prozeduraufruf oder ungültiges "
                                "Argument"));
    EXPECT_EQ(surface.font().size, 8); // the defaults again after the stored texts
    EXPECT_FALSE(surface.font().bold);
    EXPECT_EQ(surface.foreColor(), qRgb(0, 0, 0));
}

// Margins of 12 and 8 mm fill the whole 20 mm width, so the scale divides by zero. The one box is
// answered with OK, and the object then marks the figure as skipped.
TEST_F(GrafikTest, APictureWithoutRoomBetweenItsMarginsIsSkippedAfterOneBox) {
    prompts->answer(ui::vbOK);
    settings({1, 1, 12, 8, 0, 0, 0, 50, 0, 20, 0, 0, 0});
    store->setTexts(dataSet, 11, {storedText(10, 10, "Lehm")});
    draw::RecordingSurface narrow(draw::SurfaceKind::PictureBox, 20 * 56.7, 100 * 56.7);
    drawing::clsGRAFIK& g = make(narrow);
    g.SKALEN();
    EXPECT_EQ(prompts->recorded().size(), 1u);
    EXPECT_EQ(prompts->last().title, "Skalen");
    EXPECT_EQ(prompts->last().text, "VB-Fehler:11\nDivision durch Null");
    EXPECT_TRUE(store->writes().empty()); // no scale is written
    EXPECT_TRUE(narrow.primitives().empty());
    EXPECT_TRUE(g.figureSkipped());

    float xp = -1;
    float yp = -1;
    // After the skip, KOORDTRANS returns false and leaves both outputs untouched, and TEXT draws
    // nothing. The single recorded prompt shows that neither shows a second box.
    EXPECT_FALSE(g.KOORDTRANS(1, 1, xp, yp)); // silently: the box has been shown
    EXPECT_EQ(xp, -1);
    g.TEXT(10, 10, QStringLiteral("Lehm"), 1);
    EXPECT_TRUE(narrow.primitives().empty());
}

// A NaN among the data raises error 6. Every value written back stays finite, and the window keeps
// XMIN 0.
TEST_F(GrafikTest, DataThatIsNotFiniteGivesTheBoxAndNothingNonFiniteIsStored) {
    prompts->answer(ui::vbOK);
    settings({1, 1, 0, 0, 0, 0, 0, 50, 0, 10, 0, 1, 1});
    drawing::clsGRAFIK& g = make();
    useCrossSectionLists(g);
    g.setEBOXMIN(true);
    g.setEBOXMAX(true);
    g.SKALEN(-1, std::vector<float>{std::numeric_limits<float>::quiet_NaN(), 5});
    EXPECT_EQ(prompts->last().text, QString::fromUtf8("VB-Fehler:6\nÜberlauf"));
    for (const auto& w : store->writes()) {
        EXPECT_TRUE(std::isfinite(w.value));
    }
    EXPECT_FLOAT_EQ(g.transform().XMIN, 0);
    EXPECT_TRUE(std::isfinite(g.transform().XMAX));
}

// When the first column, OX, cannot be read, the message names value 0 and that column with only
// an OK button. SKALEN then stops before any drawing or write.
TEST_F(GrafikTest, AFailedReadOfThePictureSettingsEndsSkalenAfterTheDataMessage) {
    prompts->answer(ui::vbOK);
    store->failReads(true);
    drawing::clsGRAFIK& g = make();
    g.SKALEN();
    EXPECT_EQ(prompts->last().text,
              "Wert 0 kann nicht aus der Spalte OX der Tabelle G0 eingelesen werden!");
    EXPECT_EQ(prompts->last().title, "Datenfehler");
    EXPECT_EQ(prompts->last().buttons, ui::vbOKOnly);
    EXPECT_EQ(prompts->last().icon, ui::vbExclamation);
    EXPECT_TRUE(surface.primitives().empty());
    EXPECT_TRUE(store->writes().empty());
}
