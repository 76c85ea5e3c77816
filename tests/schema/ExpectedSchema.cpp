#include "ExpectedSchema.h"

#include <stdexcept>

namespace schematest {

namespace {

// A table in one line: "NAME:T" per column, T one of I (Integer), L (Long), S (Single),
// D (Double), B (Boolean), T (Text), M (Memo), DT (Date); a '*' after the name marks a key
// column.
ExpectedTable table(const char* database, const char* name, Key key, const char* columns) {
    ExpectedTable t{QString::fromLatin1(database), QString::fromLatin1(name), key, {}, {}};
    const QStringList items =
        QString::fromLatin1(columns).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& item : items) {
        const QStringList parts = item.split(QLatin1Char(':'));
        QString column = parts.at(0);
        if (column.endsWith(QLatin1Char('*'))) {
            column.chop(1);
            t.keyColumns << column;
        }
        const QString code = parts.at(1);
        db::ColumnType type = db::ColumnType::Unknown;
        if (code == u"I") {
            type = db::ColumnType::Integer;
        } else if (code == u"L") {
            type = db::ColumnType::Long;
        } else if (code == u"S") {
            type = db::ColumnType::Single;
        } else if (code == u"D") {
            type = db::ColumnType::Double;
        } else if (code == u"B") {
            type = db::ColumnType::Boolean;
        } else if (code == u"T") {
            type = db::ColumnType::Text;
        } else if (code == u"M") {
            type = db::ColumnType::Memo;
        } else if (code == u"DT") {
            type = db::ColumnType::Date;
        } else {
            throw std::logic_error("unknown type code");
        }
        t.columns.push_back({column, type});
    }
    return t;
}

constexpr Key P = Key::Primary;
constexpr Key X = Key::Index;

std::vector<ExpectedTable> build() {
    return {
        // Project database: input tables.
        table("ZAB", "E1", P, "ID*:L KEN:T KOM:T AKT:B ANSTRMAX:I NMAXSI:I NMI:I EPS:S NMAX:I"),
        table("ZAB", "E2", P,
              "ID*:L GAW:S FGA:S KENTK:I BTYP:I BVERF:I BR:I RR:I KENIN:I KENIN1:I KENTF:I "
              "Z1:I Z11:I Z2:I Z3:I Z4:I Z5:I NA1:I NA2:I NA3:I Z7:I FMY:S HN:I ENT:I OPT:I "
              "ANITG:I ANSCH:I DE:S S:S RM:S DERAD:S"),
        table("ZAB", "E3", X,
              "ID*:L SCHICHTNR*:I KSCH:I GAOH:S GAUH:S BQ:S C1H:S C2H:S PH1H:S PH2H:S AL:S "
              "CRH:S PHRH:S ASH:S CSH:S ASRH:S CSRH:S SI0:S SIB:S"),
        table("ZAB", "E4", X, "ID*:L POLYNR*:I PKTNR*:I X1:S Y1:S BOLS:I"),
        table("ZAB", "E5", X, "ID*:L POLYNR*:I PKTNR*:I X2:S Y2:S BOLH:I"),
        table("ZAB", "E6", X, "ID*:L KPKTNR*:I XU:S YU:S HU:S"),
        table("ZAB", "E7", X, "ID*:L ELNR*:I PKTNR*:I NREL:I"),
        table("ZAB", "E8_1", X, "ID*:L LASTNR*:I X3:S Y3:S X5:S Y5:S"),
        table("ZAB", "E8_2", X, "ID*:L LASTNR*:I TYPNR*:I P1:S P2:S"),
        table("ZAB", "E9", X,
              "ID*:L NR*:I X4:S Y4:S X9:S Y9:S SHHH:S SPS:S KF:S AL0:S ALG:S KZS:I KENSPS:I "
              "PAS:I"),
        table("ZAB", "E10", P,
              "ID*:L BO0:I BO1:I BO2:I BO3:I BO4:I BO5:I BO7:I BO8:I BO9:I BO10:I BO11:I "
              "BO12:I BO13:I BO14:I BO15:I BO16:I BO19:I BO21:I BO22:I BO23:I BO25:I BO28:I "
              "BO43:I BO44:I BO45:I BOLHE:I BOLSE:I KMS:S KMSV:S SPMG:S SPMUS:S MV:S"),
        table("ZAB", "E11", P,
              "ID*:L BS:S Z10:I FA:S DES:S Z20:I GAGA:S GAPHC:S GACC:S GAPHRC:S GACRC:S "
              "GAAM:S GACM:S GAARM:S GACRM:S GAP1:S GAP2:S GAP3:S GAP4:S GAZ:S"),
        table("ZAB", "E12", X,
              "ID*:L MPKTNR*:I XM:S YM:S Z8:I RK:S RG:S IT:I PKTK:I XPKT:S YPKT:S"),
        table("ZAB", "E13_1", X, "ID*:L GFNR*:I PKTNR*:I XPG:S YPG:S"),
        table("ZAB", "E13_2", X, "ID*:L GFNR*:I DEX:S DEY:S IT:I PKTK:I NA:I NE:I"),
        table("ZAB", "E15", P, "ID*:L EPSH:S EPSV:S BEPS:S"),
        table("ZAB", "E16", X, "ID*:L I1*:I KEN:T X:S Y:S PID:L BEZ:I FARBE:I"),
        table("ZAB", "P1", X, "ID*:L I1*:I YH:S T:I V:S KOP:I"),
        table("ZAB", "P2", P,
              "ID*:L KZPZ:I KZPM:I KZPR:I KZPS:I NV:L ANKL:I MINR:S MINS:S MAXR:S MAXS:S "
              "MINZ:S MAXZ:S MINM:S MAXM:S"),
        // Results and the options of the result pictures.
        table("ZAB", "A1", P,
              "ID*:L BONEU:B NRG:I NRGL:L BO50:I BO51:I BO52:I IT:I DEF:S BO60:I BO61:I "
              "BO62:I BO70:I BO71:I BO72:I BO73:I BO74:I BO75:I BO76:I BO77:I BO78:I KMEV:S "
              "BO27:I BO28:I BO29:I BO30:I BO31:I BO32:I BO33:I BO34:I BO35:I BO36:I BO37:I "
              "BO38:I BO39:I EXPMAX:I"),
        table("ZAB", "A2", P,
              "ID*:L NRG*:I NRGL:L NREM:I XM:S YM:S R:S B:S ETA:S M:S Z:S XA:S YA:S XE:S YE:S "
              "OM:S NST:I NI:I STF:S ST:S KENMY:I XARK:S YARK:S XERK:S YERK:S XARG:S YARG:S "
              "XERG:S YERG:S"),
        table("ZAB", "A3", P,
              "ID*:L NRG*:I NRGL:L DEX:S DEY:S B:S ETA:S M:S Z:S XA:S YA:S XE:S YE:S NST:I "
              "NI:I STF:S ST:S KENMY:I XARK:S YARK:S XERK:S YERK:S XARG:S YARG:S XERG:S "
              "YERG:S"),
        table("ZAB", "A4", P,
              "ID*:L STRNR*:I X:S Y:S TH:S G:S XR:S YO:S YU:S WV:S WH:S PV:S PH:S PVA:S PHA:S "
              "BV:S BH:S NS:S SIS:S NSI:I U:S DEU:S PHI:S C:S BQ:S TF:S TAF:S T:S SNZSS:S "
              "STZSS:S SNZS:S STZS:S EH:S EV:S US:S DE:S CH:S KA:S MY:S MYB:S MYZS:S SCHNR:I "
              "CM:I"),
        table("ZAB", "A5", P, "ID*:L STRNR*:I PKTNR*:I Y:S U:S DEUO:S DEUU:S"),
        table("ZAB", "A6", P, "ID*:L DE:S EH:S EV:S"),
        table("ZAB", "A9", P,
              "ID*:L NRZS*:I LFDPZS*:L NRGL:L STRNR:I XZS:S YZS:S ZSBH:S ZS:S ZSS:S"),
        table("ZAB", "A10", P, "ID*:L J*:I K*:I X:S Y:S F:S"),
        table("ZAB", "P3", P,
              "ID*:L I1*:I RX:S HR:S SX:S HS:S GFR:S GFS:S NRX:S NSX:S NGFR:S NGFS:S ZX:S HZ:S "
              "MX:S HM:S NHR:S NHS:S"),
        table("ZAB", "P4", P,
              "ID*:L RQ:S STR:S SQ:S STS:S ZQ:S STZ:S MQ:S STM:S PFZ:S PFM:S PF:S PFX:S PFP:S "
              "BEP:S PFN:S BEN:S NV:L NVU:L ZETAR:S LAMBDAR:S RMIN:S RMAX:S ZETAS:S LAMBDAS:S "
              "SMIN:S SMAX:S ZETAZ:S LAMBDAZ:S ZMIN:S ZMAX:S ZETAM:S LAMBDAM:S MMIN:S MMAX:S "
              "NZETAR:S NLAMBDAR:S NRMIN:S NZETAS:S NLAMBDAS:S NSMIN:S"),
        table("ZAB", "P5", P, "ID*:L I1*:I IX:I XQ:S PXX:S VX:S ALXX:S ZUXX:S"),
        // Picture settings and stored picture items.
        table("ZAB", "G0", P,
              "ID*:L IDOBJEKT*:I OX:I OY:I RL:S RR:S RO:S RU:S XMIN:S XMAX:S YMIN:S YMAX:S "
              "MYMX:S MX:S MY:S MSP:S"),
        table("ZAB", "G1", P,
              "ID*:L IDOBJEKT*:I KEN*:I LFDNR*:I SA:T SG:I SF:B SU:B SK:B FB:L XP:S YP:S TXT:T "
              "WI:I ARX:I ARY:I"),
        table("ZAB", "G2_1", P,
              "ID*:L IDOBJEKT*:I KEN*:I LFDNR*:I TXT:T LA:I FB:L LB:S PSTYP:I PSIT:I PNR:I "
              "LAGETEXT:I LAGEPFEIL:I"),
        table("ZAB", "G2_2", P, "ID*:L IDOBJEKT*:I KEN*:T LFDNR*:I PKTNR*:I PX:S PY:S"),
        table("ZAB", "G3", P,
              "ID*:L IDOBJEKT*:I KEN*:I LFDNR*:I MPX:S MPY:S R:S AL1:S AL2:S LA:I LB:S FB:L "
              "LAGEPFEIL:I"),
        // Hand-over from the frame program.
        table("ARCHIV", "ADMIN", P, "BENUTZER*:T PROG:T PROJEKTSPFAD:T PROJEKT:T BEARBEITER:T"),
        // Presets of the measurement-file import.
        table("VORGABE", "ZAB_VE1", P,
              "IDK*:L AKVK:T ZL:I DATUM:T UHRZEIT:T KENZ1NR:T KENZ1KZ:T TZS:T TZZ:T"),
        table("VORGABE", "ZAB_VE2", P,
              "IDK*:L MNR*:I SPALTE:T POSITION:D PRAEFIX:T SUFFIX:T FAKTOR:S FORMAT:T"),
        // Soil-profile database.
        table("PROFILE", "E1", P, "ID*:L KEN:T AKT:B OPTK:B HW:S RW:S"),
        table("PROFILE", "E2", P,
              "ID*:L I1*:I TUKS:S HPTB1:T HPTB2:T NEBB:T RUND:T ZUST:T FARBE:T BEMS:T BS:I"),
        table("PROFILE", "BILDSAMKEIT", P, "ID*:L I1*:I VTBI:S W:S WP:S WL:S"),
        table("PROFILE", "BOHRUNG", P, "ID*:L I1*:I VTB:S VERF:T DBL:S"),
        table("PROFILE", "FLACHDILATOMETER", P, "ID*:L I1*:I VTF:S IND:S KD:S ED:S"),
        table("PROFILE", "GRUNDWASSER", P, "ID*:L I1*:I GTYP:I TGW:S GWDATUM:DT"),
        table("PROFILE", "VERROHRUNG", P, "ID*:L I1*:I VTV:S VTYP:T DPR:S MAT:T"),
        table("PROFILE", "PROBEN", P, "ID*:L I1*:I GUETE:T TUKP:S HPK:S BEZ:T ENTVERF:I"),
        table("PROFILE", "KORNVERTEILUNG", P,
              "ID*:L I1*:I TUKP:S PF:S PS:S PG:S PPX:S PPY:S D04:S"),
        table("PROFILE", "PRESSIOMETER", P, "ID*:L I1*:I VTP:S EP:S PL:S"),
        table("PROFILE", "STANDARDSONDE", P, "ID*:L I1*:I STYP:I VTS:S N15:S N30:S"),
        table("PROFILE", "TASCHENPENETROMETER", P, "ID*:L I1*:I VTT:S MX:S SX:S"),
    };
}

} // namespace

const std::vector<ExpectedTable>& expectedTables() {
    static const std::vector<ExpectedTable> tables = build();
    return tables;
}

} // namespace schematest
