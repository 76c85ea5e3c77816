#include "platform/draw/Markup.h"

#include "platform/vb/NumberLocale.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

using draw::markup::measuredText;
using draw::markup::segment;

namespace {

struct RunText {
    bool tag;
    QString kind;
    QString text;
    bool operator==(const RunText&) const = default;
};

std::vector<RunText> runsOf(const draw::markup::Segments& s) {
    std::vector<RunText> result;
    for (const auto& r : s.runs) {
        result.push_back({r.tag, r.kind, r.text});
    }
    return result;
}

void PrintTo(const RunText& r, std::ostream* out) {
    if (r.tag) {
        *out << '{' << r.kind.toStdString() << '}';
    } else {
        *out << "plain";
    }
    *out << " \"" << r.text.toStdString() << '"';
}

} // namespace

TEST(Markup, CutsTextsIntoRunsAsTheRendererDoes) {
    struct Case {
        const char* name;
        QString text;
        std::vector<RunText> runs;
    };
    const QString degree = QString(QChar(0xB0));
    const Case cases[] = {
        {"Greek letter with subscript: an empty plain run between the tags",
         "{g,1}g{t,1}c",
         {{true, "g", "g"}, {false, "", ""}, {true, "t", "c"}, {false, "", ""}}},
        {"overbar", "{q,1}B", {{true, "q", "B"}, {false, "", ""}}},
        {"superscript inside a unit",
         "[kN/m{h,1}2]",
         {{false, "", "[kN/m"}, {true, "h", "2"}, {false, "", "]"}}},
        {"a text without tags is one plain run", "Erddruck", {{false, "", "Erddruck"}}},
        {"a count beyond the text covers the rest",
         "{t,5}ab",
         {{true, "t", "ab"}, {false, "", ""}}},
        {"a count of 0 covers nothing", "{g,0}abc", {{true, "g", ""}, {false, "", "abc"}}},
        {"a character code covers nothing",
         "20{c,176}C",
         {{false, "", "20"}, {true, "c", degree}, {false, "", "C"}}},
        {"a brace without a comma after it ends the text", "ab{xy}", {{false, "", "ab"}}},
        {"after a tag with an empty kind the characters up to the next brace are dropped",
         "{,1}ab cd{g,1}a",
         {{true, "", "a"}, {true, "g", "a"}, {false, "", ""}}},
        {"an unknown kind covers its characters",
         "{x,2}abc",
         {{true, "x", "ab"}, {false, "", "c"}}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        const auto s = segment(tc.text);
        EXPECT_FALSE(s.error);
        EXPECT_EQ(runsOf(s), tc.runs);
    }
}

TEST(Markup, AMalformedTagStopsTheTextWithItsError) {
    struct Case {
        const char* name;
        QString text;
        int error;
        std::size_t runsBefore;
    };
    const Case cases[] = {
        {"count that is not a number", "ab{g,x}c", vb::TypeMismatch, 1},
        {"negative count", "{g,-1}a", vb::InvalidProcedureCall, 0},
        {"character code above 255", "{g,1}a{c,300}", vb::InvalidProcedureCall, 2},
        {"closing brace missing after the comma", "{g,1a", vb::InvalidProcedureCall, 0},
        {"closing brace before the comma", "{g}1,a", vb::InvalidProcedureCall, 0},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        const auto s = segment(tc.text);
        ASSERT_TRUE(s.error);
        EXPECT_EQ(s.error->number, tc.error);
        EXPECT_EQ(s.runs.size(), tc.runsBefore);
    }
}

TEST(Markup, CountsAreReadWithTheLocaleAndRoundedHalfToEven) {
    vb::ScopedNumberLocale german(vb::NumberLocale{QLatin1Char(','), QStringLiteral("de")});
    EXPECT_EQ(segment("{t,2,5}abcd").runs.front().text, "ab");
    EXPECT_EQ(segment("{t,3,5}abcd").runs.front().text, "abcd");
    EXPECT_TRUE(segment("{t,2.5}abcd").error);
}

TEST(Markup, TheMeasuredTextDropsEveryTagFromItsBraceToTheNextClosingBrace) {
    struct Case {
        const char* text;
        const char* measured;
    };
    const Case cases[] = {
        {"{g,1}g{t,1}c", "gc"},      {"a}b{g,1}c", "a}bc"}, // a stray closing brace is a character
        {"ab{g,1c", "ab{g,1c"},                             // a brace without a closing one stays
        {"20{c,176}C", "20C"}, // the character of a code tag is not measured
        {"[kN/m{h,1}2]", "[kN/m2]"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.text);
        EXPECT_EQ(measuredText(tc.text), tc.measured);
    }
}

TEST(Markup, ALimitCutsTheTextWhereItsRunsHoldThatManyCharacters) {
    struct Case {
        const char* name;
        QString text;
        qsizetype limit;
        std::vector<RunText> runs;
        std::optional<qsizetype> cut;
    };
    const QString degree = QString(QChar(0xB0));
    const Case cases[] = {
        {"a plain text within the limit is whole", "Erddruck", 8, {{false, "", "Erddruck"}}, {}},
        {"a plain text beyond it is cut", "Erddruck", 3, {{false, "", "Erd"}}, 3},
        {"the plain run before a tag is cut", "[kN/m{h,1}2]", 3, {{false, "", "[kN"}}, 3},
        {"the limit reached before a tag ends the text there",
         "[kN/m{h,1}2]",
         5,
         {{false, "", "[kN/m"}},
         5},
        {"the limit reached after a tag ends the text after it",
         "[kN/m{h,1}2]",
         6,
         {{false, "", "[kN/m"}, {true, "h", "2"}},
         11},
        {"the characters a tag covers are cut", "{t,5}abcdef", 3, {{true, "t", "abc"}}, 8},
        {"a character code counts one",
         "20{c,176}C",
         3,
         {{false, "", "20"}, {true, "c", degree}},
         9},
        {"a user's brace counts one", "a{c,123}b", 2, {{false, "", "a"}, {true, "c", "{"}}, 8},
        {"a malformed tag after the cut is not read", "ab{h,1}x{h,1", 2, {{false, "", "ab"}}, 2},
        {"a limit of 0 draws nothing", "ab", 0, {}, 0},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        const auto s = segment(tc.text, tc.limit);
        EXPECT_FALSE(s.error);
        EXPECT_EQ(runsOf(s), tc.runs);
        EXPECT_EQ(s.cut, tc.cut);
        // The text cut there draws what the runs hold (an empty plain run may follow a tag).
        if (s.cut) {
            auto again = runsOf(segment(tc.text.left(*s.cut)));
            if (!again.empty() && again.back() == RunText{false, "", ""}) {
                again.pop_back();
            }
            EXPECT_EQ(again, tc.runs);
        }
    }
}
