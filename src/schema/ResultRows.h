#pragma once

// One struct per result table of a data set, columns after ID in the template's order. The
// calculation writes these rows; the result pages read them. Key columns are plain values. A
// column that the calculation writes in every row it writes is a plain value too (a read gives
// 0 for Null); every other column is an optional: a write stores the columns that hold a value
// and leaves the others as they are (a new row takes the template's default), and a read gives
// an empty optional for Null. The tables that the calculation writes a whole row at a time from
// what it holds (A4, A5, A6, P3, P4, P5) are the engine's own structs as well.

#include "schema/Columns.h"

namespace schema::row {

// Result state of a data set (BONEU, the critical surface NRG/NRGL) and the display options of
// the result pictures.
struct A1 {
    static constexpr const char* table = "A1";
    std::optional<bool> BONEU;
    std::optional<int16> NRG;
    std::optional<int32> NRGL;
    std::optional<int16> BO50;
    std::optional<int16> BO51;
    std::optional<int16> BO52;
    std::optional<int16> IT;
    std::optional<float> DEF;
    std::optional<int16> BO60;
    std::optional<int16> BO61;
    std::optional<int16> BO62;
    std::optional<int16> BO70;
    std::optional<int16> BO71;
    std::optional<int16> BO72;
    std::optional<int16> BO73;
    std::optional<int16> BO74;
    std::optional<int16> BO75;
    std::optional<int16> BO76;
    std::optional<int16> BO77;
    std::optional<int16> BO78;
    std::optional<float> KMEV;
    std::optional<int16> BO27;
    std::optional<int16> BO28;
    std::optional<int16> BO29;
    std::optional<int16> BO30;
    std::optional<int16> BO31;
    std::optional<int16> BO32;
    std::optional<int16> BO33;
    std::optional<int16> BO34;
    std::optional<int16> BO35;
    std::optional<int16> BO36;
    std::optional<int16> BO37;
    std::optional<int16> BO38;
    std::optional<int16> BO39;
    std::optional<int16> EXPMAX;

    static constexpr auto columns() {
        return std::tuple{
            column("BONEU", &A1::BONEU), column("NRG", &A1::NRG),      column("NRGL", &A1::NRGL),
            column("BO50", &A1::BO50),   column("BO51", &A1::BO51),    column("BO52", &A1::BO52),
            column("IT", &A1::IT),       column("DEF", &A1::DEF),      column("BO60", &A1::BO60),
            column("BO61", &A1::BO61),   column("BO62", &A1::BO62),    column("BO70", &A1::BO70),
            column("BO71", &A1::BO71),   column("BO72", &A1::BO72),    column("BO73", &A1::BO73),
            column("BO74", &A1::BO74),   column("BO75", &A1::BO75),    column("BO76", &A1::BO76),
            column("BO77", &A1::BO77),   column("BO78", &A1::BO78),    column("KMEV", &A1::KMEV),
            column("BO27", &A1::BO27),   column("BO28", &A1::BO28),    column("BO29", &A1::BO29),
            column("BO30", &A1::BO30),   column("BO31", &A1::BO31),    column("BO32", &A1::BO32),
            column("BO33", &A1::BO33),   column("BO34", &A1::BO34),    column("BO35", &A1::BO35),
            column("BO36", &A1::BO36),   column("BO37", &A1::BO37),    column("BO38", &A1::BO38),
            column("BO39", &A1::BO39),   column("EXPMAX", &A1::EXPMAX)};
    }
    bool operator==(const A1&) const = default;
};

// The most critical circle of each centre, with the range of its trial circles.
struct A2 {
    static constexpr const char* table = "A2";
    int16 NRG = 0;
    std::optional<int32> NRGL;
    std::optional<int16> NREM;
    std::optional<float> XM;
    std::optional<float> YM;
    std::optional<float> R;
    std::optional<float> B;
    std::optional<float> ETA;
    std::optional<float> M;
    std::optional<float> Z;
    std::optional<float> XA;
    std::optional<float> YA;
    std::optional<float> XE;
    std::optional<float> YE;
    std::optional<float> OM;
    std::optional<int16> NST;
    std::optional<int16> NI;
    std::optional<float> STF;
    std::optional<float> ST;
    std::optional<int16> KENMY;
    std::optional<float> XARK;
    std::optional<float> YARK;
    std::optional<float> XERK;
    std::optional<float> YERK;
    std::optional<float> XARG;
    std::optional<float> YARG;
    std::optional<float> XERG;
    std::optional<float> YERG;

    static constexpr auto columns() {
        return std::tuple{
            key("NRG", &A2::NRG),      column("NRGL", &A2::NRGL),   column("NREM", &A2::NREM),
            column("XM", &A2::XM),     column("YM", &A2::YM),       column("R", &A2::R),
            column("B", &A2::B),       column("ETA", &A2::ETA),     column("M", &A2::M),
            column("Z", &A2::Z),       column("XA", &A2::XA),       column("YA", &A2::YA),
            column("XE", &A2::XE),     column("YE", &A2::YE),       column("OM", &A2::OM),
            column("NST", &A2::NST),   column("NI", &A2::NI),       column("STF", &A2::STF),
            column("ST", &A2::ST),     column("KENMY", &A2::KENMY), column("XARK", &A2::XARK),
            column("YARK", &A2::YARK), column("XERK", &A2::XERK),   column("YERK", &A2::YERK),
            column("XARG", &A2::XARG), column("YARG", &A2::YARG),   column("XERG", &A2::XERG),
            column("YERG", &A2::YERG)};
    }
    bool operator==(const A2&) const = default;
};

// The most critical surface of each prism, with the range of its trial prisms.
struct A3 {
    static constexpr const char* table = "A3";
    int16 NRG = 0;
    std::optional<int32> NRGL;
    std::optional<float> DEX;
    std::optional<float> DEY;
    std::optional<float> B;
    std::optional<float> ETA;
    std::optional<float> M;
    std::optional<float> Z;
    std::optional<float> XA;
    std::optional<float> YA;
    std::optional<float> XE;
    std::optional<float> YE;
    std::optional<int16> NST;
    std::optional<int16> NI;
    std::optional<float> STF;
    std::optional<float> ST;
    std::optional<int16> KENMY;
    std::optional<float> XARK;
    std::optional<float> YARK;
    std::optional<float> XERK;
    std::optional<float> YERK;
    std::optional<float> XARG;
    std::optional<float> YARG;
    std::optional<float> XERG;
    std::optional<float> YERG;

    static constexpr auto columns() {
        return std::tuple{
            key("NRG", &A3::NRG),      column("NRGL", &A3::NRGL),   column("DEX", &A3::DEX),
            column("DEY", &A3::DEY),   column("B", &A3::B),         column("ETA", &A3::ETA),
            column("M", &A3::M),       column("Z", &A3::Z),         column("XA", &A3::XA),
            column("YA", &A3::YA),     column("XE", &A3::XE),       column("YE", &A3::YE),
            column("NST", &A3::NST),   column("NI", &A3::NI),       column("STF", &A3::STF),
            column("ST", &A3::ST),     column("KENMY", &A3::KENMY), column("XARK", &A3::XARK),
            column("YARK", &A3::YARK), column("XERK", &A3::XERK),   column("YERK", &A3::YERK),
            column("XARG", &A3::XARG), column("YARG", &A3::YARG),   column("XERG", &A3::XERG),
            column("YERG", &A3::YERG)};
    }
    bool operator==(const A3&) const = default;
};

// The slices of the most critical surface, angles in degrees. The columns of construction
// elements and the mobilisation degrees (PVA, PHA, SNZSS, STZSS, SNZS, STZS, MYB, MYZS) hold a
// value only where it is not 0: a slice without one leaves them Null.
struct A4 {
    static constexpr const char* table = "A4";
    int16 STRNR = 0;
    float X = 0;
    float Y = 0;
    float TH = 0;
    float G = 0;
    float XR = 0;
    float YO = 0;
    float YU = 0;
    float WV = 0;
    float WH = 0;
    float PV = 0;
    float PH = 0;
    std::optional<float> PVA;
    std::optional<float> PHA;
    float BV = 0;
    float BH = 0;
    float NS = 0;
    float SIS = 0;
    int16 NSI = 0;
    float U = 0;
    float DEU = 0;
    float PHI = 0;
    float C = 0;
    float BQ = 0;
    float TF = 0;
    float TAF = 0;
    float T = 0;
    std::optional<float> SNZSS;
    std::optional<float> STZSS;
    std::optional<float> SNZS;
    std::optional<float> STZS;
    float EH = 0;
    float EV = 0;
    float US = 0;
    float DE = 0;
    float CH = 0;
    float KA = 0;
    float MY = 0;
    std::optional<float> MYB;
    std::optional<float> MYZS;
    int16 SCHNR = 0;
    int16 CM = 0;

    static constexpr auto columns() {
        return std::tuple{
            key("STRNR", &A4::STRNR),    column("X", &A4::X),         column("Y", &A4::Y),
            column("TH", &A4::TH),       column("G", &A4::G),         column("XR", &A4::XR),
            column("YO", &A4::YO),       column("YU", &A4::YU),       column("WV", &A4::WV),
            column("WH", &A4::WH),       column("PV", &A4::PV),       column("PH", &A4::PH),
            column("PVA", &A4::PVA),     column("PHA", &A4::PHA),     column("BV", &A4::BV),
            column("BH", &A4::BH),       column("NS", &A4::NS),       column("SIS", &A4::SIS),
            column("NSI", &A4::NSI),     column("U", &A4::U),         column("DEU", &A4::DEU),
            column("PHI", &A4::PHI),     column("C", &A4::C),         column("BQ", &A4::BQ),
            column("TF", &A4::TF),       column("TAF", &A4::TAF),     column("T", &A4::T),
            column("SNZSS", &A4::SNZSS), column("STZSS", &A4::STZSS), column("SNZS", &A4::SNZS),
            column("STZS", &A4::STZS),   column("EH", &A4::EH),       column("EV", &A4::EV),
            column("US", &A4::US),       column("DE", &A4::DE),       column("CH", &A4::CH),
            column("KA", &A4::KA),       column("MY", &A4::MY),       column("MYB", &A4::MYB),
            column("MYZS", &A4::MYZS),   column("SCHNR", &A4::SCHNR), column("CM", &A4::CM)};
    }
    bool operator==(const A4&) const = default;
};

// Pore-water pressures in the vertical sections of the most critical surface: section STRNR
// between slices STRNR and STRNR + 1, point PKTNR from the ground down.
struct A5 {
    static constexpr const char* table = "A5";
    int16 STRNR = 0;
    int16 PKTNR = 0;
    float Y = 0;
    float U = 0;
    float DEUO = 0;
    float DEUU = 0;

    static constexpr auto columns() {
        return std::tuple{key("STRNR", &A5::STRNR),  key("PKTNR", &A5::PKTNR),
                          column("Y", &A5::Y),       column("U", &A5::U),
                          column("DEUO", &A5::DEUO), column("DEUU", &A5::DEUU)};
    }
    bool operator==(const A5&) const = default;
};

// The interslice force at the left end of the most critical surface, its inclination DE in
// degrees.
struct A6 {
    static constexpr const char* table = "A6";
    float DE = 0;
    float EH = 0;
    float EV = 0;

    static constexpr auto columns() {
        return std::tuple{column("DE", &A6::DE), column("EH", &A6::EH), column("EV", &A6::EV)};
    }
    bool operator==(const A6&) const = default;
};

// An intersection of a construction element with a trial surface.
struct A9 {
    static constexpr const char* table = "A9";
    int16 NRZS = 0;
    int32 LFDPZS = 0;
    std::optional<int32> NRGL;
    std::optional<int16> STRNR;
    std::optional<float> XZS;
    std::optional<float> YZS;
    std::optional<float> ZSBH;
    std::optional<float> ZS;
    std::optional<float> ZSS;

    static constexpr auto columns() {
        return std::tuple{
            key("NRZS", &A9::NRZS),      key("LFDPZS", &A9::LFDPZS), column("NRGL", &A9::NRGL),
            column("STRNR", &A9::STRNR), column("XZS", &A9::XZS),    column("YZS", &A9::YZS),
            column("ZSBH", &A9::ZSBH),   column("ZS", &A9::ZS),      column("ZSS", &A9::ZSS)};
    }
    bool operator==(const A9&) const = default;
};

// A grid point of the quadrilateral of centres with its smallest safety factor.
struct A10 {
    static constexpr const char* table = "A10";
    int16 J = 0;
    int16 K = 0;
    std::optional<float> X;
    std::optional<float> Y;
    std::optional<float> F;

    static constexpr auto columns() {
        return std::tuple{key("J", &A10::J), key("K", &A10::K), column("X", &A10::X),
                          column("Y", &A10::Y), column("F", &A10::F)};
    }
    bool operator==(const A10&) const = default;
};

// Class I1 of the probabilistic evaluation: midpoints and densities of R, S, Z and M, and the
// limit-state point GFR/GFS of the class (R and S of a failing sample; -1 where the class has
// none).
struct P3 {
    static constexpr const char* table = "P3";
    int16 I1 = 0;
    float RX = 0;
    float HR = 0;
    float SX = 0;
    float HS = 0;
    float GFR = 0;
    float GFS = 0;
    float NRX = 0;
    float NSX = 0;
    float NGFR = 0;
    float NGFS = 0;
    float ZX = 0;
    float HZ = 0;
    float MX = 0;
    float HM = 0;
    float NHR = 0;
    float NHS = 0;

    static constexpr auto columns() {
        return std::tuple{
            key("I1", &P3::I1),        column("RX", &P3::RX),     column("HR", &P3::HR),
            column("SX", &P3::SX),     column("HS", &P3::HS),     column("GFR", &P3::GFR),
            column("GFS", &P3::GFS),   column("NRX", &P3::NRX),   column("NSX", &P3::NSX),
            column("NGFR", &P3::NGFR), column("NGFS", &P3::NGFS), column("ZX", &P3::ZX),
            column("HZ", &P3::HZ),     column("MX", &P3::MX),     column("HM", &P3::HM),
            column("NHR", &P3::NHR),   column("NHS", &P3::NHS)};
    }
    bool operator==(const P3&) const = default;
};

// Statistics and failure probabilities of the probabilistic evaluation. BEP, the distance of
// the nearest limit-state point, is 1000 where there is none.
struct P4 {
    static constexpr const char* table = "P4";
    float RQ = 0;
    float STR = 0;
    float SQ = 0;
    float STS = 0;
    float ZQ = 0;
    float STZ = 0;
    float MQ = 0;
    float STM = 0;
    float PFZ = 0;
    float PFM = 0;
    float PF = 0;
    float PFX = 0;
    float PFP = 0;
    float BEP = 0;
    float PFN = 0;
    float BEN = 0;
    int32 NV = 0;
    int32 NVU = 0;
    float ZETAR = 0;
    float LAMBDAR = 0;
    float RMIN = 0;
    float RMAX = 0;
    float ZETAS = 0;
    float LAMBDAS = 0;
    float SMIN = 0;
    float SMAX = 0;
    float ZETAZ = 0;
    float LAMBDAZ = 0;
    float ZMIN = 0;
    float ZMAX = 0;
    float ZETAM = 0;
    float LAMBDAM = 0;
    float MMIN = 0;
    float MMAX = 0;
    float NZETAR = 0;
    float NLAMBDAR = 0;
    float NRMIN = 0;
    float NZETAS = 0;
    float NLAMBDAS = 0;
    float NSMIN = 0;

    static constexpr auto columns() {
        return std::tuple{column("RQ", &P4::RQ),
                          column("STR", &P4::STR),
                          column("SQ", &P4::SQ),
                          column("STS", &P4::STS),
                          column("ZQ", &P4::ZQ),
                          column("STZ", &P4::STZ),
                          column("MQ", &P4::MQ),
                          column("STM", &P4::STM),
                          column("PFZ", &P4::PFZ),
                          column("PFM", &P4::PFM),
                          column("PF", &P4::PF),
                          column("PFX", &P4::PFX),
                          column("PFP", &P4::PFP),
                          column("BEP", &P4::BEP),
                          column("PFN", &P4::PFN),
                          column("BEN", &P4::BEN),
                          column("NV", &P4::NV),
                          column("NVU", &P4::NVU),
                          column("ZETAR", &P4::ZETAR),
                          column("LAMBDAR", &P4::LAMBDAR),
                          column("RMIN", &P4::RMIN),
                          column("RMAX", &P4::RMAX),
                          column("ZETAS", &P4::ZETAS),
                          column("LAMBDAS", &P4::LAMBDAS),
                          column("SMIN", &P4::SMIN),
                          column("SMAX", &P4::SMAX),
                          column("ZETAZ", &P4::ZETAZ),
                          column("LAMBDAZ", &P4::LAMBDAZ),
                          column("ZMIN", &P4::ZMIN),
                          column("ZMAX", &P4::ZMAX),
                          column("ZETAM", &P4::ZETAM),
                          column("LAMBDAM", &P4::LAMBDAM),
                          column("MMIN", &P4::MMIN),
                          column("MMAX", &P4::MMAX),
                          column("NZETAR", &P4::NZETAR),
                          column("NLAMBDAR", &P4::NLAMBDAR),
                          column("NRMIN", &P4::NRMIN),
                          column("NZETAS", &P4::NZETAS),
                          column("NLAMBDAS", &P4::NLAMBDAS),
                          column("NSMIN", &P4::NSMIN)};
    }
    bool operator==(const P4&) const = default;
};

// A random variable at the design point; angles in degrees.
struct P5 {
    static constexpr const char* table = "P5";
    int16 I1 = 0;
    int16 IX = 0;
    float XQ = 0;
    float PXX = 0;
    float VX = 0;
    float ALXX = 0;
    float ZUXX = 0;

    static constexpr auto columns() {
        return std::tuple{key("I1", &P5::I1),       column("IX", &P5::IX),
                          column("XQ", &P5::XQ),    column("PXX", &P5::PXX),
                          column("VX", &P5::VX),    column("ALXX", &P5::ALXX),
                          column("ZUXX", &P5::ZUXX)};
    }
    bool operator==(const P5&) const = default;
};

} // namespace schema::row
