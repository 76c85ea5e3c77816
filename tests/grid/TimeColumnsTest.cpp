// Date and time texts, the time between two moments, and the update of a whole grid: numbering,
// formats and the elapsed-time column.
#include "EditorFixture.h"
#include "grid/DateTexts.h"

using namespace gridtest;

namespace {

TEST(DateTexts, read_dates_and_times_in_the_order_of_the_locale) {
    struct Case {
        const char* name;
        const vb::NumberLocale* locale;
        QString text;
        std::optional<std::int32_t> day;
        std::optional<std::int32_t> second;
        // Defaults to true, so the valid cases leave it out; an invalid case gives no day and no
        // second.
        bool valid = true;
    };
    const Case cases[] = {
        {"German day first", &german, "2.1.1900", 3, std::nullopt},
        {"English month first", &english, "1/2/1900", 3, std::nullopt},
        {"year first", &german, "1900-01-02", 3, std::nullopt},
        {"two-digit year below 30", &german, "1.1.29", 47119, std::nullopt},
        {"two-digit year from 30", &german, "1.1.30", 10959, std::nullopt},
        {"time without seconds", &german, "08:30", std::nullopt, 8 * 3600 + 30 * 60},
        {"afternoon", &english, "2:05:09 PM", std::nullopt, 14 * 3600 + 5 * 60 + 9},
        {"midnight in twelve hours", &english, "12:00 am", std::nullopt, 0},
        {"date and time", &german, " 2.1.1900  23:59:59 ", 3, 86399},
        {"no 30 February", &german, "30.2.2024", {}, {}, false},
        {"no hour 24", &german, "24:00", {}, {}, false},
        {"mixed separators", &german, "1.2/2024", {}, {}, false},
        {"a number", &german, "12,5", {}, {}, false},
        {"empty", &german, "", {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Scoped to one case, so each text is read in its own locale, and the previous one is
        // restored afterwards.
        const vb::ScopedNumberLocale locale(*c.locale);
        const auto moment = grid::readMoment(c.text);
        // ASSERT stops the case at a wrong validity, so day and second are compared only for a
        // text that was read.
        ASSERT_EQ(moment.has_value(), c.valid);
        if (moment) {
            EXPECT_EQ(moment->day, c.day);
            EXPECT_EQ(moment->second, c.second);
        }
    }
}

// Expected in seconds when a time is involved, and in whole days when both times are empty. A
// later first moment gives a negative value, and no valid moment gives 0.
TEST(DateTexts, the_time_between_two_moments) {
    const vb::ScopedNumberLocale locale(german);
    struct Case {
        const char* name;
        QString d1, t1, d2, t2;
        float expected;
    };
    const Case cases[] = {
        {"same day", "1.3.2024", "08:00:00", "1.3.2024", "09:30:00", 5400},
        {"over midnight", "1.3.2024", "23:00:00", "2.3.2024", "01:00:00", 7200},
        {"over a leap day", "28.2.2024", "12:00", "1.3.2024", "12:00", 2 * 86400},
        {"dates without times: whole days", "28.2.2024", "", "1.3.2024", "", 2},
        {"times without dates, backwards", "", "10:00:00", "", "09:00:00", -3600},
        {"nothing valid", "", "", "x", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(grid::ZEITDIFFERENZ(c.d1, c.t1, c.d2, c.t2), c.expected);
    }
}

// A grid of a running number, a series number, a date, a time and the elapsed time.
class ElapsedTime : public EditorOnForm {
protected:
    // Columns 2, 3 and 4 get types 4, 5 and 6: the date, time and elapsed columns. Column 1 holds
    // the series.
    ElapsedTime() : EditorOnForm(5) {
        const vb::ScopedNumberLocale locale(german);
        attach();
        flx.ELSTYP({0, 0, 4, 5, 6});
        grid->Rows(6);
        fillColumn(1, {"1", "1", "1", "2", "2"});
        fillColumn(2, {"1.3.2024", "1.3.2024", "1.3.2024", "1.3.2024", "2.3.2024"});
        fillColumn(3, {"08:00", "08:30", "10:00", "10:15", "08:00"});
    }
    // The locale is set only around the update, so the formatted numbers use the decimal comma.
    QStringList update() {
        const vb::ScopedNumberLocale locale(german);
        flx.AKTUALISIEREN();
        return column(4);
    }
};

TEST_F(ElapsedTime, counts_from_the_row_above_row_one_or_the_start_of_the_series) {
    struct Case {
        const char* name;
        std::int16_t reference;
        QStringList expected;
    };
    // The default unit gives minutes. For example, row 5 at 08:00 on 2.3. measured from row 4 at
    // 10:15 on 1.3. gives 21 h 45 = 1305.
    const Case cases[] = {
        {"the row above", -1, {"0", "30", "90", "15", "1305"}},
        {"row 1", 0, {"0", "30", "120", "135", "1440"}},
        // Rows 2 and 3 from row 1; rows 4 and 5 from row 3, the last of the series before.
        {"by the series in column 1", 1, {"0", "30", "120", "15", "1320"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        flx.EDET(c.reference);
        // Cleared for each case, since the first row keeps a number already in its cell.
        grid->TextMatrix(1, 4, QString());
        EXPECT_EQ(update(), c.expected);
    }
}

TEST_F(ElapsedTime, keeps_a_number_in_the_first_row_and_leaves_rows_without_date_or_time) {
    grid->TextMatrix(1, 4, "7");
    grid->TextMatrix(3, 2, QString());
    grid->TextMatrix(3, 3, QString());
    grid->TextMatrix(3, 4, "old");
    // Row 4 is measured from the empty row 3: nothing to measure, 0.
    EXPECT_EQ(update(), QStringList({"7", "30", "old", "0", "1305"}));
}

TEST_F(ElapsedTime, takes_the_unit_and_the_format_of_the_elapsed_column) {
    flx.EDETE("hh");
    flx.ELFORMAT({std::nullopt, std::nullopt, std::nullopt, std::nullopt, "0.00"});
    // "hh" with "0.00" gives hours: 30 min is "0,50" and 1305 min is "21,75". Row 1 keeps the "0"
    // of the first update.
    EXPECT_EQ(update(), QStringList({"0", "0,50", "1,50", "0,25", "21,75"}));
    flx.EDETE("s");
    // An empty format list takes the formats off again; "s" then gives seconds, e.g. 1305 min is
    // 78300.
    flx.ELFORMAT(::grid::Formats(5));
    EXPECT_EQ(update(), QStringList({"0", "1800", "5400", "900", "78300"}));
}

TEST_F(ElapsedTime, a_date_column_alone_gives_whole_days_and_a_time_column_alone_seconds) {
    flx.ELSTYP({0, 0, 4, 0, 6});
    // A date column alone: only row 5 lies a day after row 4.
    EXPECT_EQ(update(), QStringList({"0", "0", "0", "0", "1"}));

    flx.ELSTYP({0, 0, 0, 5, 6});
    flx.EDETE("x");
    grid->TextMatrix(4, 3, QString());
    grid->TextMatrix(4, 4, "kept");
    // A time column alone, here with the unit "x", gives seconds (30 min is 1800). Row 4 without a
    // time keeps its text, and row 5 measured from it gets 0.
    EXPECT_EQ(update(), QStringList({"0", "1800", "5400", "kept", "0"}));
    grid->TextMatrix(4, 3, "10:15");
    // 08:00 minus 10:15 is −2 h 15 = −8100 s.
    EXPECT_EQ(update().at(4), "-8100"); // the day is not counted
}

TEST_F(ElapsedTime, an_empty_time_beside_a_valid_date_counts_from_midnight) {
    grid->TextMatrix(5, 3, QString());
    // 10:15 on 1.3. to 0:00 on 2.3. is 13 h 45 = 825 min.
    EXPECT_EQ(update().at(4), "825"); // 10:15 on 1.3. to 0:00 on 2.3.
}

TEST_F(ElapsedTime, the_update_renumbers_and_formats_every_cell_of_a_formatted_column) {
    flx.ELSB({10, 10, 10, 10});
    grid->Clear();
    flx.ELSTYP({1, 2, 0, 0});
    flx.ELINDEXMAX(std::int16_t{1});
    grid->Rows(4);
    fillColumn(2, {"1", "abc", ""});
    fillColumn(3, {"2,5", "3", "x"});
    grid->TextMatrix(3, 0, "typed over");
    flx.ELFORMAT({"#0", std::nullopt, "#0.00", QString()});
    {
        const vb::ScopedNumberLocale locale(german);
        flx.AKTUALISIEREN();
    }
    // With ELINDEXMAX 1, column 1 counts 0, 1 and starts again at 0; column 0 goes up by one when
    // it does. The typed text is overwritten.
    EXPECT_EQ(column(0), QStringList({"0", "0", "1"}));
    EXPECT_EQ(column(1), QStringList({"0", "1", "0"}));
    // "#0.00" formats only cells that read as numbers; an empty format, as in column 3, leaves the
    // texts as they were.
    EXPECT_EQ(column(2), QStringList({"1,00", "abc", ""}));
    EXPECT_EQ(column(3), QStringList({"2,5", "3", "x"}));
}

} // namespace
