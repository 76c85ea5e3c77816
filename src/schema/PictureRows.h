/*
 * Each struct below is the row of one picture table, and its columns() tuple is the single list
 * that columnsOf, forEachColumn and the schema check walk, so the tuple, not the member list,
 * fixes which columns exist and in what order. Members map to declared types through typeOf:
 * optional<int16> gives INT16, optional<float> FLOAT32, optional<int32> INT32, optional<bool>
 * BOOLEAN and optional<QString> TEXT. Key members default to 0 or empty text, while every value
 * column starts empty. Each defaulted operator== compares every member, including whether an
 * optional holds a value.
 */
#pragma once

// One struct per table of display options and picture settings of a data set (E10, G0 to G3),
// columns after ID in the template's order. As in the result rows, key columns are plain
// values and every other column an optional: a write stores the columns that hold a value.

#include "schema/Columns.h"

namespace schema::row {

// Display options of the cross-section pictures that do not depend on results.
struct E10 {
    // table names the database table for code that handles any row struct alike; it must match the
    // template's table name.
    static constexpr const char* table = "E10";
    // E10 has no key column of its own, so a data set's display options are addressed by its ID
    // alone.
    std::optional<int16> BO0;
    std::optional<int16> BO1;
    std::optional<int16> BO2;
    std::optional<int16> BO3;
    std::optional<int16> BO4;
    std::optional<int16> BO5;
    std::optional<int16> BO7;
    std::optional<int16> BO8;
    std::optional<int16> BO9;
    std::optional<int16> BO10;
    std::optional<int16> BO11;
    std::optional<int16> BO12;
    std::optional<int16> BO13;
    std::optional<int16> BO14;
    std::optional<int16> BO15;
    std::optional<int16> BO16;
    std::optional<int16> BO19;
    std::optional<int16> BO21;
    std::optional<int16> BO22;
    std::optional<int16> BO23;
    std::optional<int16> BO25;
    std::optional<int16> BO28;
    std::optional<int16> BO43;
    std::optional<int16> BO44;
    std::optional<int16> BO45;
    std::optional<int16> BOLHE;
    std::optional<int16> BOLSE;
    std::optional<float> KMS;
    std::optional<float> KMSV;
    std::optional<float> SPMG;
    std::optional<float> SPMUS;
    std::optional<float> MV;

    // The tuple skips the same BO numbers as the member list; a member added to the struct but not
    // here would never be written, read or checked, since all of them go through columns().
    // columnCount<E10>() is 32.
    static constexpr auto columns() {
        return std::tuple{column("BO0", &E10::BO0),     column("BO1", &E10::BO1),
                          column("BO2", &E10::BO2),     column("BO3", &E10::BO3),
                          column("BO4", &E10::BO4),     column("BO5", &E10::BO5),
                          column("BO7", &E10::BO7),     column("BO8", &E10::BO8),
                          column("BO9", &E10::BO9),     column("BO10", &E10::BO10),
                          column("BO11", &E10::BO11),   column("BO12", &E10::BO12),
                          column("BO13", &E10::BO13),   column("BO14", &E10::BO14),
                          column("BO15", &E10::BO15),   column("BO16", &E10::BO16),
                          column("BO19", &E10::BO19),   column("BO21", &E10::BO21),
                          column("BO22", &E10::BO22),   column("BO23", &E10::BO23),
                          column("BO25", &E10::BO25),   column("BO28", &E10::BO28),
                          column("BO43", &E10::BO43),   column("BO44", &E10::BO44),
                          column("BO45", &E10::BO45),   column("BOLHE", &E10::BOLHE),
                          column("BOLSE", &E10::BOLSE), column("KMS", &E10::KMS),
                          column("KMSV", &E10::KMSV),   column("SPMG", &E10::SPMG),
                          column("SPMUS", &E10::SPMUS), column("MV", &E10::MV)};
    }
    // Because optionals are compared too, a row read back with an empty column differs from one
    // that holds 0 there.
    bool operator==(const E10&) const = default;
};

// The settings of one picture.
struct G0 {
    static constexpr const char* table = "G0";
    // IDOBJEKT is the only key, so within a data set G0 rows are told apart by it alone; the other
    // 14 columns are optional.
    int16 IDOBJEKT = 0;
    std::optional<int16> OX;
    std::optional<int16> OY;
    std::optional<float> RL;
    std::optional<float> RR;
    std::optional<float> RO;
    std::optional<float> RU;
    std::optional<float> XMIN;
    std::optional<float> XMAX;
    std::optional<float> YMIN;
    std::optional<float> YMAX;
    std::optional<float> MYMX;
    std::optional<float> MX;
    std::optional<float> MY;
    std::optional<float> MSP;

    static constexpr auto columns() {
        return std::tuple{
            key("IDOBJEKT", &G0::IDOBJEKT), column("OX", &G0::OX),     column("OY", &G0::OY),
            column("RL", &G0::RL),          column("RR", &G0::RR),     column("RO", &G0::RO),
            column("RU", &G0::RU),          column("XMIN", &G0::XMIN), column("XMAX", &G0::XMAX),
            column("YMIN", &G0::YMIN),      column("YMAX", &G0::YMAX), column("MYMX", &G0::MYMX),
            column("MX", &G0::MX),          column("MY", &G0::MY),     column("MSP", &G0::MSP)};
    }
    bool operator==(const G0&) const = default;
};

// A free text of a picture.
struct G1 {
    static constexpr const char* table = "G1";
    // A free text is addressed by the three keys IDOBJEKT, KEN and LFDNR together, listed first in
    // the tuple in that order.
    int16 IDOBJEKT = 0;
    int16 KEN = 0;
    int16 LFDNR = 0;
    std::optional<QString> SA;
    std::optional<int16> SG;
    // SF, SU and SK are optional<bool>, so typeOf declares them BOOLEAN columns.
    std::optional<bool> SF;
    std::optional<bool> SU;
    std::optional<bool> SK;
    // FB is the only 32-bit member here; optional<int32> maps to an INT32 column, so values beyond
    // the int16 range still fit.
    std::optional<int32> FB;
    std::optional<float> XP;
    std::optional<float> YP;
    std::optional<QString> TXT;
    std::optional<int16> WI;
    std::optional<int16> ARX;
    std::optional<int16> ARY;

    static constexpr auto columns() {
        return std::tuple{
            key("IDOBJEKT", &G1::IDOBJEKT), key("KEN", &G1::KEN),    key("LFDNR", &G1::LFDNR),
            column("SA", &G1::SA),          column("SG", &G1::SG),   column("SF", &G1::SF),
            column("SU", &G1::SU),          column("SK", &G1::SK),   column("FB", &G1::FB),
            column("XP", &G1::XP),          column("YP", &G1::YP),   column("TXT", &G1::TXT),
            column("WI", &G1::WI),          column("ARX", &G1::ARX), column("ARY", &G1::ARY)};
    }
    bool operator==(const G1&) const = default;
};

// A free polyline of a picture; its points are in G2_2.
struct G2_1 {
    static constexpr const char* table = "G2_1";
    // G2_1 uses the same three keys as G1; G2_2 rows carry columns of the same names plus PKTNR.
    int16 IDOBJEKT = 0;
    int16 KEN = 0;
    int16 LFDNR = 0;
    std::optional<QString> TXT;
    std::optional<int16> LA;
    std::optional<int32> FB;
    std::optional<float> LB;
    std::optional<int16> PSTYP;
    std::optional<int16> PSIT;
    std::optional<int16> PNR;
    std::optional<int16> LAGETEXT;
    std::optional<int16> LAGEPFEIL;

    static constexpr auto columns() {
        return std::tuple{key("IDOBJEKT", &G2_1::IDOBJEKT),
                          key("KEN", &G2_1::KEN),
                          key("LFDNR", &G2_1::LFDNR),
                          column("TXT", &G2_1::TXT),
                          column("LA", &G2_1::LA),
                          column("FB", &G2_1::FB),
                          column("LB", &G2_1::LB),
                          column("PSTYP", &G2_1::PSTYP),
                          column("PSIT", &G2_1::PSIT),
                          column("PNR", &G2_1::PNR),
                          column("LAGETEXT", &G2_1::LAGETEXT),
                          column("LAGEPFEIL", &G2_1::LAGEPFEIL)};
    }
    bool operator==(const G2_1&) const = default;
};

// A point of a free polyline.
struct G2_2 {
    static constexpr const char* table = "G2_2";
    int16 IDOBJEKT = 0;
    // KEN here is a QString, so typeOf gives it a TEXT key column, where G2_1's KEN is int16 and
    // INT16.
    QString KEN;
    int16 LFDNR = 0;
    // PKTNR is the fourth key, telling the points of one polyline apart; G2_2 has six columns in
    // all, four of them keys.
    int16 PKTNR = 0;
    std::optional<float> PX;
    std::optional<float> PY;

    static constexpr auto columns() {
        return std::tuple{key("IDOBJEKT", &G2_2::IDOBJEKT), key("KEN", &G2_2::KEN),
                          key("LFDNR", &G2_2::LFDNR),       key("PKTNR", &G2_2::PKTNR),
                          column("PX", &G2_2::PX),          column("PY", &G2_2::PY)};
    }
    bool operator==(const G2_2&) const = default;
};

// A free circle or arc of a picture.
struct G3 {
    static constexpr const char* table = "G3";
    // G3 shares the three keys of G1 and G2_1 and has 12 columns; its FB is again optional<int32>,
    // so INT32.
    int16 IDOBJEKT = 0;
    int16 KEN = 0;
    int16 LFDNR = 0;
    std::optional<float> MPX;
    std::optional<float> MPY;
    std::optional<float> R;
    std::optional<float> AL1;
    std::optional<float> AL2;
    std::optional<int16> LA;
    std::optional<float> LB;
    std::optional<int32> FB;
    std::optional<int16> LAGEPFEIL;

    static constexpr auto columns() {
        return std::tuple{key("IDOBJEKT", &G3::IDOBJEKT), key("KEN", &G3::KEN),
                          key("LFDNR", &G3::LFDNR),       column("MPX", &G3::MPX),
                          column("MPY", &G3::MPY),        column("R", &G3::R),
                          column("AL1", &G3::AL1),        column("AL2", &G3::AL2),
                          column("LA", &G3::LA),          column("LB", &G3::LB),
                          column("FB", &G3::FB),          column("LAGEPFEIL", &G3::LAGEPFEIL)};
    }
    bool operator==(const G3&) const = default;
};

} // namespace schema::row
