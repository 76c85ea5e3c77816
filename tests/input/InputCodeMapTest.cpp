// The one table of codes that the save and the load of the input form share: every code a
// control state gives comes back as that state, and states and codes outside the tables have
// no counterpart.
#include "input/InputCodeMap.h"

#include "schema/InputCodes.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

using namespace input;

TEST(InputCodeMap, every_letter_gives_its_code_and_back) {
    struct Case {
        LetterColumn column;
        std::vector<std::pair<const char*, std::int16_t>> letters;
    };
    const Case cases[] = {
        {LetterColumn::KSCH, {{"C", 1}, {"M", 2}}},
        {LetterColumn::KZS, {{"D", 1}, {"B", 2}, {"A", 3}}},
        {LetterColumn::KENSPS, {{"h", 0}, {"K", 1}}},
        {LetterColumn::PAS, {{"N,T", 1}, {"T", 2}}},
        {LetterColumn::CirclePKTK, {{"J", 1}, {"N", 0}}},
        {LetterColumn::PrismPKTK, {{"J", 1}, {"N", 0}}},
        {LetterColumn::BEZ, {{"J", 0}, {"N", 1}}},
        {LetterColumn::FARBE, {{"keine", 0}, {"natürliche", 1}, {"ÖNorm", 2}}},
    };
    for (const Case& c : cases) {
        for (const auto& [text, code] : c.letters) {
            const QString letter = QString::fromUtf8(text);
            EXPECT_EQ(letterCode(c.column, letter), code) << text;
            EXPECT_EQ(letterText(c.column, code), letter) << text;
        }
    }
    // Exact texts only; codes outside the list have no text.
    EXPECT_EQ(letterCode(LetterColumn::KSCH, QStringLiteral("c")), std::nullopt);
    EXPECT_EQ(letterCode(LetterColumn::PAS, QStringLiteral("N, T")), std::nullopt);
    EXPECT_EQ(letterCode(LetterColumn::KZS, QString()), std::nullopt);
    EXPECT_EQ(letterText(LetterColumn::FARBE, 3), std::nullopt);
    EXPECT_EQ(letterText(LetterColumn::KSCH, 0), std::nullopt);
}

TEST(InputCodeMap, option_buttons_stand_for_their_codes) {
    struct Case {
        OptionGroup group;
        std::vector<std::int16_t> codes; // button i gives codes[i]
    };
    const Case cases[] = {
        {OptionGroup::BR, {1, -1}},
        {OptionGroup::RR, {-1, 1}},
        {OptionGroup::Z1, {-1, 1, 2, 3, 4, 5}},
        {OptionGroup::Z7, {0, 1}},
        {OptionGroup::Z10, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.codes.size(); ++i) {
            EXPECT_EQ(optionCode(c.group, int(i)), c.codes[i]);
            EXPECT_EQ(optionIndex(c.group, c.codes[i]), int(i));
        }
        EXPECT_EQ(optionCode(c.group, -1), std::nullopt); // no button chosen
        EXPECT_EQ(optionCode(c.group, int(c.codes.size())), std::nullopt);
    }
    EXPECT_EQ(optionIndex(OptionGroup::BR, 0), std::nullopt);
    EXPECT_EQ(optionIndex(OptionGroup::Z10, 0), std::nullopt);
}

TEST(InputCodeMap, the_method_comes_from_three_controls) {
    // surface list, method list, earth-pressure box -> BVERF
    EXPECT_EQ(methodCode(0, 0, 0), 1);
    EXPECT_EQ(methodCode(0, 0, 1), 2);
    EXPECT_EQ(methodCode(0, 1, 0), 5);
    EXPECT_EQ(methodCode(0, 1, 1), 5);
    EXPECT_EQ(methodCode(1, 0, 0), 3);
    EXPECT_EQ(methodCode(1, 0, 1), 4);
    EXPECT_EQ(methodCode(1, 1, 2), 6);
    EXPECT_EQ(methodCode(-1, 0, 0), std::nullopt); // no slip-surface type chosen
    EXPECT_EQ(methodCode(0, 0, 2), std::nullopt);  // greyed box under Bishop/Janbu
    for (std::int16_t code = 1; code <= 6; ++code) {
        const auto state = methodState(code);
        ASSERT_TRUE(state) << code;
        EXPECT_EQ(methodCode(state->surface, state->method, state->earthPressure.value_or(0)),
                  code);
    }
    // The local mobilisation method leaves the box as it is; other codes change nothing.
    EXPECT_EQ(methodState(5), (MethodState{0, 1, std::nullopt}));
    EXPECT_EQ(methodState(0), std::nullopt);
    EXPECT_EQ(methodState(7), std::nullopt);
}

TEST(InputCodeMap, water_model_and_tension_boxes) {
    EXPECT_EQ(waterModelCode(0, 3), 0); // not ticked: no water, whatever button
    EXPECT_EQ(waterModelCode(1, 0), -1);
    EXPECT_EQ(waterModelCode(1, 5), 5);
    EXPECT_EQ(waterModelCode(1, -1), std::nullopt);
    EXPECT_EQ(waterModelState(0), (WaterModelState{0, std::nullopt}));
    EXPECT_EQ(waterModelState(-1), (WaterModelState{1, 0}));
    EXPECT_EQ(waterModelState(4), (WaterModelState{1, 4}));
    EXPECT_EQ(waterModelState(9), (WaterModelState{1, std::nullopt}));

    EXPECT_EQ(checkCode(0), 0);
    EXPECT_EQ(checkCode(1), 1);
    EXPECT_EQ(checkCode(2), std::nullopt); // greyed
    EXPECT_EQ(checkValue(1), 1);
    EXPECT_EQ(checkValue(3), std::nullopt);
}

} // namespace
