// Single values and arrays between program variables and a table column.
#include "DataFixture.h"
#include "data/clsDATEN.h"
#include "platform/vb/NumberLocale.h"

namespace {

using data::clsDATEN;
using VariableTransfers = datatest::DataTest;

const vb::NumberLocale german{QLatin1Char(','), QStringLiteral("de")};

TEST_F(VariableTransfers, single_values_read_back_as_written_in_one_row) {
    clsDATEN table;
    table.ETABELLE("E2");
    const vb::Date date{45000.5};
    ASSERT_TRUE(table.DVTI("BVERF", 3));
    ASSERT_TRUE(table.DVTL("NR", 70000));
    ASSERT_TRUE(table.DVTS("FAK", 2.25f));
    ASSERT_TRUE(table.DVTD("GEN", 0.1));
    ASSERT_TRUE(table.DVTB("BO", true));
    ASSERT_TRUE(table.DVTT("BEM", QStringLiteral("Böschung")));
    ASSERT_TRUE(table.DVTA("DATUM", date));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM E2"), "1");

    std::int16_t i = 0;
    std::int32_t l = 0;
    float s = 0;
    double d = 0;
    bool b = false;
    QString text;
    vb::Date readDate;
    vb::Variant any;
    EXPECT_TRUE(table.DTVI("BVERF", i));
    EXPECT_TRUE(table.DTVL("NR", l));
    EXPECT_TRUE(table.DTVS("FAK", s));
    EXPECT_TRUE(table.DTVD("GEN", d));
    EXPECT_TRUE(table.DTVB("BO", b));
    EXPECT_TRUE(table.DTVT("BEM", text));
    EXPECT_TRUE(table.DTVA("DATUM", readDate));
    EXPECT_TRUE(table.DTVV("FAK", any));
    EXPECT_EQ(i, 3);
    EXPECT_EQ(l, 70000);
    EXPECT_EQ(s, 2.25f);
    EXPECT_EQ(d, 0.1);
    EXPECT_TRUE(b);
    EXPECT_EQ(text, QStringLiteral("Böschung"));
    EXPECT_EQ(readDate, date);
    EXPECT_EQ(any, vb::Variant(2.25f)); // as the column's type delivers it
}

TEST_F(VariableTransfers, a_missing_row_or_a_null_reads_as_zero_empty_or_false_with_success) {
    clsDATEN table;
    table.ETABELLE("E2");
    for (const char* setup : {"DELETE FROM E2", "INSERT INTO E2 (ID) VALUES (7)"}) {
        SCOPED_TRACE(setup);
        execute(setup);
        std::int16_t i = 5;
        std::int32_t l = 5;
        float s = 5;
        double d = 5;
        bool b = true;
        QString text = QStringLiteral("alt");
        vb::Date date{5};
        vb::Variant any("alt");
        EXPECT_TRUE(table.DTVI("BVERF", i));
        EXPECT_TRUE(table.DTVL("NR", l));
        EXPECT_TRUE(table.DTVS("FAK", s));
        EXPECT_TRUE(table.DTVD("GEN", d));
        EXPECT_TRUE(table.DTVB("BO", b));
        EXPECT_TRUE(table.DTVT("BEM", text));
        EXPECT_TRUE(table.DTVA("DATUM", date));
        EXPECT_TRUE(table.DTVV("BEM", any));
        EXPECT_EQ(i, 0);
        EXPECT_EQ(l, 0);
        EXPECT_EQ(s, 0);
        EXPECT_EQ(d, 0);
        EXPECT_FALSE(b);
        EXPECT_EQ(text, QString());
        EXPECT_EQ(date, vb::Date{0});
        EXPECT_TRUE(any.isEmpty());
    }
}

TEST_F(VariableTransfers, a_failed_transfer_shows_the_data_error_message_and_returns_false) {
    const vb::ScopedNumberLocale locale(german);
    clsDATEN table;
    table.ETABELLE("E2");
    prompts->answer(ui::vbOK).answer(ui::vbOK).answer(ui::vbOK).answer(ui::vbOK);

    float number = 4;
    EXPECT_FALSE(table.DTVS("NIX", number));
    EXPECT_EQ(number, 4); // unchanged
    EXPECT_FALSE(table.DVTS("NIX", 2.5f));
    EXPECT_FALSE(table.DVTB("NIX", true));
    // A text that the number column cannot take
    EXPECT_FALSE(table.DVTT("BVERF", QStringLiteral("viel")));

    const auto& shown = prompts->recorded();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(
        shown[0].text,
        QStringLiteral("Wert  kann nicht aus der Spalte NIX der Tabelle E2 eingelesen werden!"));
    EXPECT_EQ(shown[1].text,
              QStringLiteral("Wert 2,5 kann nicht in die Spalte NIX der Tabelle E2 gespeichert "
                             "werden!"));
    EXPECT_EQ(shown[2].text, QStringLiteral("Wert Wahr kann nicht in die Spalte NIX der Tabelle "
                                            "E2 gespeichert werden!"));
    EXPECT_EQ(shown[3].text, QStringLiteral("Wert viel kann nicht in die Spalte BVERF der Tabelle "
                                            "E2 gespeichert werden!"));
    for (const auto& prompt : shown) {
        EXPECT_EQ(prompt.title, QStringLiteral("Datenfehler"));
        EXPECT_EQ(prompt.style, ui::vbOKOnly | ui::vbExclamation);
    }
    EXPECT_EQ(rows("SELECT COUNT(*) FROM E2"), "0");
}

TEST_F(VariableTransfers, a_stored_value_the_variable_cannot_hold_raises_to_the_caller) {
    execute("INSERT INTO E2 (ID, NR, BEM) VALUES (7, 70000, 'Ton')");
    clsDATEN table;
    table.ETABELLE("E2");
    std::int16_t i = 5;
    const auto errorOf = [&](const char* column) {
        try {
            table.DTVI(QString::fromUtf8(column), i);
        } catch (const vb::RuntimeError& error) {
            return error.number();
        }
        return 0;
    };
    EXPECT_EQ(errorOf("BEM"), vb::TypeMismatch);
    EXPECT_EQ(errorOf("NR"), vb::Overflow);
    EXPECT_EQ(i, 5);
}

TEST_F(VariableTransfers, an_array_writer_that_fails_shows_its_message) {
    clsDATEN table;
    table.ETABELLE("E4");
    prompts->answer(ui::vbOK);
    EXPECT_FALSE(table.DVTSF("X1", {}, {"POLYNR"}));
    EXPECT_EQ(prompts->last().text,
              QStringLiteral("Werte können nicht in Spalte X1 der Tabelle E4 gespeichert werden!"));
    EXPECT_EQ(prompts->last().style, ui::vbOKOnly | ui::vbExclamation);
    EXPECT_EQ(prompts->last().title, QStringLiteral("Datenfehler"));
}

TEST_F(VariableTransfers, an_array_reader_reports_every_row_beyond_the_array) {
    execute("INSERT INTO E4 (ID, POLYNR, PKTNR, X1) VALUES (7, 1, 0, 10), (7, 1, 1, 11), "
            "(7, 1, 2, 12), (7, 1, 3, 13)");
    clsDATEN table;
    table.ETABELLE("E4");
    const QString message =
        QStringLiteral("Werte der Spalte X1 der Tabelle E4 können nicht aus der Spalte X1 "
                       "eingelesen werden!\nVB-Error: 9\nSubscript out of range");

    std::vector<float> two(2, -1);
    prompts->answer(ui::vbOK).answer(ui::vbOK);
    EXPECT_TRUE(table.DTVSF("X1", two, {"PKTNR"}));
    EXPECT_EQ(two, (std::vector<float>{10, 11}));
    ASSERT_EQ(prompts->recorded().size(), 2u);
    EXPECT_EQ(prompts->last().text, message);
    EXPECT_EQ(prompts->last().style, ui::vbOKCancel | ui::vbExclamation);
    EXPECT_EQ(prompts->last().title, QStringLiteral("Datenfehler"));

    // Cancel ends the reader at the first failure.
    prompts->clear();
    std::vector<float> one(1, -1);
    prompts->answer(ui::vbCancel);
    EXPECT_FALSE(table.DTVSF("X1", one, {"PKTNR"}));
    EXPECT_EQ(one, (std::vector<float>{10}));
    EXPECT_EQ(prompts->recorded().size(), 1u);
}

TEST_F(VariableTransfers, a_collection_gets_every_non_null_value_and_stays_without_rows) {
    clsDATEN table;
    table.ETABELLE("E4");
    std::vector<vb::Variant> collection{vb::Variant("alt")};
    EXPECT_TRUE(table.DTVCOL("X1", collection, {"PKTNR"}));
    EXPECT_EQ(collection, (std::vector<vb::Variant>{vb::Variant("alt")}));

    execute("INSERT INTO E4 (ID, PKTNR, X1) VALUES (7, 2, 12), (7, 1, NULL), (7, 0, 10)");
    EXPECT_TRUE(table.DTVCOL("X1", collection, {"PKTNR"}));
    EXPECT_EQ(collection, (std::vector<vb::Variant>{vb::Variant(10.0f), vb::Variant(12.0f)}));
}

} // namespace
