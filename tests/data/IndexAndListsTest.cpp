// Index queries, data-set lists and row deletion.
#include "DataFixture.h"
#include "data/clsDATEN.h"

namespace {

using data::clsDATEN;
using IndexAndLists = datatest::DataTest;

TEST_F(IndexAndLists, index_gives_the_first_and_last_key_and_the_count_or_zeros) {
    execute("INSERT INTO E4 (ID, POLYNR, PKTNR) VALUES (7, 2, 5), (7, 2, 1), (7, 2, 2), "
            "(7, 1, 9), (7, 3, 0)");
    clsDATEN table;
    table.ETABELLE("E4");
    struct Case {
        const char* name;
        data::Keys keys;
        std::int16_t mini, maxi, count;
    };
    const Case cases[] = {
        {"points 1, 2, 5 of polygon 2", {{"POLYNR", 2}, "PKTNR"}, 1, 5, 3},
        {"no rows under the key", {{"POLYNR", 4}, "PKTNR"}, 0, 0, 0},
        {"the key column alone over the data set", {"POLYNR"}, 1, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::int16_t mini = -1, maxi = -1, count = -1;
        table.Index(mini, maxi, count, c.keys);
        EXPECT_EQ(mini, c.mini);
        EXPECT_EQ(maxi, c.maxi);
        EXPECT_EQ(count, c.count);

        std::int32_t miniL = -1, maxiL = -1, countL = -1;
        table.INDEXL(miniL, maxiL, countL, c.keys);
        EXPECT_EQ(miniL, c.mini);
        EXPECT_EQ(maxiL, c.maxi);
        EXPECT_EQ(countL, c.count);
    }
    vb::Variant first, last;
    std::int16_t count = -1;
    table.INDEXV(first, last, count, {{"POLYNR", 2}, "PKTNR"});
    EXPECT_EQ(first, vb::Variant(std::int16_t(1)));
    EXPECT_EQ(last, vb::Variant(std::int16_t(5)));
    EXPECT_EQ(count, 3);
}

TEST_F(IndexAndLists, index_without_an_id_column_counts_the_whole_table) {
    clsDATEN table;
    table.ESPID("");
    std::int16_t mini = -1, maxi = -1, count = -1;
    table.Index(mini, maxi, count, {"ID"});
    EXPECT_EQ(mini, 0);
    EXPECT_EQ(maxi, 8);
    EXPECT_EQ(count, 3);
}

TEST_F(IndexAndLists, index_errors_show_the_index_box_and_ok_goes_on_with_the_next_step) {
    execute("INSERT INTO E4 (ID, POLYNR, PKTNR) VALUES (7, 1, NULL), (7, 1, 4)");
    clsDATEN table;
    table.ETABELLE("E4");

    // The first value is Null: OK goes on with the last value and the count.
    prompts->answer(ui::vbOK);
    std::int16_t mini = -1, maxi = -1, count = -1;
    table.Index(mini, maxi, count, {{"POLYNR", 1}, "PKTNR"});
    EXPECT_EQ(prompts->last().text, QStringLiteral("VB-Error: 94\nInvalid use of Null"));
    EXPECT_EQ(prompts->last().title, QStringLiteral("Index"));
    EXPECT_EQ(prompts->last().style, ui::vbOKCancel | ui::vbExclamation);
    EXPECT_EQ(mini, -1);
    EXPECT_EQ(maxi, 4);
    EXPECT_EQ(count, 2);

    // Cancel leaves the outputs as they are.
    prompts->answer(ui::vbCancel);
    maxi = count = -1;
    table.Index(mini, maxi, count, {{"POLYNR", 1}, "PKTNR"});
    EXPECT_EQ(maxi, -1);
    EXPECT_EQ(count, -1);

    // A selection that does not open is one failure; INDEXL titles it "Datenfehler".
    prompts->clear();
    prompts->answer(ui::vbOK);
    std::int32_t miniL = -1, maxiL = -1, countL = -1;
    table.ETABELLE("NIX");
    table.INDEXL(miniL, maxiL, countL, {"PKTNR"});
    EXPECT_EQ(prompts->recorded().size(), 1u);
    EXPECT_EQ(prompts->last().title, QStringLiteral("Datenfehler"));
    EXPECT_TRUE(prompts->last().text.startsWith(QStringLiteral("VB-Error: -2147217900\n")));
    EXPECT_EQ(countL, -1);
}

TEST_F(IndexAndLists, data_set_lists_leave_out_id_0_and_pair_by_position) {
    execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (3, 'Damm', 1), (5, 'Anschnitt', 0)");
    clsDATEN table;
    struct Case {
        const char* name;
        bool current;
        std::vector<std::int32_t> ids;
        std::vector<QString> names;
    };
    const Case cases[] = {
        {"all",
         false,
         {5, 3, 7, 8},
         {QStringLiteral("Anschnitt"), QStringLiteral("Damm"), QStringLiteral("Damm"),
          QStringLiteral("Einschnitt")}},
        {"current ones", true, {3, 7}, {QStringLiteral("Damm"), QStringLiteral("Damm")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::int32_t> ids{99};
        std::vector<QString> names{QStringLiteral("alt")};
        table.LID(ids, c.current);
        table.LKEN(names, c.current);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(names, c.names);
    }

    execute("UPDATE E1 SET AKT=0");
    std::vector<std::int32_t> ids{99};
    std::vector<QString> names{QStringLiteral("alt")};
    table.LID(ids, true);
    table.LKEN(names, true);
    EXPECT_EQ(ids, std::vector<std::int32_t>{99});
    EXPECT_EQ(names, std::vector<QString>{QStringLiteral("alt")});

    // A data set without a name cannot be listed by name: the error reaches the caller.
    execute("UPDATE E1 SET KEN=NULL WHERE ID=8");
    EXPECT_THROW(table.LKEN(names), vb::RuntimeError);
}

TEST_F(IndexAndLists, loeschen_deletes_the_rows_under_the_keys_of_the_data_set) {
    struct Case {
        const char* name;
        data::Keys keys;
        const char* left;
    };
    const Case cases[] = {
        {"one polygon", {{"POLYNR", 2}}, "7|1; 8|1; 8|1"},
        {"a key without a value restricts nothing", {"POLYNR"}, "8|1; 8|1"},
        {"no keys", {}, "8|1; 8|1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        execute("DELETE FROM E4 WHERE ID=7");
        execute("INSERT INTO E4 (ID, POLYNR) VALUES (7, 2), (7, 1), (7, 2)");
        clsDATEN table;
        table.ETABELLE("E4");
        EXPECT_TRUE(table.LOESCHEN(c.keys));
        EXPECT_EQ(rows("SELECT ID, POLYNR FROM E4 ORDER BY ID, rowid"), c.left);
    }
}

TEST_F(IndexAndLists, loeschen_returns_false_after_an_error_even_when_ok_goes_on) {
    clsDATEN table;
    table.ETABELLE("NIX");
    prompts->answer(ui::vbOK);
    EXPECT_FALSE(table.LOESCHEN());
    EXPECT_EQ(prompts->last().title, QStringLiteral("Datenfehler"));
    EXPECT_EQ(prompts->last().style, ui::vbOKCancel | ui::vbExclamation);
    EXPECT_TRUE(prompts->last().text.startsWith(QStringLiteral("VB-Error: ")));
}

} // namespace
