#pragma once

// The tables of the soil-profile database PROFILE.mdb that hold the boreholes: the profile list
// E1 and the layers E2, columns after ID in the template's order.

#include "schema/Columns.h"

namespace schema::row::profile {

// A borehole profile.
struct E1 {
    static constexpr const char* table = "E1";
    std::optional<QString> KEN;
    std::optional<bool> AKT;
    std::optional<bool> OPTK;
    std::optional<float> HW;
    std::optional<float> RW;

    static constexpr auto columns() {
        return std::tuple{column("KEN", &E1::KEN), column("AKT", &E1::AKT),
                          column("OPTK", &E1::OPTK), column("HW", &E1::HW), column("RW", &E1::RW)};
    }
    bool operator==(const E1&) const = default;
};

// A soil layer of a profile, from the top (I1 = 0) downwards.
struct E2 {
    static constexpr const char* table = "E2";
    int16 I1 = 0;
    std::optional<float> TUKS;
    std::optional<QString> HPTB1;
    std::optional<QString> HPTB2;
    std::optional<QString> NEBB;
    std::optional<QString> RUND;
    std::optional<QString> ZUST;
    std::optional<QString> FARBE;
    std::optional<QString> BEMS;
    std::optional<int16> BS;

    static constexpr auto columns() {
        return std::tuple{key("I1", &E2::I1),          column("TUKS", &E2::TUKS),
                          column("HPTB1", &E2::HPTB1), column("HPTB2", &E2::HPTB2),
                          column("NEBB", &E2::NEBB),   column("RUND", &E2::RUND),
                          column("ZUST", &E2::ZUST),   column("FARBE", &E2::FARBE),
                          column("BEMS", &E2::BEMS),   column("BS", &E2::BS)};
    }
    bool operator==(const E2&) const = default;
};

} // namespace schema::row::profile
