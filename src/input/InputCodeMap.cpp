/*
 * Keeps constant tables that pair control states of the input form with stored codes, and answers
 * lookups both ways by scanning the same table, so each pairing is written once. Letter columns
 * map pick-list texts to codes, option groups map a button's array position to its code, and check
 * boxes map 0 and 1. The method table maps three control values to a BVERF code. Z1 adds its None
 * code for an unticked box on top of the option group, and a method entry can match any check-box
 * value.
 */
#include "input/InputCodeMap.h"

#include "schema/InputCodes.h"

#include <algorithm>
#include <array>
#include <span>

namespace input {

namespace {

using schema::code;

// A pick-list text and its code. The text is a UTF-8 literal converted with fromUtf8 at each
// comparison, so entries with non-ASCII letters such as "natürliche" match the grid's QString.
struct Letter {
    const char* text; // UTF-8
    std::int16_t code;
};

// Within a table, both the texts and the codes must be unique: letterCode returns the first text
// match and letterText the first code match, so a duplicate would leave an entry unreachable.
constexpr Letter ksch[] = {{"C", code(schema::E3::KSCH::Coulomb)},
                           {"M", code(schema::E3::KSCH::Mohr)}};
constexpr Letter kzs[] = {{"D", code(schema::E9::KZS::Dowel)},
                          {"B", code(schema::E9::KZS::Reinforcement)},
                          {"A", code(schema::E9::KZS::Anchor)}};
constexpr Letter kensps[] = {{"h", code(schema::E9::KENSPS::SpecificResistance)},
                             {"K", code(schema::E9::KENSPS::FrictionSuperposition)}};
// These are whole-cell texts: "N,T" is one entry, not two letters.
constexpr Letter pas[] = {{"N,T", code(schema::E9::PAS::NormalAndTangential)},
                          {"T", code(schema::E9::PAS::Tangential)}};
constexpr Letter circlePktk[] = {{"J", code(schema::E12::PKTK::ThroughFixedPoint)},
                                 {"N", code(schema::E12::PKTK::RadiusRange)}};
constexpr Letter prismPktk[] = {{"J", code(schema::E13_2::PKTK::RangeFixed)},
                                {"N", code(schema::E13_2::PKTK::AllPointsMove)}};
constexpr Letter bez[] = {{"J", code(schema::E16::BEZ::Shown)},
                          {"N", code(schema::E16::BEZ::Hidden)}};
constexpr Letter farbe[] = {{"keine", code(schema::E16::FARBE::None)},
                            {"natürliche", code(schema::E16::FARBE::Natural)},
                            {"ÖNorm", code(schema::E16::FARBE::BySoilType)}};

// Returns a span over a static array, so the result stays valid after the call; a value outside
// the switch gets an empty span, and both letter lookups then return none.
std::span<const Letter> letters(LetterColumn column) {
    switch (column) {
    case LetterColumn::KSCH:
        return ksch;
    case LetterColumn::KZS:
        return kzs;
    case LetterColumn::KENSPS:
        return kensps;
    case LetterColumn::PAS:
        return pas;
    case LetterColumn::CirclePKTK:
        return circlePktk;
    case LetterColumn::PrismPKTK:
        return prismPktk;
    case LetterColumn::BEZ:
        return bez;
    case LetterColumn::FARBE:
        return farbe;
    }
    return {};
}

// Button i of a group stands for codes[i].
constexpr std::int16_t br[] = {code(schema::E2::BR::Right), code(schema::E2::BR::Left)};
constexpr std::int16_t rr[] = {code(schema::E2::RR::AgainstX), code(schema::E2::RR::AlongX)};
// Z1::None is not in this array: waterModelCode adds it for an unticked box, and optionIndex finds
// no button for it.
constexpr std::int16_t z1[] = {
    code(schema::E2::Z1::SurfaceWaterOnly),          code(schema::E2::Z1::OneLineHorizontalFlow),
    code(schema::E2::Z1::OneLineSlopeParallelFlow),  code(schema::E2::Z1::TwoLinesHorizontalFlow),
    code(schema::E2::Z1::TwoLinesSlopeParallelFlow), code(schema::E2::Z1::TriangleNet)};
constexpr std::int16_t z7[] = {code(schema::E2::Z7::LargerOfBoth),
                               code(schema::E2::Z7::Superposition)};
constexpr std::int16_t z10[] = {
    code(schema::E11::Z10::RelativeHeight), code(schema::E11::Z10::MeanInclination),
    code(schema::E11::Z10::ConstantInclination), code(schema::E11::Z10::SecantOfSlipSurface)};

std::span<const std::int16_t> buttons(OptionGroup group) {
    switch (group) {
    case OptionGroup::BR:
        return br;
    case OptionGroup::RR:
        return rr;
    case OptionGroup::Z1:
        return z1;
    case OptionGroup::Z7:
        return z7;
    case OptionGroup::Z10:
        return z10;
    }
    return {};
}

// The index is the check-box value, 0 unticked and 1 ticked; a greyed value of 2 falls outside and
// has no code.
constexpr std::int16_t checkCodes[] = {code(schema::Switch::Off), code(schema::Switch::On)};

// The method table: surface list, method list, earth-pressure box (none: any), code.
struct Method {
    int surface;
    int method;
    // Empty means the entry matches whatever the check box holds, greyed included.
    std::optional<int> earthPressure;
    schema::E2::BVERF code;
};
// Searched in order, and the first match wins. For surface 0 and method 0 the box picks between
// the first two entries, and a greyed box (2) matches neither, giving none; method 1 matches
// whatever the box holds.
constexpr Method methods[] = {
    {0, 0, 0, schema::E2::BVERF::CircleBishop},
    {0, 0, 1, schema::E2::BVERF::CircleBishopEarthPressure},
    {0, 1, std::nullopt, schema::E2::BVERF::CircleLocalMobilisation},
    {1, 0, 0, schema::E2::BVERF::PrismJanbu},
    {1, 0, 1, schema::E2::BVERF::PrismJanbuEarthPressure},
    {1, 1, std::nullopt, schema::E2::BVERF::PrismLocalMobilisation},
};

} // namespace

std::optional<std::int16_t> letterCode(LetterColumn column, const QString& text) {
    for (const Letter& letter : letters(column)) {
        if (text == QString::fromUtf8(letter.text)) {
            return letter.code;
        }
    }
    return std::nullopt;
}

std::optional<QString> letterText(LetterColumn column, std::int16_t code) {
    for (const Letter& letter : letters(column)) {
        if (letter.code == code) {
            return QString::fromUtf8(letter.text);
        }
    }
    return std::nullopt;
}

std::optional<std::int16_t> optionCode(OptionGroup group, int index) {
    const auto codes = buttons(group);
    // The bounds check also rejects −1 for no selected button; Z1 with index 6 gives none.
    if (index < 0 || index >= int(codes.size())) {
        return std::nullopt;
    }
    return codes[std::size_t(index)];
}

std::optional<int> optionIndex(OptionGroup group, std::int16_t code) {
    const auto codes = buttons(group);
    const auto found = std::find(codes.begin(), codes.end(), code);
    if (found == codes.end()) {
        return std::nullopt;
    }
    // The array position is the button index: the Z7 code Superposition gives 1.
    return int(found - codes.begin());
}

std::optional<std::int16_t> checkCode(int value) {
    if (value < 0 || value >= int(std::size(checkCodes))) {
        return std::nullopt;
    }
    return checkCodes[std::size_t(value)];
}

std::optional<int> checkValue(std::int16_t code) {
    const auto found = std::find(std::begin(checkCodes), std::end(checkCodes), code);
    if (found == std::end(checkCodes)) {
        return std::nullopt;
    }
    return int(found - std::begin(checkCodes));
}

std::optional<std::int16_t> waterModelCode(int chkZ1, int optZ1) {
    // Only 0 counts as unticked; a greyed box (2) goes on to the option group like a ticked one.
    if (chkZ1 == 0) {
        return code(schema::E2::Z1::None);
    }
    return optionCode(OptionGroup::Z1, optZ1);
}

WaterModelState waterModelState(std::int16_t stored) {
    if (stored == code(schema::E2::Z1::None)) {
        return {0, std::nullopt};
    }
    // The box is ticked even when the code has no button, and optZ1 is then none.
    return {1, optionIndex(OptionGroup::Z1, stored)};
}

std::optional<std::int16_t> methodCode(int surface, int method, int earthPressure) {
    for (const Method& m : methods) {
        if (m.surface == surface && m.method == method &&
            (!m.earthPressure || *m.earthPressure == earthPressure)) {
            return code(m.code);
        }
    }
    return std::nullopt;
}

std::optional<MethodState> methodState(std::int16_t stored) {
    for (const Method& m : methods) {
        if (code(m.code) == stored) {
            // earthPressure is returned as stored: none for the local-mobilisation entries, so the
            // form's check box stays as it is.
            return MethodState{m.surface, m.method, m.earthPressure};
        }
    }
    return std::nullopt;
}

} // namespace input
