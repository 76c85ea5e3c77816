// The statement texts of the table-access object: every value is a bound parameter, the rest is
// the text character for character.
#include "data/SelectionSql.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

using data::Keys;
using data::TableBinding;

TableBinding binding(const char* table, const char* idColumn = "ID") {
    TableBinding b;
    b.table = QString::fromUtf8(table);
    b.idColumn = QString::fromUtf8(idColumn);
    b.id = 7;
    return b;
}

TableBinding withTextKey(TableBinding b, int k, const char* column, const char* value) {
    b.textKeys[std::size_t(k)] = QString::fromUtf8(column);
    b.textValues[std::size_t(k)] = QString::fromUtf8(value);
    return b;
}

struct Case {
    const char* name;
    TableBinding binding;
    Keys keys;
    const char* sql;
    db::Params params;
};

vb::Variant id7() {
    return vb::Variant(std::int32_t(7));
}
// Whole-number key values are Longs.
vb::Variant lng(int value) {
    return vb::Variant(std::int32_t(value));
}
vb::Variant text(const char* value) {
    return vb::Variant(QString::fromUtf8(value));
}

void expectQuery(const Case& c, const data::SqlQuery& query) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(query.sql.toStdString(), c.sql);
    EXPECT_EQ(query.params, c.params);
}

TEST(SelectionQuery, builds_the_selection_of_every_key_combination) {
    struct SelectionCase : Case {
        const char* valueColumn;
    };
    const SelectionCase cases[] = {
        {{"a key with a value restricts and orders",
          binding("E3"),
          {{"SCHICHTNR", 2}},
          "SELECT [GAOH],[ID],[SCHICHTNR] FROM [E3] WHERE [ID] = ? AND [SCHICHTNR]=? ORDER BY "
          "[SCHICHTNR]",
          {id7(), lng(2)}},
         "GAOH"},
        {{"keys without values only order",
          binding("E4"),
          {"POLYNR", "PKTNR"},
          "SELECT [X1],[ID],[POLYNR],[PKTNR] FROM [E4] WHERE [ID] = ? ORDER BY [POLYNR],[PKTNR]",
          {id7()}},
         "X1"},
        {{"the value column may be a key column",
          binding("E4"),
          {"POLYNR"},
          "SELECT [POLYNR],[ID],[POLYNR] FROM [E4] WHERE [ID] = ? ORDER BY [POLYNR]",
          {id7()}},
         "POLYNR"},
        {{"no keys", binding("E2"), {}, "SELECT [BVERF],[ID] FROM [E2] WHERE [ID] = ?", {id7()}},
         "BVERF"},
        {{"three keys with values, the value 0 included",
          binding("G2_1"),
          {{"IDOBJEKT", 11}, {"KEN", 0}, {"LFDNR", 3}},
          "SELECT [TXT],[ID],[IDOBJEKT],[KEN],[LFDNR] FROM [G2_1] WHERE [ID] = ? AND "
          "[IDOBJEKT]=? AND [KEN]=? AND [LFDNR]=? ORDER BY [IDOBJEKT],[KEN],[LFDNR]",
          {id7(), lng(11), lng(0), lng(3)}},
         "TXT"},
        {{"a text key",
          withTextKey(binding("G2_2"), 0, "KEN", "W"),
          {{"IDOBJEKT", 11}, {"LFDNR", 3}, "PKTNR"},
          "SELECT [PX],[ID],[IDOBJEKT],[LFDNR],[PKTNR],[KEN] FROM [G2_2] WHERE [ID] = ? AND "
          "[IDOBJEKT]=? AND [LFDNR]=? AND [KEN] =? ORDER BY [IDOBJEKT],[LFDNR],[PKTNR]",
          {id7(), lng(11), lng(3), text("W")}},
         "PX"},
        {{"an empty ID column and no text key select the whole table",
          binding("E1", ""),
          {},
          "SELECT [KEN] FROM [E1]",
          {}},
         "KEN"},
        {{"an empty ID column with the first text key opens the condition",
          withTextKey(binding("ZAB_VE1", ""), 0, "AKVK", "Bohrung"),
          {"NR"},
          "SELECT [X],[NR],[AKVK] FROM [ZAB_VE1] WHERE [AKVK] =? ORDER BY [NR]",
          {text("Bohrung")}},
         "X"},
        {{"an empty ID column with a key value leaves the condition without WHERE",
          binding("E1", ""),
          {{"NR", 2}},
          "SELECT [KEN],[NR] FROM [E1] AND [NR]=? ORDER BY [NR]",
          {lng(2)}},
         "KEN"},
        {{"the second text key without the first",
          withTextKey(binding("E3"), 1, "BEZ", "Ton"),
          {},
          "SELECT [GAOH],[ID],[BEZ] FROM [E3] WHERE [ID] = ? AND [BEZ] =?",
          {id7(), text("Ton")}},
         "GAOH"},
        {{"the third text key after two blanks",
          withTextKey(withTextKey(binding("T"), 0, "A", "a"), 2, "C", "c"),
          {},
          "SELECT [V],[ID],[A],[C] FROM [T] WHERE [ID] = ? AND [A] =?  AND [C] =?",
          {id7(), text("a"), text("c")}},
         "V"},
    };
    for (const SelectionCase& c : cases) {
        expectQuery(c, data::selectionQuery(c.binding, QString::fromUtf8(c.valueColumn), c.keys));
    }
}

TEST(IndexQuery, restricts_by_the_keys_before_the_index_column_and_puts_the_id_last) {
    const Case cases[] = {
        {"one key",
         binding("E3"),
         {"SCHICHTNR"},
         "SELECT [SCHICHTNR] FROM E3 WHERE [ID] = ? ORDER BY [SCHICHTNR]",
         {id7()}},
        {"the ID clause comes after the key clause",
         binding("E4"),
         {{"POLYNR", 2}, "PKTNR"},
         "SELECT [PKTNR] FROM E4 WHERE [POLYNR]=? AND [ID] = ? ORDER BY [PKTNR]",
         {lng(2), id7()}},
        {"the index column's own value is not used",
         binding("G2_1"),
         {{"IDOBJEKT", 11}, {"KEN", 0}, {"LFDNR", 5}},
         "SELECT [LFDNR] FROM G2_1 WHERE [IDOBJEKT]=? AND [KEN]=? AND [ID] = ? ORDER BY "
         "[LFDNR]",
         {lng(11), lng(0), id7()}},
        {"four keys",
         binding("T"),
         {{"A", 1}, {"B", 2}, {"C", 3}, "D"},
         "SELECT [D] FROM T WHERE [A]=? AND [B]=? AND [C]=? AND [ID] = ? ORDER BY [D]",
         {lng(1), lng(2), lng(3), id7()}},
        {"an empty ID column counts the whole table",
         binding("E1", ""),
         {"ID"},
         "SELECT [ID] FROM E1 ORDER BY [ID]",
         {}},
        {"text keys before the ID, the later ones without a blank",
         withTextKey(withTextKey(binding("G2_2"), 0, "KEN", "W"), 1, "ART", "x"),
         {{"IDOBJEKT", 11}, "LFDNR"},
         "SELECT [LFDNR] FROM G2_2 WHERE [IDOBJEKT]=? AND [KEN] =? AND [ART]=? AND [ID] = ? "
         "ORDER BY [LFDNR]",
         {lng(11), text("W"), text("x"), id7()}},
        {"the second text key does not count without the first",
         withTextKey(binding("E3"), 1, "BEZ", "Ton"),
         {"SCHICHTNR"},
         "SELECT [SCHICHTNR] FROM E3 WHERE [ID] = ? ORDER BY [SCHICHTNR]",
         {id7()}},
        {"a restricting key without a value leaves a text that does not run",
         binding("E4"),
         {"POLYNR", "PKTNR"},
         "SELECT [PKTNR] FROM E4 WHERE [POLYNR]= AND [ID] = ? ORDER BY [PKTNR]",
         {id7()}},
    };
    for (const Case& c : cases) {
        expectQuery(c, data::indexQuery(c.binding, c.keys));
    }
}

} // namespace
