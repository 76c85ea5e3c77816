// The rules of the digitising window without a window: corner clicks and calibration, the
// grid tabs, the cells of a point, the completion of a grid.
#include "digitise/DigitisingRules.h"
#include "digitise/WriteBack.h"
#include "input/GridCells.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/NumberLocale.h"
#include "support/ScriptedPrompts.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using digitise::CornerPositions;

TEST(Calibration, PutsTheWorldWindowBetweenTheClickedEdgesOfThePicture) {
    struct Case {
        CornerPositions at; // x of XMIN, XMAX, y of YMIN, YMAX
        std::int16_t OX, OY;
        float RL, RR, RO, RU;
    };
    // A box of 200 x 150 mm.
    const Case cases[] = {
        {{20, 150, 120, 20}, 1, 1, 20, 50, 20, 30},  // XMAX/YMIN (150, 120), XMIN/YMAX (20, 20)
        {{160, 30, 120, 20}, -1, 1, 30, 40, 20, 30}, // XMAX/YMIN (30, 120), XMIN/YMAX (160, 20)
        {{20, 150, 20, 120}, 1, -1, 20, 50, 20, 30}, // y downwards
    };
    for (const Case& c : cases) {
        const digitise::CalibrationOutcome out = digitise::calibrate(c.at, 200, 150);
        ASSERT_TRUE(out.calibration.has_value());
        const digitise::Calibration& k = *out.calibration;
        EXPECT_EQ(k.OX, c.OX);
        EXPECT_EQ(k.OY, c.OY);
        EXPECT_FLOAT_EQ(k.RL, c.RL);
        EXPECT_FLOAT_EQ(k.RR, c.RR);
        EXPECT_FLOAT_EQ(k.RO, c.RO);
        EXPECT_FLOAT_EQ(k.RU, c.RU);
    }
    // Edges on one line: x is tested first, so one message at most.
    EXPECT_EQ(digitise::calibrate({50, 50, 120, 120}, 200, 150).message,
              "XMIN und XMAX liegen auf einer parallelen zur x-Achse!");
    EXPECT_EQ(digitise::calibrate({20, 50, 120, 120}, 200, 150).message,
              "YMIN und YMAX liegen auf einer parallelen zur y-Achse!");
}

TEST(Calibration, CornerClicksTakeOrAverageThePosition) {
    CornerPositions at;
    digitise::cornerClick(digitise::XminYmax, at, 20, 30);
    digitise::cornerClick(digitise::XmaxYmin, at, 150, 120);
    at.yMin = 120;
    digitise::cornerClick(digitise::XminYmin, at, 24, 118);
    EXPECT_FLOAT_EQ(at.xMin, 22);
    EXPECT_FLOAT_EQ(at.yMin, 119);
    digitise::cornerClick(digitise::XminYmin, at, 24, 118);
    EXPECT_FLOAT_EQ(at.xMin, 23);
    EXPECT_FLOAT_EQ(at.yMin, 118.5);
    digitise::cornerClick(digitise::XmaxYmax, at, 160, 40);
    EXPECT_FLOAT_EQ(at.xMax, 155);
    EXPECT_FLOAT_EQ(at.yMax, 35);
}

TEST(GridTabs, FollowTheCalculationOptionsUnlessAPictureIsBeingCalibrated) {
    using T = digitise::TabStates;
    struct Case {
        bool picture;
        int option;
        std::int16_t BVERF, Z1, Z3, Z4;
        T before, after;
    };
    const T open{true, true, true, true, true, true, true, true};
    const Case cases[] = {
        // circular methods: circles; prismatic: prisms
        {false, -1, 5, 0, 0, 0, open, {true, true, false, false, false, false, true, false}},
        {false, -1, 4, 0, 1, 1, open, {true, true, false, false, true, true, false, true}},
        // height lines for Z1 -1 to 4, the net for 5
        {false, -1, 1, 3, 0, 0, open, {true, true, true, false, false, false, true, false}},
        {false, -1, 1, 5, 0, 0, open, {true, true, false, true, false, false, true, false}},
        {false, -1, 1, -1, 0, 0, open, {true, true, true, false, false, false, true, false}},
        // values out of range leave their tabs
        {false, -1, 1, 9, 7, 7, open, {true, true, true, true, true, true, true, false}},
        // calibration in progress: every grid tab closed
        {true, 0, 1, 3, 1, 1, open, {true, false, false, false, false, false, false, false}},
        {true, -1, 1, 3, 1, 1, open, {true, false, false, false, false, false, false, false}},
        // point input on a picture: by the options again, tab 1 as it was
        {true,
         4,
         2,
         0,
         1,
         0,
         T{true, false, false, false, false, false, false, false},
         {true, false, false, false, false, true, true, false}},
    };
    for (const Case& c : cases) {
        T tabs = c.before;
        digitise::setGridTabs(tabs, c.picture, c.option, c.BVERF, c.Z1, c.Z3, c.Z4);
        EXPECT_EQ(tabs, c.after) << c.BVERF << " " << c.Z1 << " " << c.picture;
    }
}

class German : public ::testing::Test {
protected:
    vb::ScopedNumberLocale german{QLocale(QLocale::German, QLocale::Germany)};
};

TEST_F(German, APointWritesTheCellsOfTheCurrentTabAndColumn) {
    input::TextTable grid{{"", "", "", "", ""}, {"", "", "", "", ""}, {"0", "10", "5", "", ""}};
    using Cells = std::vector<digitise::CellText>;
    const auto cells = [&](int tab, int col, double x, double y, int row = 1) {
        Cells out = digitise::pointCells(tab, col, x, y, grid, row);
        QStringList texts;
        for (const auto& c : out) {
            texts << QString::number(c.col) + "=" + c.text;
        }
        return texts.join(' ');
    };
    EXPECT_EQ(cells(1, 0, 12.3456, 7.0004), "2=12,346 3=7");
    EXPECT_EQ(cells(7, 3, 12.5, 0), "2=12,5 3=0");
    EXPECT_EQ(cells(3, 0, 1, 2), "1=1 2=2");
    EXPECT_EQ(cells(4, 0, 1, 2), ""); // the key column: nothing
    EXPECT_EQ(cells(4, 2, 1, 2), "1=1 2=2");
    EXPECT_EQ(cells(5, 4, 1, 2), "3=1 4=2");
    EXPECT_EQ(cells(6, 1, 1, 2), "1=1 2=2");
    EXPECT_EQ(cells(0, 1, 1, 2), "");
    // A radius about the row's centre, or the x of the point without one.
    EXPECT_EQ(cells(6, 3, 13, 9, 2), "3=5");
    EXPECT_EQ(cells(6, 4, 13, 9, 1), "4=13");
}

TEST_F(German, AKTUALISIERENNumbersPolygonsAndFillsLoadsAndRadii) {
    ScriptedPrompts prompts;
    ui::StepRunner run(ui::ErrorBoxStyle::german("Grafikeingabe - Aktualisieren"));
    // A polygon number 5 under polygon 1: polygon 2, point 0, x from row 1 (tab 1) or from the
    // row above (tabs 2, 7).
    for (const auto& [tab, x] : {std::pair{1, "1"}, std::pair{2, "7"}, std::pair{7, "7"}}) {
        input::TextTable grid{{"", "", "", ""},     {"0", "0", "1", "2"}, {"0", "1", "3", "4"},
                              {"1", "0", "5", "6"}, {"1", "1", "7", "8"}, {"5", "", "", "9"},
                              {"", "", "11", "12"}};
        digitise::AKTUALISIEREN(tab, grid, run);
        EXPECT_EQ(grid.text(5, 0), "2") << tab;
        EXPECT_EQ(grid.text(5, 1), "0") << tab;
        EXPECT_EQ(grid.text(5, 2), x) << tab;
        EXPECT_EQ(grid.text(6, 0), "2") << tab;
        EXPECT_EQ(grid.text(6, 1), "1") << tab;
    }
    // One data row gets the second point of polygon 0.
    input::TextTable single{{"", "", "", ""}, {"", "", "1", "2"}};
    digitise::AKTUALISIEREN(1, single, run);
    EXPECT_EQ(single.rows(), 3);
    EXPECT_EQ(single.text(2, 1), "1");

    input::TextTable loads{{"", "", "", "", ""}, {"0", "", "", "", ""}};
    digitise::AKTUALISIEREN(5, loads, run);
    EXPECT_EQ(loads.text(1, 1), "");
    EXPECT_EQ(loads.text(1, 2), "0");
    EXPECT_EQ(loads.text(1, 3), "0");
    EXPECT_EQ(loads.text(1, 4), "");

    input::TextTable circles{{"", "", "", "", ""},
                             {"0", "1", "1", "8", "5"},
                             {"1", "1", "1", "", "5"},
                             {"2", "1", "1", "3", ""},
                             {"3", "1", "1", "2", "5"}};
    digitise::AKTUALISIEREN(6, circles, run);
    EXPECT_EQ(circles.text(1, 3), "5");
    EXPECT_EQ(circles.text(2, 3), "5");
    EXPECT_EQ(circles.text(3, 3), "3");
    EXPECT_EQ(circles.text(4, 3), "2");
    EXPECT_FALSE(run.left());
}

TEST(RowOrigins, FollowInsertsRemovalsAndRowsAddedAtTheEnd) {
    digitise::RowOrigins origins;
    origins.reset(5);
    origins.removeAt(2);
    origins.insertAt(1);
    origins.fit(6);
    std::vector<int> seen;
    for (int row = 1; row <= origins.size(); ++row) {
        seen.push_back(origins.origin(row));
    }
    EXPECT_EQ(seen, (std::vector<int>{-1, 0, 2, 3, 4, -1}));
    EXPECT_EQ(origins.origin(0), -1);
    EXPECT_EQ(origins.origin(99), -1);
}

} // namespace
