#include "engine/RunTables.h"

namespace engine {

RunTables::RunTables() {
    // Members are constructed (and bind the current data set) in declaration order; the names
    // follow in the same order.
    struct Named {
        data::clsDATEN& table;
        const char* name;
    };
    const Named all[] = {
        {E1, "E1"},       {E2, "E2"},       {E3, "E3"},     {E4, "E4"},  {E5, "E5"},   {E6, "E6"},
        {E7, "E7"},       {E8_1, "E8_1"},   {E8_2, "E8_2"}, {E9, "E9"},  {E11, "E11"}, {E12, "E12"},
        {E13_1, "E13_1"}, {E13_2, "E13_2"}, {E15, "E15"},   {P1, "P1"},  {P2, "P2"},   {P3, "P3"},
        {P4, "P4"},       {P5, "P5"},       {A1, "A1"},     {A2, "A2"},  {A3, "A3"},   {A4, "A4"},
        {A5, "A5"},       {A6, "A6"},       {A9, "A9"},     {A10, "A10"}};
    for (const Named& n : all) {
        n.table.ETABELLE(QString::fromLatin1(n.name));
    }
}

} // namespace engine
