// The update rules of the input grids on a table in memory, without a form: what the graphic
// input relies on when it runs them on grids of its own.
#include "input/GridDefaults.h"
#include "input/PolygonNumbering.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/NumberLocale.h"
#include "support/Printers.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

using input::TextTable;

QStringList column(const TextTable& t, int col) {
    QStringList texts;
    for (int r = 1; r < t.rows(); ++r) {
        texts << t.text(r, col);
    }
    return texts;
}

class GridRules : public ::testing::Test {
protected:
    vb::ScopedNumberLocale locale{vb::NumberLocale{QLatin1Char(','), QStringLiteral("de")}};
    ScriptedPrompts prompts;
    ui::StepRunner run{ui::ErrorBoxStyle::german(QStringLiteral("Aktualisieren"))};
};

TEST_F(GridRules, renumbering_a_table_of_points) {
    // Polygon, point, x: a point that continues polygon 0, one typed into polygon "01" (a new
    // polygon whatever its number), one that continues it.
    const auto points = [] {
        return TextTable{{"Poly.", "Pkt.", "x"}, {"3", "", "1"}, {"", "", "2"},
                         {"", "9", "3"},         {"01", "", ""}, {"", "", "5"}};
    };
    for (const auto mode : {input::NewPolygonX::FirstPoint, input::NewPolygonX::PointAbove}) {
        TextTable t = points();
        input::renumberPolygons(t, mode, run);
        EXPECT_EQ(column(t, 0), (QStringList{"0", "0", "0", "1", "1"}));
        EXPECT_EQ(column(t, 1), (QStringList{"0", "1", "2", "0", "1"}));
        EXPECT_EQ(t.text(4, 2), mode == input::NewPolygonX::FirstPoint ? "1" : "3");
        EXPECT_EQ(t.text(5, 2), "5");
    }
    // A table of one point gets its second.
    TextTable one{{"Poly.", "Pkt.", "x"}, {"", "", "7"}};
    input::renumberPolygons(one, input::NewPolygonX::FirstPoint, run);
    EXPECT_EQ(column(one, 1), (QStringList{"0", "1"}));
}

TEST_F(GridRules, the_smallest_radius_is_at_most_the_largest) {
    // What typing through the form cannot show: the radii are compared as numbers, not texts;
    // an equal one stays as typed; without a largest radius any text stays.
    const struct {
        const char* rMin;
        const char* rMax;
        const char* expected;
    } cases[] = {
        {"10", "9,99", "9,99"}, {"9", "10", "9"}, {"5,0", "5", "5,0"}, {"abc", "x", "abc"}};
    for (const auto& c : cases) {
        EXPECT_EQ(input::radiusMinimum(QString::fromLatin1(c.rMin), QString::fromLatin1(c.rMax)),
                  QString::fromLatin1(c.expected))
            << c.rMin << " / " << c.rMax;
    }
}

TEST_F(GridRules, a_radius_beyond_a_single_fails_alone) {
    // The comparison of a radius beyond a Single shows the update's box; OK goes on with the
    // rest of the row and the next row.
    TextTable centres(3, 8);
    centres.setText(1, 4, QStringLiteral("1E+39"));
    centres.setText(1, 5, QStringLiteral("5"));
    prompts->answer(ui::vbOK);
    input::updateCircleCentres(centres, run);
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_TRUE(prompts->last().text.startsWith("VB-Fehler: 6\n"));
    EXPECT_EQ(centres.text(1, 4), "1E+39");
    for (const int r : {1, 2}) {
        EXPECT_EQ(centres.text(r, 3), "0");
        EXPECT_EQ(centres.text(r, 6), "0");
        EXPECT_EQ(centres.text(r, 7), "N");
    }
}

} // namespace
