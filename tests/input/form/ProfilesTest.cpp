// The profile list of grid 14 from the project's soil-profile database: the profiles by name,
// never the placeholder ID 0; without the database or a profile, one empty disabled row.
#include "FormFixture.h"
#include "grid/clsFLX.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/MSFlexGrid.h"
#include "samples/Boreholes.h"

#include <vector>

namespace {

using namespace formtest;
using input::mdiEINGABE;

class Profiles : public FormTest {
protected:
    void writeProfiles(const std::vector<std::pair<std::int32_t, const char*>>& profiles) {
        const QString path = projectFile(QStringLiteral("PROFILE.mdb"));
        samples::copyTemplate(QStringLiteral("PROFILE.mdb"), path);
        auto connection = db::Connection::open(path);
        for (const auto& [id, name] : profiles) {
            samples::Borehole borehole;
            borehole.ID = id;
            borehole.KEN = QString::fromUtf8(name);
            samples::writeBorehole(*connection, borehole);
        }
    }

    std::vector<bool> buttonsEnabled() const {
        const input::GridControls& g = form->grid(14);
        return {g.cmdW->Enabled(), g.cmdH->Enabled(), g.cmdK->Enabled(), g.cmdE->Enabled()};
    }
};

TEST_F(Profiles, the_names_are_offered_sorted_without_id_0) {
    writeProfiles({{3, "B2"}, {1, "a1"}, {0, "Vorlage"}, {2, "C3"}});
    mdiEINGABE& f = load();
    EXPECT_TRUE(f.BOMDB());
    EXPECT_EQ(f.profileNames(), (std::vector<QString>{"a1", "B2", "C3"}));
    EXPECT_EQ(f.profileIds(), (std::vector<std::int32_t>{1, 3, 2}));
    ASSERT_TRUE(f.FLX(14).ELCBO(input::profileNameColumn).has_value());
    EXPECT_EQ(*f.FLX(14).ELCBO(input::profileNameColumn), f.profileNames());
    EXPECT_TRUE(f.grid(14).msgFLX->Enabled());
    EXPECT_EQ(buttonsEnabled(), std::vector<bool>(4, true));
}

TEST_F(Profiles, without_a_profile_database_the_grid_is_one_empty_disabled_row) {
    mdiEINGABE& f = load();
    EXPECT_FALSE(f.BOMDB());
    const controls::MSFlexGrid& grid = *f.grid(14).msgFLX;
    EXPECT_EQ(grid.Rows(), 2);
    for (int c = 1; c < grid.Cols(); ++c) {
        EXPECT_EQ(grid.TextMatrix(1, c), "") << c;
    }
    EXPECT_FALSE(grid.Enabled());
    EXPECT_EQ(buttonsEnabled(), std::vector<bool>(4, false));
    EXPECT_TRUE(f.profileNames().empty());
}

TEST_F(Profiles, a_database_without_profiles_offers_an_empty_list) {
    // Only the placeholder row: the table has a row, so the list is read, and stays empty.
    writeProfiles({{0, "Vorlage"}});
    mdiEINGABE& f = load();
    EXPECT_TRUE(f.BOMDB());
    EXPECT_TRUE(f.profileNames().empty());
    EXPECT_EQ(buttonsEnabled(), std::vector<bool>(4, true));

    // An empty profile table: no rows at all is the same as no database.
    writeProfiles({});
    mdiEINGABE& g = load();
    EXPECT_TRUE(g.BOMDB());
    EXPECT_FALSE(g.grid(14).msgFLX->Enabled());
    EXPECT_EQ(buttonsEnabled(), std::vector<bool>(4, false));
}

} // namespace
