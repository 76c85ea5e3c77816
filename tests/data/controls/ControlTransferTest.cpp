// Form controls to a table column and back: DFT* and DTF*.
#include "support/Printers.h"
#include "data/DataFixture.h"
#include "data/clsDATEN.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/TextBox.h"
#include "platform/vb/NumberLocale.h"
#include "support/RuntimeErrors.h"

#include <functional>

namespace {

using namespace controls;
using data::clsDATEN;
using ControlTransfers = datatest::DataTest;

const vb::NumberLocale german{QLatin1Char(','), QStringLiteral("de")};

void fill(ComboBox& box, std::initializer_list<const char*> entries) {
    for (const char* entry : entries) {
        box.AddItem(QString::fromUtf8(entry));
    }
}

TEST_F(ControlTransfers, store_each_control_property_with_its_kind) {
    const vb::ScopedNumberLocale locale(german);
    clsDATEN table;
    table.ETABELLE("E2");
    CheckBox chk;
    ComboBox drop(QString(), nullptr, 2);
    fill(drop, {"1", "2", "3"});
    ListBox lst;
    lst.AddItem(QStringLiteral("Ton"));
    Label lbl;
    lbl.Index(4);
    OptionButton opt;
    TextBox txt;
    struct Case {
        const char* name;
        std::function<bool()> store;
        const char* column;
        const char* stored;
    };
    const Case cases[] = {
        {"a greyed check box stores 2",
         [&] {
             chk.Value(2);
             return table.DFTC("BVERF", chk);
         },
         "BVERF", "2"},
        {"an unticked check box stores 0",
         [&] {
             chk.Value(0);
             return table.DFTCV("BVERF", chk);
         },
         "BVERF", "0"},
        {"a combo box without a selection stores its position -1",
         [&] { return table.DFTML("BVERF", drop); }, "BVERF", "-1"},
        {"a combo box stores its position",
         [&] {
             drop.ListIndex(2);
             return table.DFTML("BVERF", drop);
         },
         "BVERF", "2"},
        {"the text of a drop-down list goes into a number column",
         [&] { return table.DFTMT("NR", drop); }, "NR", "3"},
        {"a list box without a selection stores -1", [&] { return table.DFTIL("NR", lst); }, "NR",
         "-1"},
        {"a list box without a selection stores Null as its entry",
         [&] { return table.DFTI("BEM", lst); }, "BEM", "NULL"},
        {"a list box stores its selected entry",
         [&] {
             lst.ListIndex(0);
             return table.DFTIS("BEM", lst);
         },
         "BEM", "'Ton'"},
        {"a label stores its index", [&] { return table.DFTLI("NR", lbl); }, "NR", "4"},
        {"an option button stores a Boolean",
         [&] {
             opt.Value(true);
             return table.DFTO("BO", opt);
         },
         "BO", "True"},
        {"an empty text box stores Null", [&] { return table.DFTT("BEM", txt); }, "BEM", "NULL"},
        {"a text box stores its text as typed",
         [&] {
             txt.Text(QStringLiteral("2,5"));
             return table.DFTTT("FAK", txt);
         },
         "FAK", "2.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.store());
        EXPECT_EQ(rows((std::string("SELECT ") + c.column + " FROM E2 WHERE ID=7").c_str()),
                  c.stored);
    }
    EXPECT_EQ(rows("SELECT COUNT(*) FROM E2"), "1"); // one row under the data set's key
}

TEST_F(ControlTransfers, read_a_check_box_back_in_each_of_its_three_states) {
    clsDATEN table;
    table.ETABELLE("E2");
    CheckBox stored;
    CheckBox shown;
    for (const int value : {1, 2, 0}) {
        SCOPED_TRACE(value);
        stored.Value(value);
        ASSERT_TRUE(table.DFTC("BVERF", stored));
        ASSERT_TRUE(table.DTFC("BVERF", shown));
        EXPECT_EQ(shown.Value(), value);
    }
}

TEST_F(ControlTransfers, a_missing_row_or_a_null_sets_every_control_from_the_empty_value) {
    for (const char* setUp : {"", "INSERT INTO E2 (ID) VALUES (7)"}) {
        SCOPED_TRACE(*setUp ? "Null values" : "no row");
        execute("DELETE FROM E2");
        if (*setUp) {
            execute(setUp);
        }
        clsDATEN table;
        table.ETABELLE("E2");
        TextBox txt;
        txt.Text(QStringLiteral("alt"));
        CheckBox chk;
        chk.Value(2);
        OptionButton opt;
        opt.Value(true);
        ComboBox cbo(QString(), nullptr, 2);
        fill(cbo, {"a", "b"});
        cbo.ListIndex(1);
        ComboBox empty(QString(), nullptr, 2);
        ListBox lst;
        lst.AddItem(QStringLiteral("x"));
        Label lbl;
        lbl.Caption(QStringLiteral("alt"));

        EXPECT_TRUE(table.DTFT("BEM", txt));
        EXPECT_EQ(txt.Text(), "");
        EXPECT_TRUE(table.DTFC("BVERF", chk));
        EXPECT_EQ(chk.Value(), 0);
        EXPECT_TRUE(table.DTFO("BO", opt));
        EXPECT_FALSE(opt.Value());
        EXPECT_TRUE(table.DTFML("BVERF", cbo));
        EXPECT_EQ(cbo.ListIndex(), 0);
        EXPECT_TRUE(table.DTFML("BVERF", empty)); // an empty list stays as it is
        EXPECT_EQ(empty.ListIndex(), -1);
        EXPECT_TRUE(table.DTFI("BEM", lst));
        EXPECT_TRUE(table.DTFMS("BEM", cbo));
        EXPECT_EQ(lst.ListCount(), 2); // an empty entry appended
        EXPECT_EQ(lst.List(1), "");
        EXPECT_EQ(cbo.ListCount(), 3);
        EXPECT_TRUE(table.DTFL("BEM", lbl));
        EXPECT_EQ(lbl.Caption(), "");
    }
}

TEST_F(ControlTransfers, list_positions_beyond_the_list_raise_380_to_the_caller) {
    execute("INSERT INTO E2 (ID, BVERF) VALUES (7, 7)");
    clsDATEN table;
    table.ETABELLE("E2");
    ComboBox cbo(QString(), nullptr, 2);
    fill(cbo, {"a", "b", "c"});
    cbo.ListIndex(1);
    ListBox lst;
    lst.AddItem(QStringLiteral("a"));
    EXPECT_EQ(errorOf([&] { table.DTFML("BVERF", cbo); }), 380);
    EXPECT_EQ(errorOf([&] { table.DTFIL("BVERF", lst); }), 380);
    EXPECT_EQ(cbo.ListIndex(), 1);            // the control keeps its state
    EXPECT_TRUE(prompts->recorded().empty()); // not the "Datenfehler" message
}

TEST_F(ControlTransfers, a_list_position_read_in_code_runs_the_click_handling) {
    execute("INSERT INTO E2 (ID, BVERF) VALUES (7, 2)");
    clsDATEN table;
    table.ETABELLE("E2");
    ComboBox cboBVERF(QStringLiteral("cboBVERF"), nullptr, 2);
    fill(cboBVERF, {"a", "b", "c"});
    int clicks = 0;
    QObject::connect(&cboBVERF, &ComboBox::Click, [&] { ++clicks; });
    EXPECT_TRUE(table.DTFML("BVERF", cboBVERF));
    EXPECT_EQ(cboBVERF.ListIndex(), 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlTransfers, dtfmt_matches_the_entries_of_a_drop_down_list_by_text) {
    execute("INSERT INTO E2 (ID, BVERF, BEM) VALUES (7, 2, 'b')");
    clsDATEN table;
    table.ETABELLE("E2");

    ComboBox list(QString(), nullptr, 2);
    fill(list, {"1", "2", "3"});
    EXPECT_TRUE(table.DTFMT("BVERF", list)); // the stored number 2 selects the entry "2"
    EXPECT_EQ(list.ListIndex(), 1);

    ComboBox letters(QString(), nullptr, 2);
    fill(letters, {"A", "B"});
    letters.ListIndex(0);
    EXPECT_TRUE(table.DTFMT("BEM", letters)); // letter case counts: no entry matches
    EXPECT_EQ(letters.ListIndex(), 0);

    ComboBox editable;
    fill(editable, {"1", "3"});
    EXPECT_TRUE(table.DTFMT("BVERF", editable)); // other styles take the text
    EXPECT_EQ(editable.Text(), "2");
    EXPECT_EQ(editable.ListIndex(), -1);
}

TEST_F(ControlTransfers, an_unknown_column_shows_the_data_error_message_and_keeps_the_control) {
    clsDATEN table;
    table.ETABELLE("E2");
    prompts->answer(ui::vbOK).answer(ui::vbOK).answer(ui::vbOK);
    ComboBox cbo(QString(), nullptr, 2);
    TextBox txt;
    txt.Text(QStringLiteral("alt"));

    EXPECT_FALSE(table.DFTMS("NIX", cbo)); // nothing selected: an empty value
    EXPECT_FALSE(table.DFTT("NIX", txt));
    EXPECT_FALSE(table.DTFT("NIX", txt));
    EXPECT_EQ(txt.Text(), "alt");

    const auto& shown = prompts->recorded();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text,
              "Wert  kann nicht in die Spalte NIX der Tabelle E2 gespeichert werden!");
    EXPECT_EQ(shown[1].text,
              "Wert alt kann nicht in die Spalte NIX der Tabelle E2 gespeichert werden!");
    EXPECT_EQ(shown[2].text,
              "Wert  kann nicht aus der Spalte NIX der Tabelle E2 eingelesen werden!");
    for (const auto& prompt : shown) {
        EXPECT_EQ(prompt.title, "Datenfehler");
        EXPECT_EQ(prompt.style, ui::vbOKOnly | ui::vbExclamation);
    }
}

TEST_F(ControlTransfers, dtfmm_appends_every_value_of_the_column) {
    execute("INSERT INTO E3 (ID, SCHICHTNR, GAOH) VALUES (7, 0, 5), (7, 1, NULL), (7, 2, 3), "
            "(8, 0, 9)");
    clsDATEN table;
    table.ETABELLE("E3");
    ComboBox cbo;
    cbo.AddItem(QStringLiteral("alt"));
    EXPECT_TRUE(table.DTFMM("GAOH", cbo, {"SCHICHTNR"}));
    ASSERT_EQ(cbo.ListCount(), 3);
    EXPECT_EQ(cbo.List(1), "5");
    EXPECT_EQ(cbo.List(2), "3");
    EXPECT_EQ(cbo.ListIndex(), -1);
}

TEST_F(ControlTransfers, dtfmm_ends_with_one_message_when_its_query_fails) {
    clsDATEN table;
    table.ETABELLE("E3");
    ComboBox cbo;
    prompts->answer(ui::vbOK);
    EXPECT_FALSE(table.DTFMM("NIX", cbo, {"SCHICHTNR"}));
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_EQ(prompts->last().text, "Werte der Spalte NIX der Tabelle E3 eingelesen werden!");
    EXPECT_EQ(prompts->last().style, ui::vbOKCancel | ui::vbExclamation);
    EXPECT_EQ(prompts->last().title, "Datenfehler");
    EXPECT_EQ(cbo.ListCount(), 0);
}

} // namespace
