// The defaults that the tab updates put into the rows of the soil, construction element, load,
// circle and prism grids as the user edits them.
#include "FormFixture.h"

namespace {

using namespace formtest;
using namespace input::flx;

class RowDefaults : public FormTest {};

TEST_F(RowDefaults, soil_rows_get_their_layer_numbers_and_defaults) {
    loadNamed();
    showTab(4);
    EXPECT_EQ(row(unitWeights, 1), (QStringList{"0", "C", "20", "20", "0"}));
    EXPECT_EQ(row(coulomb, 1), (QStringList{"0", "0", "0", "30", "30", "0", "0", "30"}));
    EXPECT_EQ(row(mohr, 1), (QStringList{"0", "30", "0", "30", "0", "10", "100"}));

    // An emptied cell copies its source as the row holds it now.
    type(unitWeights, 1, 2, QStringLiteral("18"));
    type(unitWeights, 1, 3, QString());
    EXPECT_EQ(row(unitWeights, 1), (QStringList{"0", "C", "18,00", "18,00", "0"}));
    type(coulomb, 1, 1, QStringLiteral("5"));
    type(coulomb, 1, 3, QStringLiteral("25"));
    for (const int emptied : {4, 7, 6}) {
        type(coulomb, 1, emptied, QString());
    }
    EXPECT_EQ(row(coulomb, 1),
              (QStringList{"0", "5,00", "0", "25,00", "25,00", "0", "5,00", "25,00"}));
    type(mohr, 1, 1, QStringLiteral("28"));
    type(mohr, 1, 3, QString());
    type(mohr, 1, 5, QString());
    EXPECT_EQ(row(mohr, 1), (QStringList{"0", "28,00", "0", "28,00", "0", "10", "100"}));

    // A stored failure condition other than exactly "C" or "M" becomes "C".
    appendRow(unitWeights);
    choose(unitWeights, 2, 1, QStringLiteral("M"));
    EXPECT_EQ(grid(unitWeights).TextMatrix(2, 1), "M");
    stored(unitWeights, 2, 1, QStringLiteral("m"));
    clickCell(unitWeights, 2, 1);
    EXPECT_EQ(grid(unitWeights).TextMatrix(2, 1), "C");
    // A letter typed on a pick-list cell opens its list with the letter after the cell's text;
    // that is no entry of the list and is refused.
    clickCell(unitWeights, 2, 1);
    QTest::keyClicks(&grid(unitWeights), QStringLiteral("M"));
    controls::ComboBox& list = *form->grid(unitWeights).cboFLX;
    ASSERT_TRUE(list.isVisible());
    EXPECT_EQ(list.Text(), "CM");
    prompts->answer(ui::vbOK);
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(prompts->last().text, "Eingegebener Wert ist kein Eintrag der Auswahlliste (C; M)!");
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(grid(unitWeights).TextMatrix(2, 1), "C");
    list.Text(QStringLiteral("M"));
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(grid(unitWeights).TextMatrix(2, 1), "M");
    picture(QStringLiteral("tab04_soil"));
}

TEST_F(RowDefaults, layer_numbers_of_the_parameter_rows_are_their_own) {
    loadNamed();
    showTab(4);
    for (int i = 0; i < 2; ++i) {
        appendRow(unitWeights);
        appendRow(coulomb);
    }
    // A parameter row without a layer number gets its row's, whether or not that layer exists.
    appendRow(coulomb);
    EXPECT_EQ(column(coulomb, 0), (QStringList{"0", "1", "2", "3"}));
    type(coulomb, 2, 0, QStringLiteral("7"));

    // Unit-weight rows are the layers: removing one renumbers the rest; the parameter rows
    // keep what they hold.
    removeRow(unitWeights, 1);
    clickCell(unitWeights, 1, 2);
    EXPECT_EQ(column(unitWeights, 0), (QStringList{"0", "1"}));
    EXPECT_EQ(column(coulomb, 0), (QStringList{"0", "7", "2", "3"}));

    // A grid emptied to its last row is switched off and keeps its blank row.
    removeRow(mohr, 1);
    ASSERT_FALSE(grid(mohr).Enabled());
    clickCell(unitWeights, 1, 2);
    EXPECT_EQ(row(mohr, 1).join(QString()), QString());
}

TEST_F(RowDefaults, construction_elements_get_the_defaults_of_their_type) {
    input::mdiEINGABE& f = loadNamed();
    showTab(7, f.tab0.chkZ4);
    EXPECT_EQ(f.tab7.txtFMY->Text(), "0");

    constexpr int resistance = 7;
    constexpr int action = 10;
    constexpr int angle = 11;
    constexpr int secondAngle = 12;
    // One row per case, each edited from empty in order: a chosen type, a stored type, a typed
    // or stored value before or after.
    struct Edit {
        enum Kind { Choose, Stored, Type } kind;
        int col;
        const char* text;
    };
    const struct Case {
        const char* name;
        std::vector<Edit> edits;
        QStringList expected; // resistance kind, force action, αo, αg
    } cases[] = {
        {"dowel", {{Edit::Choose, 5, "D"}}, {"h", "", "25", ""}},
        {"reinforcement", {{Edit::Choose, 5, "B"}}, {"h", "T", "5", "75"}},
        {"anchor", {{Edit::Choose, 5, "A"}}, {"h", "", "5", ""}},
        {"no type", {}, {"h", "", "", ""}},
        {"a type in lower case is none", {{Edit::Stored, 5, "d"}}, {"h", "", "", ""}},
        {"a typed angle stays",
         {{Edit::Type, angle, "30"}, {Edit::Choose, 5, "B"}},
         {"h", "T", "30,00", "75"}},
        {"letters are no angle",
         {{Edit::Stored, angle, "abc"}, {Edit::Choose, 5, "B"}},
         {"h", "T", "5", "75"}},
        {"a chosen kind and force action stay",
         {{Edit::Choose, resistance, "K"}, {Edit::Choose, 5, "B"}, {Edit::Choose, action, "N,T"}},
         {"K", "N,T", "5", "75"}},
        {"another type later keeps what the first filled",
         {{Edit::Choose, 5, "B"}, {Edit::Choose, 5, "D"}},
         {"h", "T", "5", "75"}},
    };
    int r = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (++r > 1) {
            appendRow(elements);
        }
        for (const Edit& e : c.edits) {
            const QString text = QString::fromUtf8(e.text);
            if (e.kind == Edit::Choose) {
                choose(elements, r, e.col, text);
            } else if (e.kind == Edit::Stored) {
                stored(elements, r, e.col, text);
            } else {
                type(elements, r, e.col, text);
            }
        }
        clickCell(elements, r, 1);
        const controls::MSFlexGrid& g = grid(elements);
        EXPECT_EQ((QStringList{g.TextMatrix(r, resistance), g.TextMatrix(r, action),
                               g.TextMatrix(r, angle), g.TextMatrix(r, secondAngle)}),
                  c.expected);
        // Coordinates, force and resistance values get none.
        for (const int col : {1, 2, 3, 4, 6, 8, 9}) {
            EXPECT_EQ(g.TextMatrix(r, col), "") << col;
        }
    }

    // fμ: a number in the user's notation stays, and so does a text that is none (the save
    // refuses it); an empty box becomes 0.
    f.tab7.txtFMY->Text(QStringLiteral("0,5"));
    clickCell(elements, 1, 1);
    EXPECT_EQ(f.tab7.txtFMY->Text(), "0,5");
    f.tab7.txtFMY->Text(QStringLiteral("0.5"));
    clickCell(elements, 1, 1);
    EXPECT_EQ(f.tab7.txtFMY->Text(), "0.5");
    f.tab7.txtFMY->Text(QString());
    clickCell(elements, 1, 1);
    EXPECT_EQ(f.tab7.txtFMY->Text(), "0");
    picture(QStringLiteral("tab07_elements"));
}

TEST_F(RowDefaults, load_magnitudes_are_0_where_empty) {
    input::mdiEINGABE& f = loadNamed();
    showTab(9, f.tab0.chkZ3);
    EXPECT_EQ(column(loadMagnitudes, 2), QStringList(4, QStringLiteral("0")));
    EXPECT_EQ(column(loadMagnitudes, 3), QStringList(4, QStringLiteral("0")));

    // A second load: its geometry adds no magnitude rows; the user appends its four types.
    appendRow(loadGeometry);
    EXPECT_EQ(grid(loadMagnitudes).Rows(), 5);
    for (int i = 0; i < 4; ++i) {
        appendRow(loadMagnitudes);
    }
    EXPECT_EQ(column(loadMagnitudes, 0), (QStringList{"0", "0", "0", "0", "1", "1", "1", "1"}));
    EXPECT_EQ(column(loadMagnitudes, 1), (QStringList{"0", "1", "2", "3", "0", "1", "2", "3"}));
    EXPECT_EQ(column(loadMagnitudes, 3), QStringList(8, QStringLiteral("0")));

    // Any stored text stays; only an empty magnitude is filled.
    stored(loadMagnitudes, 5, 2, QStringLiteral("abc"));
    type(loadMagnitudes, 6, 3, QStringLiteral("-12,5"));
    type(loadMagnitudes, 7, 2, QString());
    EXPECT_EQ(row(loadMagnitudes, 5).mid(2), (QStringList{"abc", "0"}));
    EXPECT_EQ(row(loadMagnitudes, 6).mid(2), (QStringList{"0", "-12,50"}));
    EXPECT_EQ(row(loadMagnitudes, 7).mid(2), (QStringList{"0", "0"}));
    EXPECT_EQ(row(loadGeometry, 2).mid(1).join(QString()), QString());
    picture(QStringLiteral("tab09_loads"));
}

TEST_F(RowDefaults, circle_centres_keep_the_smallest_radius_at_most_the_largest) {
    input::mdiEINGABE& f = loadNamed();
    showTab(11);
    EXPECT_EQ(row(circleCentres, 1).mid(3, 5), (QStringList{"0", "", "", "0", "N"}));
    EXPECT_EQ(f.tab11.txtHN->Text(), "0");

    const struct {
        const char* name;
        const char* rMin; // typed first; "~" stored
        const char* rMax;
        const char* expected;
    } cases[] = {
        {"none below a largest radius", "", "5", "5,00"},
        {"a larger one is cut down", "7", "5", "5,00"},
        {"a smaller one stays", "3", "5", "3,00"},
        {"equal ones stay", "5,0", "5", "5,00"},
        {"compared as numbers", "2,5", "10", "2,50"},
        {"none without a largest radius", "3", "", "3,00"},
        {"letters are no radius", "~abc", "5", "5,00"},
    };
    constexpr int rMin = 4;
    constexpr int rMax = 5;
    int r = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (++r > 1) {
            appendRow(circleCentres);
        }
        const QString typedMin = QString::fromUtf8(c.rMin);
        if (typedMin.startsWith(QLatin1Char('~'))) {
            stored(circleCentres, r, rMin, typedMin.mid(1));
        } else if (!typedMin.isEmpty()) {
            type(circleCentres, r, rMin, typedMin);
        }
        if (*c.rMax != '\0') {
            type(circleCentres, r, rMax, QString::fromUtf8(c.rMax));
        }
        EXPECT_EQ(grid(circleCentres).TextMatrix(r, rMin), QString::fromUtf8(c.expected));
    }

    // A chosen fixed point and a typed corner stay; an empty number of sections becomes 0, a
    // text that is no number stays for the save to refuse.
    choose(circleCentres, 1, 7, QStringLiteral("J"));
    type(circleCentres, 1, 3, QStringLiteral("4"));
    EXPECT_EQ(row(circleCentres, 1).mid(6, 2), (QStringList{"0", "J"}));
    EXPECT_EQ(grid(circleCentres).TextMatrix(1, 3), "4");
    for (const char* text : {"", "abc"}) {
        f.tab11.txtHN->Text(QString::fromLatin1(text));
        clickCell(circleCentres, 1, 1);
        EXPECT_EQ(f.tab11.txtHN->Text(), *text == '\0' ? "0" : text);
    }
    f.tab11.txtHN->Text(QStringLiteral("12"));
    clickCell(circleCentres, 1, 1);
    EXPECT_EQ(f.tab11.txtHN->Text(), "12");
    picture(QStringLiteral("tab11_circles"));
}

TEST_F(RowDefaults, prism_variation_gets_0_and_N_where_empty) {
    input::mdiEINGABE& f = loadNamed();
    f.tab0.cboBVERF[0]->ListIndex(1); // prismatic
    showTab(12);
    EXPECT_EQ(row(prismVariation, 1), (QStringList{"0", "0", "0", "0", "N", "0", "0"}));
    appendRow(prismVariation);
    stored(prismVariation, 2, 1, QStringLiteral("abc"));
    choose(prismVariation, 2, 4, QStringLiteral("J"));
    EXPECT_EQ(row(prismVariation, 2), (QStringList{"1", "abc", "0", "0", "J", "0", "0"}));
}

} // namespace
