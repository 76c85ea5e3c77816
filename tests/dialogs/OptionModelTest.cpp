// The option check and what the option dialogs work out apart from their windows.
#include "dialogs/OptionModel.h"

#include "dialogs/OptionCheck.h"
#include "platform/ui/PromptService.h"
#include "platform/vb/NumberLocale.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

using namespace dialogs;

// The German locale takes a comma as its decimal separator, the English one a point.
const vb::NumberLocale german{QLatin1Char(','), QStringLiteral("de")};
const vb::NumberLocale english{QLatin1Char('.'), QStringLiteral("en")};

// Language 3 gives German messages and language 1 English ones. The text is trimmed in place
// whether it is accepted or refused, and a text of spaces alone is accepted and becomes empty.
TEST(OptionCheck, judges_trims_and_explains_in_the_language_asked) {
    const QString limits = QStringLiteral("Zahlenwert außerhalb der vorgegeben Schranken:\r\n");
    struct Row {
        const char* text;
        float lower, upper;
        bool whole;
        int language;
        const char* message; // nullptr: accepted without a message
        const char* trimmed;
    };
    const Row rows[] = {
        {"   ", 0, 1, false, 3, nullptr, ""},
        {" 0,5 ", 0, 1, false, 3, nullptr, "0,5"},
        {"0.5", 0, 1, false, 3, nullptr, "0.5"}, // the point is a decimal point here too
        {"10", 0, 10, true, 3, nullptr, "10"},
        {"11", 0, 10, true, 3, "Minimum: 0, Maximum: 10", "11"},
        {"2,5", 0, 10, true, 3, "Eingegeber Wert ist keine ganze Zahl!", "2,5"},
        {"-1,5", -10, 10, true, 3, "Eingegeber Wert ist keine ganze Zahl!", "-1,5"},
        {"abc", 0, 10, false, 3, "Eingegeber Wert ist kein gültiges Zahlenformat!", "abc"},
        {"0", 1e-6f, 1e6f, false, 3, "Minimum: 1E-06, Maximum: 1000000", "0"},
        {"1000000", 1e-6f, 1e6f, false, 3, nullptr, "1000000"},
        {"12,5", 0, 10, true, 3, "Minimum: 0, Maximum: 10", "12,5"}, // limits before wholeness
        {"abc", 0, 10, false, 1, "Type of value is not numeric!", "abc"},
        {"11", 0, 10, true, 1, "Numeric value out of preset limits:\r\nMinimum: 0, Maximum: 10",
         "11"},
        {"2,5", 0, 10, true, 1, "Type of value is not an integer!", "2,5"},
    };
    vb::ScopedNumberLocale locale(german);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text + std::string(" language ") + std::to_string(row.language));
        ScriptedPrompts prompts;
        // A refused row scripts one OK for its message box. Accepted rows script none and must
        // record none.
        if (row.message != nullptr) {
            prompts->answer(ui::vbOK);
        }
        QString text = QString::fromUtf8(row.text);
        // The arguments are the text (trimmed in place), lower and upper limit, whole-number flag,
        // date flag, title and language; the result is true only when the text is accepted.
        EXPECT_EQ(PRUEFEN(text, row.lower, row.upper, row.whole, false, QStringLiteral("Titel"),
                          row.language),
                  row.message == nullptr);
        EXPECT_EQ(text, QString::fromUtf8(row.trimmed));
        if (row.message == nullptr) {
            EXPECT_TRUE(prompts->recorded().empty());
            continue;
        }
        ASSERT_EQ(prompts->recorded().size(), 1u);
        // The check uses endsWith because the German limits message opens with a fixed first line,
        // which is checked separately below.
        EXPECT_TRUE(prompts->last().text.endsWith(QString::fromUtf8(row.message)))
            << prompts->last().text.toStdString();
        if (QString::fromUtf8(row.message).startsWith(QStringLiteral("Minimum")) &&
            row.language == 3) {
            EXPECT_TRUE(prompts->last().text.startsWith(limits));
        }
        EXPECT_EQ(prompts->last().title, "Titel");
        // The dialogs' German messages carry the exclamation icon; the English form only its
        // date message.
        EXPECT_EQ(prompts->last().style,
                  row.language == 3 ? ui::vbOKOnly | ui::vbExclamation : ui::vbOKOnly);
    }
}

// Languages 0 and 2 refuse without any message box. With the date flag set, the text is judged as
// a date or time: "12:30" passes, while "0.5" fails with the German date message, since this call
// gives no language argument.
TEST(OptionCheck, other_languages_refuse_in_silence_and_dates_are_dates) {
    vb::ScopedNumberLocale locale(german);
    ScriptedPrompts prompts;
    QString text = QStringLiteral("abc");
    EXPECT_FALSE(PRUEFEN(text, 0, 1, false, false, QStringLiteral("T"), 0));
    text = QStringLiteral("11");
    EXPECT_FALSE(PRUEFEN(text, 0, 10, false, false, QStringLiteral("T"), 2));
    EXPECT_TRUE(prompts->recorded().empty());

    text = QStringLiteral("12:30");
    EXPECT_TRUE(PRUEFEN(text, 0, 0, false, true, QStringLiteral("T")));
    prompts->answer(ui::vbOK);
    text = QStringLiteral("0.5");
    EXPECT_FALSE(PRUEFEN(text, 0, 1, false, true, QStringLiteral("T")));
    EXPECT_EQ(prompts->last().text, "Eingegeber Wert ist kein gültiges Datums- oder Zeitformat!");
}

TEST(OptionNumbers, a_point_and_the_locale_decimal_both_read_as_decimals) {
    {
        vb::ScopedNumberLocale locale(german);
        // Under German both separators read as decimals, but "1.000,5", with a grouping point
        // before the comma, is refused.
        EXPECT_EQ(optionNumber(QStringLiteral("2,5")), 2.5);
        EXPECT_EQ(optionNumber(QStringLiteral("2.5")), 2.5);
        EXPECT_EQ(optionNumber(QStringLiteral("1.000,5")), std::nullopt);
        // scaleText shows ten times the value: 0.1234567 becomes 1,235, 0.5 becomes 5, and 0 stays
        // 0, with no trailing zeros.
        EXPECT_EQ(scaleText(0.1234567f), "1,235");
        EXPECT_EQ(scaleText(0.5f), "5");
        EXPECT_EQ(scaleText(0.0f), "0");
    }
    // Under English only the point is a decimal, and a comma makes the text unreadable.
    vb::ScopedNumberLocale locale(english);
    EXPECT_EQ(optionNumber(QStringLiteral("2.5")), 2.5);
    EXPECT_EQ(optionNumber(QStringLiteral("2,5")), std::nullopt);
    EXPECT_EQ(scaleText(0.1234567f), "1.235");
}

// firstAtLeast returns the index of the first list entry not below the value, or -1 when every
// entry is below it.
TEST(OptionLists, the_window_lists_round_up_to_their_next_entry) {
    const auto& minima = crossSectionMinima();
    const auto& widths = crossSectionWidths();
    ASSERT_EQ(minima.size(), 401u);
    ASSERT_EQ(widths.size(), 100u);
    EXPECT_EQ(minima.front(), -1000);
    EXPECT_EQ(widths.back(), 500);
    struct Row {
        const std::vector<std::int64_t>* list;
        float value;
        std::int64_t shown; // 0 with `none`
        bool none;
    };
    // Worked rows: 12.5 gives the width 15, and 10 finds itself exactly. -1200 lies below the list
    // and gives its first entry, -1000. Both 1002 and 600 lie past the end and give -1.
    const Row rows[] = {
        {&minima, -3.0f, 0, false},  {&widths, 12.5f, 15, false}, {&minima, -1200.0f, -1000, false},
        {&minima, 1002.0f, 0, true}, {&widths, 600.0f, 0, true},  {&widths, 10.0f, 10, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        const int index = firstAtLeast(*row.list, row.value);
        if (row.none) {
            EXPECT_EQ(index, -1);
        } else {
            ASSERT_GE(index, 0);
            EXPECT_EQ((*row.list)[std::size_t(index)], row.shown);
        }
    }
}

TEST(OptionLists, force_lists_follow_the_exponent_clamped_to_two_to_ten) {
    struct Row {
        std::optional<std::int16_t> EXPMAX;
        int exponent;
        std::int64_t step;
    };
    // The rows show a step of 5·10^(exponent−2): 5 at 2, 50 at 3, 5·10^7 at 9 and 5·10^8 at 10. A
    // null, 0 or -4 gives exponent 2, and 12 gives 10. Lower bounds run from -20 to +20 steps and
    // widths from 1 to 20 steps.
    const Row rows[] = {{3, 3, 50}, {2, 2, 5},        {std::nullopt, 2, 5}, {0, 2, 5},
                        {-4, 2, 5}, {9, 9, 50000000}, {12, 10, 500000000},  {10, 10, 500000000}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.exponent);
        const ForceLists lists = forceLists(row.EXPMAX);
        EXPECT_EQ(lists.exponent, row.exponent);
        ASSERT_EQ(lists.minima.size(), 41u);
        ASSERT_EQ(lists.widths.size(), 20u);
        EXPECT_EQ(lists.minima.front(), -20 * row.step);
        EXPECT_EQ(lists.minima[1] - lists.minima[0], row.step);
        EXPECT_EQ(lists.minima.back(), 20 * row.step);
        EXPECT_EQ(lists.widths.front(), row.step);
        EXPECT_EQ(lists.widths.back(), 20 * row.step);
    }
    // The stored window -730 ... 120 at exponent 3 shows as -700 and 850.
    const ForceLists lists = forceLists(3);
    EXPECT_EQ(lists.widths[std::size_t(firstAtLeast(lists.widths, 850.0f))], 850);
    EXPECT_EQ(lists.minima[std::size_t(firstAtLeast(lists.minima, -730.0f))], -700);
}

// Collects, in the order given, the column names belonging to one table; the order matters for the
// exact G0 comparison below.
QStringList names(const std::vector<OptionColumn>& columns, OptionTable table) {
    QStringList list;
    for (const OptionColumn& c : columns) {
        if (c.table == table) {
            list << QString::fromLatin1(c.column);
        }
    }
    return list;
}

TEST(CrossSectionColumns, ok_writes_what_page_method_and_optimisation_call_for) {
    struct Row {
        const char* name;
        ServedPage page;
        std::int16_t BVERF;
        std::int16_t OPT;
        QStringList written;
        QStringList notWritten;
    };
    const Row rows[] = {
        {"input page, circles, no optimisation",
         ServedPage::Input,
         1,
         0,
         {"E10.BO4", "E10.BO16", "E10.BO45", "A1.KMEV", "A1.BO50", "A1.BO51", "A1.BO52", "A1.IT",
          "A1.DEF", "A1.BO70", "A1.BO75", "A1.BO77", "A1.BO78"},
         {"E10.BO19", "E10.BO28", "A1.BO60", "A1.BO61", "A1.BO62"}},
        {"result page, prisms, optimisation",
         ServedPage::Result,
         3,
         2,
         {"E10.BO19", "E10.BO28", "A1.BO60", "A1.BO61", "A1.BO62"},
         {"E10.BO4", "E10.BO16", "E10.BO45", "A1.BO50", "A1.BO51", "A1.BO52", "A1.IT", "A1.DEF"}},
        {"input page with an optimisation",
         ServedPage::Input,
         5,
         1,
         {"E10.BO4", "E10.BO45"},
         {"A1.BO50", "A1.IT", "A1.DEF", "A1.BO60", "A1.BO62"}},
        {"result page, circles, no optimisation",
         ServedPage::Result,
         2,
         0,
         {"A1.BO50", "A1.IT", "E10.BO16"},
         {"A1.BO60", "E10.BO45", "E10.BO28"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The page, BVERF and OPT decide which optional E10 and A1 columns OK writes; the rows
        // check a set that must appear and one that must not.
        const auto columns = crossSectionColumns(row.page, row.BVERF, row.OPT);
        QStringList all;
        for (const OptionColumn& c : columns) {
            all << (c.table == OptionTable::G0    ? QStringLiteral("G0.")
                    : c.table == OptionTable::E10 ? QStringLiteral("E10.")
                                                  : QStringLiteral("A1.")) +
                       QString::fromLatin1(c.column);
        }
        for (const QString& c : row.written) {
            EXPECT_TRUE(all.contains(c)) << c.toStdString();
        }
        for (const QString& c : row.notWritten) {
            EXPECT_FALSE(all.contains(c)) << c.toStdString();
        }
        // removeDuplicates returns how many entries it removed, so 0 means no table.column is
        // written twice.
        EXPECT_EQ(all.removeDuplicates(), 0);
        // Written on every OK, whatever the page.
        EXPECT_EQ(names(columns, OptionTable::G0),
                  QStringList(
                      {"RL", "RR", "RO", "RU", "XMIN", "XMAX", "YMIN", "YMAX", "MX", "MY", "MSP"}));
        for (const char* c : {"BO0", "BO1", "BO2", "BO3", "BO5", "BO7", "BO8", "BO9", "BO10",
                              "BO15", "BO22", "BO44", "BOLSE", "BOLHE", "KMS", "SPMUS"}) {
            EXPECT_TRUE(names(columns, OptionTable::E10).contains(c)) << c;
        }
    }
}

TEST(CrossSectionGroups, the_page_method_and_data_set_decide_the_groups) {
    // The input page leaves out every result group whatever the other arguments.
    const auto input = crossSectionGroups(ServedPage::Input, 1, 0, 0, 0);
    EXPECT_FALSE(input.resultScales);
    EXPECT_FALSE(input.optimisationTab);
    EXPECT_FALSE(input.localMobilisation);
    EXPECT_FALSE(input.resultSurfaces);
    EXPECT_TRUE(input.profiles);
    EXPECT_TRUE(input.net); // always on the input page
    EXPECT_FALSE(input.elements);
    const auto prisms = crossSectionGroups(ServedPage::Result, 4, 0, 1, 0);
    EXPECT_TRUE(prisms.resultSurfaces);
    EXPECT_TRUE(prisms.prisms);
    EXPECT_FALSE(prisms.circles);
    EXPECT_TRUE(prisms.isoLines);
    EXPECT_FALSE(prisms.evolution);
    // On a result page the last argument decides the net: 0 here gives none, and 12 in the
    // optimised call gives one.
    EXPECT_FALSE(prisms.net); // no net elements
    EXPECT_TRUE(prisms.elements);
    EXPECT_FALSE(prisms.profiles);
    // With OPT 2 the evolution group appears, while isoLines goes off, unlike in the prisms call
    // above.
    const auto optimised = crossSectionGroups(ServedPage::Result, 2, 2, 0, 12);
    EXPECT_TRUE(optimised.circles);
    EXPECT_TRUE(optimised.evolution);
    EXPECT_FALSE(optimised.isoLines);
    EXPECT_TRUE(optimised.net);
}

} // namespace
