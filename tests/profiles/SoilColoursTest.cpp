// The fill colours of soil layers and the names of the natural colours.
#include "profiles/SoilColours.h"

#include <gtest/gtest.h>

namespace {

using profiles::FARBAUSWAHL;
using profiles::FARBBEZ;

constexpr std::int32_t rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

TEST(SoilColours, every_natural_colour_in_its_three_spellings_fills_and_names_itself) {
    struct Case {
        const char* code;
        std::int32_t fill;
        const char* name;
    };
    const Case cases[] = {
        {"1002", rgb(214, 176, 117), "sandgelb"},  {"1004", rgb(234, 160, 32), "goldgelb"},
        {"1011", rgb(173, 122, 79), "braunbeige"}, {"1014", rgb(218, 211, 169), "elfenbein"},
        {"3009", rgb(94, 33, 33), "oxidrot"},      {"3011", rgb(120, 20, 23), "braunrot"},
        {"3016", rgb(166, 36, 38), "korallenrot"}, {"6013", rgb(117, 115, 79), "schilfgrün"},
        {"7003", rgb(86, 91, 72), "moosgrau"},     {"7006", rgb(107, 97, 87), "beigegrau"},
        {"7013", rgb(71, 66, 56), "braungrau"},    {"7030", rgb(145, 143, 135), "steingrau"},
        {"7031", rgb(85, 89, 104), "blaugrau"},    {"7032", rgb(181, 177, 157), "kieselgrau"},
        {"8000", rgb(124, 97, 51), "grünbraun"},   {"8001", rgb(153, 99, 46), "ockerbraun"},
        {"8003", rgb(115, 59, 36), "lehmbraun"},   {"8004", rgb(133, 56, 43), "kupferbraun"},
        {"8011", rgb(71, 38, 28), "nussbraun"},    {"8023", rgb(151, 75, 39), "orangebraun"},
        {"8028", rgb(64, 46, 33), "terrabraun"},
    };
    for (const Case& c : cases) {
        const QString digits = QString::fromLatin1(c.code);
        const QString name =
            QString::fromUtf8(c.name) + QStringLiteral(" (RAL") + digits + QStringLiteral(")");
        for (const QString& spelling :
             {QStringLiteral("RAL") + digits, QStringLiteral("RAL ") + digits, digits}) {
            SCOPED_TRACE(spelling.toStdString());
            EXPECT_EQ(FARBAUSWAHL(1, spelling, {}, false), c.fill);
            EXPECT_EQ(FARBBEZ(spelling), name);
        }
    }
    EXPECT_EQ(FARBAUSWAHL(1, QStringLiteral("1002"), {}, false), 214 + 256 * 176 + 65536 * 117);
}

TEST(SoilColours, texts_outside_the_register) {
    struct Case {
        const char* text;
        std::int32_t fill;
        const char* name;
    };
    const Case cases[] = {
        // Blanks around a code count for the fill but not for the name.
        {" RAL 7030 ", rgb(145, 143, 135), " RAL 7030 "},
        {"ral1002", rgb(0, 0, 1), "ral1002"},
        {"keine Angabe", rgb(255, 255, 255), "keine Angabe"},
        {"", rgb(0, 0, 1), ""},
        {"RAL  1002", rgb(0, 0, 1), "RAL  1002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FARBAUSWAHL(1, QString::fromUtf8(c.text), {}, false), c.fill);
        EXPECT_EQ(FARBBEZ(QString::fromUtf8(c.text)), QString::fromUtf8(c.name));
    }
}

TEST(SoilColours, soil_groups_on_the_screen_and_in_a_cad_drawing) {
    struct Case {
        const char* code;
        std::int32_t screen;
        std::int32_t cad;
    };
    const Case cases[] = {
        {"G", rgb(255, 255, 0), 6},         {"Y", rgb(255, 255, 0), 6},
        {"mfG", rgb(255, 255, 0), 6},       {"S", rgb(255, 100, 0), 30},
        {"gmS", rgb(255, 100, 0), 30},      {"U", rgb(90, 100, 10), 57},
        {"b\u00afU", rgb(90, 100, 10), 57}, {"H", rgb(77, 34, 26), 36},
        {"T", rgb(153, 102, 204), 224},     {"b'T", rgb(153, 102, 204), 224},
        {"Mu", rgb(255, 255, 255), -1},     {"A: *", rgb(255, 255, 255), -1},
        {"A", rgb(255, 255, 255), -1},      {"", rgb(255, 255, 255), -1},
        {"g", rgb(255, 255, 255), -1},      {"Ko", rgb(0, 0, 1), 250},
        {"L\u00f6", rgb(204, 153, 51), 42}, {"L\u00f6L", rgb(204, 153, 51), 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QString::fromUtf8(c.code);
        EXPECT_EQ(FARBAUSWAHL(2, {}, code, false), c.screen);
        EXPECT_EQ(FARBAUSWAHL(2, {}, code, true), c.cad);
    }
}

TEST(SoilColours, which_modes_fill) {
    // Mode 3 fills white on the screen; a CAD drawing fills only by soil group.
    EXPECT_EQ(FARBAUSWAHL(3, QStringLiteral("1002"), QStringLiteral("G"), false),
              rgb(255, 255, 255));
    EXPECT_TRUE(profiles::hasFill(1, false));
    EXPECT_TRUE(profiles::hasFill(3, false));
    EXPECT_FALSE(profiles::hasFill(0, false));
    EXPECT_FALSE(profiles::hasFill(1, true));
    EXPECT_TRUE(profiles::hasFill(2, true));
}

} // namespace
