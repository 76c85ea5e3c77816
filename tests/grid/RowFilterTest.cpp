// The row filter: its three questions, the rows it keeps, and how it ends.
#include "EditorFixture.h"

using namespace gridtest;

namespace {

// The title every error box of the filter must carry; expectMessage checks it on each message it
// is given.
const QString filterBox = QStringLiteral("MSFlexGrid / Zeilenfilter");
const QString invalidFirst = QStringLiteral("Ungültige Angabe für die Nummer der ersten Zeile!");
const QString invalidLast = QStringLiteral("Ungültige Angabe für die Nummer der letzten Zeile!");

// The numbers from `from` to `to` in steps of `by`, as texts.
QStringList numbers(int from, int to, int by = 1) {
    // The list is empty when `from` is above `to`; numbers(10, 100, 10) gives the ten texts "10"
    // to "100".
    QStringList texts;
    for (int n = from; n <= to; n += by) {
        texts << QString::number(n);
    }
    return texts;
}

// A grid with an index column (0) and a column holding each row's original number (1).
class RowFilter : public EditorOnForm {
protected:
    // Two columns: ELSTYP gives column 0 type 1 and column 1 type 0, and the tests expect column 0
    // to be renumbered by each filter.
    RowFilter() : EditorOnForm(2) {
        attach();
        flx.ELSTYP({1, 0});
    }

    // Only column 1 is written, so column 0 keeps whatever an earlier case or filter left in it;
    // the tests look at column 0 only after a filter has run.
    void numberedRows(int count) {
        grid->Rows(1 + count);
        for (int r = 1; r <= count; ++r) {
            grid->TextMatrix(r, 1, QString::number(r));
        }
    }

    // Queued in order; the filter takes one answer per question: first row, last row, reduced
    // count.
    void answer(const QStringList& inputs) {
        for (const QString& text : inputs) {
            prompts->answerInput(text);
        }
    }

    // `i` counts every recorded prompt, inputs and messages alike, so each rejected answer adds
    // two: its message and the question asked again. The ASSERT stops before indexing past the
    // record.
    void expectMessage(std::size_t i, const QString& text) {
        ASSERT_LT(i, prompts->recorded().size());
        const ui::Prompt& prompt = prompts->recorded()[i];
        EXPECT_EQ(prompt.kind, ui::PromptKind::Message);
        EXPECT_EQ(prompt.text, text);
        EXPECT_EQ(prompt.title, filterBox);
        EXPECT_EQ(prompt.style, ui::vbOKCancel | ui::vbExclamation);
    }

    // Held for the fixture's lifetime, so "2,5" is read with a decimal comma.
    const vb::ScopedNumberLocale locale{german};
};

TEST_F(RowFilter, keeps_the_multiples_of_the_step_width_between_the_first_and_the_last_row) {
    struct Case {
        const char* name;
        int rows;
        QStringList answers; // first row, last row, reduced count
        QStringList kept;
    };
    const Case cases[] = {
        {"1 to 100 down to 10", 110, {"1", "100", "10"}, numbers(10, 100, 10) + numbers(101, 110)},
        {"0 to 10 down to 3", 15, {"0", "10", "3"}, {"3", "6", "9", "11", "12", "13", "14", "15"}},
        {"a half rounds down, 5 / 2 to even", 9, {"2,5", "7", "2"}, {"1", "2", "4", "6", "8", "9"}},
        {"a count of the range keeps all", 12, {"1", "10", "9"}, numbers(1, 12)},
    };
    // The step width is (last − first) / count, rounded: 99 / 10 gives 10, 10 / 3 gives 3, 5 / 2
    // gives 2, 9 / 9 gives 1. Rows in the range are kept only if their number is a multiple of it;
    // rows outside the range stay.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        numberedRows(c.rows);
        prompts->clear();
        answer(c.answers);
        flx.ZEILENFILTER();
        EXPECT_EQ(column(1), c.kept);
        // Renumbered from the first data row.
        EXPECT_EQ(column(0), numbers(0, int(c.kept.size()) - 1));
    }
    // The questions, their title and default answers (the last as left by the first case).
    numberedRows(110);
    prompts->clear();
    answer({"1", "100", "10"});
    flx.ZEILENFILTER();
    const auto& asked = prompts->recorded();
    // With only valid answers no message is shown: exactly the three questions.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].text, "Erste Zeile: ");
    EXPECT_EQ(asked[0].defaultText, "0");
    EXPECT_EQ(asked[1].text, "Letzte Zeile: ");
    EXPECT_EQ(asked[1].defaultText, "109");
    EXPECT_EQ(asked[2].text, "Reduzierte Zeilenanzahl: ");
    EXPECT_EQ(asked[2].defaultText, "99");
    for (const ui::Prompt& prompt : asked) {
        EXPECT_EQ(prompt.kind, ui::PromptKind::Input);
        EXPECT_EQ(prompt.title, "Zeilenfilter");
    }
}

TEST_F(RowFilter, asks_again_after_an_invalid_answer) {
    numberedRows(12);
    // Each rejected answer is followed by OK for its message; then the question is asked again.
    prompts->answerInput("abc").answer(ui::vbOK).answerInput("1");
    prompts->answerInput("").answer(ui::vbOK).answerInput("10");
    for (const char* count : {"0", "10", "abc"}) {
        prompts->answerInput(count).answer(ui::vbOK);
    }
    prompts->answerInput("3");
    flx.ZEILENFILTER();
    expectMessage(1, invalidFirst);
    expectMessage(4, invalidLast);
    // Record order: first row at 0–2, last row at 3–5, then the count as input and message pairs
    // 6/7, 8/9 and 10/11, with the accepted "3" at 12.
    for (const std::size_t i : {7u, 9u, 11u}) {
        expectMessage(i, invalidLast); // the count's message names the last row too
        EXPECT_EQ(prompts->recorded()[i - 1].defaultText, "9");
    }
    // (10 − 1) / 3 gives step 3: rows 3, 6 and 9 stay in the range, and 11 and 12 lie outside it.
    EXPECT_EQ(column(1), QStringList({"3", "6", "9", "11", "12"}));
}

TEST_F(RowFilter, cancel_at_a_message_leaves_the_grid_as_it_was) {
    // Each list ends with an answer that is rejected: at the first, the second and the third
    // question in turn. Cancel then answers that message.
    const std::vector<QStringList> answers{{""}, {"1", "x"}, {"1", "10", "11"}};
    for (const QStringList& inputs : answers) {
        SCOPED_TRACE(inputs.join(' ').toStdString());
        numberedRows(12);
        grid->TextMatrix(1, 0, "x"); // a renumbering would overwrite it
        prompts->clear();
        answer(inputs);
        prompts->answer(ui::vbCancel);
        flx.ZEILENFILTER();
        EXPECT_EQ(column(1), numbers(1, 12));
        EXPECT_EQ(grid->TextMatrix(1, 0), "x");
    }
}

TEST_F(RowFilter, a_row_beyond_the_grid_shows_the_standard_box_and_ok_goes_on_with_the_next) {
    numberedRows(5);
    answer({"1", "7", "3"}); // step width 2; rows 7 and 6 do not exist
    prompts->answer(ui::vbOK);
    flx.ZEILENFILTER();
    // Three inputs come first, so the one error box is the fourth prompt. With step (7 − 1) / 3 =
    // 2, rows 2 and 4 stay and rows 1, 3 and 5 go.
    expectMessage(3, "VB-Error: 381\nInvalid property array index");
    EXPECT_EQ(column(1), QStringList({"2", "4"}));
    EXPECT_EQ(column(0), QStringList({"0", "1"}));
}

} // namespace
