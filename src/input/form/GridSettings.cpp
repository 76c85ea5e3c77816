/*
 * Holds the fixed description of the form's fifteen grids and hands it out in the shapes the grid
 * code takes. makeSettings fills one GridSetting per grid, with its number, its tab, three
 * true/false values, two extras and one GridColumnSetting per column. gridSetting builds that
 * table on its first call and keeps it in a function-local static. The GridSetting accessors each
 * walk the columns in order and pull out one property, so every list they return lines up with the
 * grid's columns. randomVariableTexts supplies the three fixed texts of a row of the
 * random-variable grid.
 */
#include "input/form/GridSettings.h"

#include "grid/Numbering.h"
#include "schema/InputCodes.h"

namespace input {

namespace {

using grid::IndexLevel1;
using grid::IndexLevel2;
using grid::PickListColumn;
using grid::PlainColumn;
// Alignment codes for each column's alignment field; left appears only in the profile grid's
// Kennz. and Farben columns, right in most columns with a unit, centre in numbers and pick lists.
constexpr int left = 0;
constexpr int centre = 1;
constexpr int right = 2;
// Passing none for a limit leaves that optional empty, so minima() or maxima() report no bound for
// the column; grids 7 and 14 and several columns of grid 8 pass none for both.
constexpr std::nullopt_t none = std::nullopt;
// Serves as the outer bound where a column keeps only a sign rule: x runs from -big to big, while
// y, the means and the point numbers nA and nE run from 0 to big.
constexpr double big = 1000000.0;

// The pick-list items of the J/N columns, shared by fixedPoint and the profile grid's Bod.bez.
// column.
const QString kJ = QStringLiteral("J");
const QString kN = QStringLiteral("N");

// The columns that several grids share.
GridColumnSetting drawFlag(const char* holds) {
    // The grids that draw lines use the same 10 mm centred 0/1 pick column, format #0 and limits 0
    // and 1; only the stored column passed in differs, E4.BOLS or E5.BOLH.
    return {10,
            "Zeichnen",
            "0/1",
            PickListColumn,
            "#0",
            centre,
            0,
            1,
            {QStringLiteral("0"), QStringLiteral("1")},
            "0 = Linien werden nicht gezeichnet, 1 = Linien werden gezeichnet; Auswahl durch "
            "Doppelklick",
            holds};
}
// A J/N pick column with an empty format and no limits; the circle grid and the prism-variation
// grid call it with their own width and tool tip.
GridColumnSetting fixedPoint(double widthMm, const char* toolTip, const char* holds) {
    return {widthMm, "Fixpkt", "J/N",    PickListColumn, "",   centre,
            none,    none,     {kJ, kN}, toolTip,        holds};
}

// One line per column: width (mm), headings, type, format, alignment, limits, pick list, tool
// tip, stored column.
// clang-format off
std::array<GridSetting, gridCount> makeSettings() {
    // Each entry is filled in aggregate order: the grid's number, which equals its index for all
    // fifteen, and its tab, three true/false values, two extras, then the columns, each line in
    // the order the comment above gives. A nullptr second heading occurs only in grid 0, and a
    // nullptr stored column only for grid 0's Variable and SchichtNr and grid 6's u, so those
    // cells map to no table column.
    std::array<GridSetting, gridCount> g;
    // 0: random variables (tab 2): 33 fixed rows, columns 0 to 3 fixed.
    g[0] = {0, 2, false, false, true, {}, {}, {
        {12.5, "Nr.", nullptr, PlainColumn, "#0", centre, 1, 33, {}, "lfd.Nr. der Variable", "P1.I1"},
        {12.5, "Variable", nullptr, PlainColumn, "", centre, none, none, {}, "Variable", nullptr},
        {12.5, "SchichtNr", nullptr, PlainColumn, "#0", centre, 1, 3, {}, "Schichtnummer", nullptr},
        {15, "Mittelwert", nullptr, PlainColumn, "", centre, 0, big, {}, "Mittelwert", "P1.YH"},
        {12.5, "Vert.Typ", nullptr, PlainColumn, "#0", centre, 0, 3, {}, "Verteilungstyp", "P1.T"},
        {15, "Var.Koef.", nullptr, PlainColumn, "#0.00", centre, 0, big, {}, "Variationskoeffizient", "P1.V"},
        {10, "Kop.zu Nr.", nullptr, PlainColumn, "#0", centre, 0, 33, {}, "Koppelung zur lfd.Nr. der Variable", "P1.KOP"},
    }};
    // 1: layer boundaries (tab 3).
    g[1] = {1, 3, true, true, true, {}, {}, {
        {12.5, "Poly.", "Nr.", PlainColumn, "#0", centre, 0, 40, {}, "Nummer des Schichtgrenzenpolygons", "E4.POLYNR"},
        {12.5, "Pkt.", "Nr.", PlainColumn, "#0", centre, 0, 10, {}, "Nummer des Polygonpunktes", "E4.PKTNR"},
        {15, "x", "[m]", PlainColumn, "#0.00", right, -big, big, {}, "X- Wert", "E4.X1"},
        {15, "y", "[m]", PlainColumn, "#0.00", right, 0, big, {}, "Y- Wert", "E4.Y1"},
        drawFlag("E4.BOLS"),
    }};
    // 2: unit weights (tab 4); the failure condition has no limits (missing elements).
    g[2] = {2, 4, true, true, true, {}, {}, {
        {12.5, "Schicht", "Nr.", IndexLevel1, "#0", centre, 0, 40, {}, "Schichtnummer", "E3.SCHICHTNR"},
        {12.5, "Bruchbed.", "C/M", PickListColumn, "#0", centre, none, none, {QStringLiteral("C"), QStringLiteral("M")}, "Bruchbedingung (C = Coulomb; M = Mohr); Auswahl durch Doppelklick", "E3.KSCH"},
        {15, "{g,1}g{t,1}o", "[kN/m³]", PlainColumn, "#0.00", right, 0, 100, {}, "Wichte oberhalb GW-Spiegel", "E3.GAOH"},
        {15, "{g,1}g{t,1}u", "[kN/m³]", PlainColumn, "#0.00", right, 0, 100, {}, "Wichte unterhalb GW-Spiegel", "E3.GAUH"},
        {10, "{q,1}B", "[-]", PlainColumn, "#0.00", right, 0, 1, {}, "PWD-Beiwert B", "E3.BQ"},
    }};
    // 3: Coulomb shear parameters (tab 4).
    g[3] = {3, 4, false, true, true, {}, {}, {
        {12.5, "Schicht", "Nr.", PlainColumn, "#0", centre, 0, 40, {}, "Schichtnummer", "E3.SCHICHTNR"},
        {15, "c{t,1}1", "[kN/m²]", PlainColumn, "#0.00", right, 0, 100, {}, "Kohäsion in Flächenelement 1", "E3.C1H"},
        {15, "c{t,1}2", "[kN/m²]", PlainColumn, "#0.00", right, 0, 100, {}, "Kohäsion in Flächenelement 2", "E3.C2H"},
        {15, "{g,1}f{t,1}1", "[°]", PlainColumn, "#0.00", right, 0, 50, {}, "Reibungswinkel in Fläche 1", "E3.PH1H"},
        {15, "{g,1}f{t,1}2", "[°]", PlainColumn, "#0.00", right, 0, 50, {}, "Reibungswinkel in Fläche 2", "E3.PH2H"},
        {15, "{g,1}a", "[°]", PlainColumn, "#0.00", right, -90, 90, {}, "Neigungswinkel  Alpha der Fläche 1", "E3.AL"},
        {15, "c{t,1}r", "[kN/m²]", PlainColumn, "#0.00", right, 0, 100, {}, "Restkohäsion", "E3.CRH"},
        {15, "{g,1}f{t,1}r", "[°]", PlainColumn, "#0.00", right, 0, 50, {}, "Restreibungswinkel", "E3.PHRH"},
    }};
    // 4: Mohr shear parameters (tab 4). The maxima of c and cr lie below their minima, which
    // leaves those columns without a check.
    g[4] = {4, 4, false, true, true, {}, {}, {
        {12.5, "Schicht", "Nr.", PlainColumn, "#0", centre, 0, 40, {}, "Schichtnummer", "E3.SCHICHTNR"},
        {15, "a", "[°]", PlainColumn, "#0.00", right, 0, 50, {}, "Scherparameter a", "E3.ASH"},
        {15, "c", "[°]", PlainColumn, "#0.00", right, 0, -50, {}, "Scherparameter c", "E3.CSH"},
        {15, "a{t,1}r", "[°]", PlainColumn, "#0.00", right, 0, 50, {}, "Scherparameter ar", "E3.ASRH"},
        {15, "c{t,1}r", "[°]", PlainColumn, "#0.00", right, 0, -50, {}, "Scherparameter cr", "E3.CSRH"},
        {15, "{g,1}s{t,1}o", "[kN/m²]", PlainColumn, "#0.00", right, 0, 100000, {}, "Nullspannung", "E3.SI0"},
        {15, "{g,1}s{t,1}b", "[kN/m²]", PlainColumn, "#0.00", right, 0, 10000, {}, "Bezugsspannung", "E3.SIB"},
    }};
    // 5: hydraulic height lines (tab 5).
    g[5] = {5, 5, true, true, true, {}, {}, {
        {12.5, "Poly.", "Nr.", PlainColumn, "#0", centre, 0, 40, {}, "Hydraulische Höhenlinie 0 oder Hydraulische Höhenlinie 1", "E5.POLYNR"},
        {12.5, "Pkt.", "Nr.", PlainColumn, "#0", centre, 0, 40, {}, "Punktnummer", "E5.PKTNR"},
        {15, "x", "[m]", PlainColumn, "#0.000", right, -big, big, {}, "X- Koordinate", "E5.X2"},
        {15, "y", "[m]", PlainColumn, "#0.000", right, 0, big, {}, "Y- Koordinate", "E5.Y2"},
        drawFlag("E5.BOLH"),
    }};
    // 6: net nodes (tab 6); u is derived from h and not stored.
    g[6] = {6, 6, false, true, true, {}, {}, {
        {12.5, "Pkt.", "Nr.", IndexLevel1, "#0", centre, 0, 40, {}, "Knotenpunktsnummer", "E6.KPKTNR"},
        {15, "x", "[m]", PlainColumn, "#0.000", right, -big, big, {}, "X- Koordinate", "E6.XU"},
        {15, "y", "[m]", PlainColumn, "#0.000", right, 0, big, {}, "Y- Koordinate", "E6.YU"},
        {15, "u", "[kN/m²]", PlainColumn, "#0.00", right, 0, 1000, {}, "Porenwasserdruck", nullptr},
        {15, "{g,1}f", "[m]", PlainColumn, "#0.00", right, 0, big, {}, "Hydraulische Höhe", "E6.HU"},
    }};
    // 7: net elements (tab 6): three corners per triangle; no limits.
    g[7] = {7, 6, false, true, false, std::vector<int>{0, 0}, vb::Variant(std::int16_t(schema::E7::cornersPerTriangle - 1)), {
        {12.5, "Element", "Nr.", IndexLevel1, "#0", centre, none, none, {}, "Elementnummer (Dreieck)", "E7.ELNR"},
        {15, "Pkt.", "Nr.", IndexLevel2, "#0", centre, none, none, {}, "Punktnummer", "E7.PKTNR"},
        {15, "Kn.Pkt.", "Nr.", PlainColumn, "#0", centre, none, none, {}, "Knotenpunktsnummer", "E7.NREL"},
    }};
    // 8: construction elements (tab 7).
    g[8] = {8, 7, true, true, true, {}, {}, {
        {12.5, "lfd.", "Nr.", IndexLevel1, "#0", centre, 0, 40, {}, "Schnittkraftnummer", "E9.NR"},
        {15, "x{t,1}A", "[m]", PlainColumn, "#0.000", right, -big, big, {}, "X-Ko. Anfangspunkt", "E9.X4"},
        {15, "y{t,1}A", "[m]", PlainColumn, "#0.000", right, 0, big, {}, "Y-Ko. Anfangspunkt", "E9.Y4"},
        {15, "x{t,1}E", "[m]", PlainColumn, "#0.000", right, -big, big, {}, "X-Ko. Endpunkt", "E9.X9"},
        {15, "y{t,1}E", "[m]", PlainColumn, "#0.000", right, 0, big, {}, "Y-Ko. Endpunkt", "E9.Y9"},
        {15, "Typ", "D/B/A", PickListColumn, "", centre, none, none, {QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("A")}, "Schnittkrafttyp:  D = Dübel; B = Bewehrung, A = Anker; Auswahl durch Doppelklick", "E9.KZS"},
        {15, "Z{t,1}o", "[kN/m]", PlainColumn, "#0.00", right, none, none, {}, "Schnittkraft", "E9.SHHH"},
        {15, "h/K", "", PickListColumn, "", centre, none, none, {QStringLiteral("h"), QStringLiteral("K")}, "h = spez.H.widerstand; K = Reibung entsprechend Überlagerung; Auswahl durch Doppelklick", "E9.KENSPS"},
        {10, "h", "[kN/m²]", PlainColumn, "#0.00", right, none, none, {}, "Spez. Bettungs- bzw. Herausziehwiderstand", "E9.SPS"},
        {10, "K", "[-]", PlainColumn, "", centre, none, none, {}, "Reibungsbeiwert für den Herausziehwiderstand", "E9.KF"},
        {12.5, "Kraftwirkung", "bei B", PickListColumn, "", centre, none, none, {QStringLiteral("N,T"), QStringLiteral("T")}, "N,T: Zo wirkt normal und tangential zur GF T = Zo wirkt in Richtung d. GF; Auswahl durch Doppelklick", "E9.PAS"},
        {12.5, "{g,1}a{t,1}o", "[°]", PlainColumn, "#0.00", right, 0, 90, {}, "Grenzwinkel für zusätzliche Schnittkräfte", "E9.AL0"},
        {12.5, "{g,1}a{t,1}g", "[°]", PlainColumn, "#0.00", right, 0, 180, {}, "2. Grenzwinkel für Bewehrungen (zusätzlich zum Grenzwinkel für zusätzliche Schnittkräfte)", "E9.ALG"},
    }};
    // 9: load geometry (tab 9).
    g[9] = {9, 9, false, true, true, {}, {}, {
        {12.5, "Last", "Nr.", IndexLevel1, "#0", centre, 0, 40, {}, "Lastnummer", "E8_1.LASTNR"},
        {15, "x{t,1}A", "[m]", PlainColumn, "#0.00", right, -big, big, {}, "X-Ko. Anfangspunkt - Alle Koordinaten sind für V und H jeweils gleich", "E8_1.X3"},
        {15, "y{t,1}A", "[m]", PlainColumn, "#0.00", right, 0, big, {}, "Y-Ko. Anfangspunkt", "E8_1.Y3"},
        {15, "x{t,1}E", "[m]", PlainColumn, "#0.00", right, -big, big, {}, "X-Ko. Endpunkt", "E8_1.X5"},
        {15, "y{t,1}E", "[m]", PlainColumn, "#0.00", right, 0, big, {}, "Y-Ko. Endpunkt", "E8_1.Y5"},
    }};
    // 10: load magnitudes (tab 9): the four load types of each load.
    g[10] = {10, 9, false, true, true, {}, vb::Variant(std::int16_t(schema::E8_2::typesPerLoad - 1)), {
        {12.5, "Last", "Nr.", IndexLevel1, "#0", centre, 0, 40, {}, "Lastnummer", "E8_2.LASTNR"},
        {12.5, "Typ", "Nr.", IndexLevel2, "#0", centre, 0, 3, {}, "Lasttyp", "E8_2.TYPNR"},
        {15, "p{t,1}A", "[kN/m²]", PlainColumn, "#0.00", right, -big, big, {}, "Lastgröße Anfangspunkt", "E8_2.P1"},
        {15, "p{t,1}E", "[kN/m²]", PlainColumn, "#0.00", right, -big, big, {}, "Lastgröße Endpunkt", "E8_2.P2"},
    }};
    // 11: circle centres (tab 11).
    g[11] = {11, 11, true, true, true, {}, {}, {
        {12.5, "MPkt.", "Nr.", IndexLevel1, "#0", centre, 0, 40, {}, "Nummer der zylindrischen Gleitfläche", "E12.MPKTNR"},
        {15, "x{t,1}M", "[m]", PlainColumn, "#0.000", right, -big, big, {}, "X- Koordinate des Mittelpunkts", "E12.XM"},
        {15, "y{t,1}M", "[m]", PlainColumn, "#0.000", right, 0, big, {}, "Y- Koordinate des Mittelpunkts", "E12.YM"},
        {10, "Eckpkt.", "Nr.", PlainColumn, "#0", centre, 0, 4, {}, "Nummer des Eckpunkts (1,2,3,4: Eckpunkte d. Vierecks der MP, sonst 0)", "E12.Z8"},
        {10, "r{t,3}min", "[m]", PlainColumn, "#0.00#", right, 0.001, big, {}, "Kleinster Radius", "E12.RK"},
        {15, "r{t,3}max", "[m]", PlainColumn, "#0.00#", right, 0.001, big, {}, "Größter Radius", "E12.RG"},
        {15, "n", "", PlainColumn, "#0", centre, 0, 25, {}, "Anzahl der Abschnitte der Radiusunterteilung", "E12.IT"},
        fixedPoint(10, "J = Ja (Gleitfl. durch den Fixpunkt); N = Nein (Gleitfl. zwischen RK u. RG); Auswahl durch Doppelklick", "E12.PKTK"),
        {15, "x{t,6}Fixpkt", "[m]", PlainColumn, "#0.00", right, -big, big, {}, "X-Ko. des Festpunkts", "E12.XPKT"},
        {15, "y{t,6}Fixpkt", "[m]", PlainColumn, "#0.000", right, 0, big, {}, "Y-Ko. des Festpunkts", "E12.YPKT"},
    }};
    // 12: prism points (tab 12).
    g[12] = {12, 12, false, true, true, {}, {}, {
        {12.5, "Gl.fl.", "Nr.", PlainColumn, "#0", centre, 0, 40, {}, "Nummer der prismatischen Gleitfläche", "E13_1.GFNR"},
        {12.5, "Pkt.", "Nr.", PlainColumn, "#0", centre, 0, 10, {}, "Punktnummer", "E13_1.PKTNR"},
        {15, "x", "[m]", PlainColumn, "#0.000", right, -big, big, {}, "X-Wert", "E13_1.XPG"},
        {15, "y", "[m]", PlainColumn, "#0.000", right, 0, big, {}, "Y-Wert", "E13_1.YPG"},
    }};
    // 13: variation of the prisms (tab 12).
    g[13] = {13, 12, true, true, true, {}, {}, {
        {12.5, "Gl.fl.", "Nr.", IndexLevel1, "#0", centre, 0, 40, {}, "Nummer der prismatischen Gleitfläche", "E13_2.GFNR"},
        {15, "{g,1}Dx", "[m]", PlainColumn, "#0.00", right, -1000, 1000, {}, "max. Verschiebung in X-Richtung", "E13_2.DEX"},
        {15, "{g,1}Dy", "[m]", PlainColumn, "#0.00", right, -1000, 1000, {}, "max. Verschiebung in Y-Richtung", "E13_2.DEY"},
        {15, "n", "", PlainColumn, "#0", centre, 0, 100, {}, "Anzahl der Unterteilungen", "E13_2.IT"},
        fixedPoint(15, "J = Ja (Fixpunkt); N = Nein (kein Fixpunkt); Auswahl durch Doppelklick", "E13_2.PKTK"),
        {15, "n{t,1}A", "Nr.", PlainColumn, "#0", centre, 0, big, {}, "Nummer des Anfangspunktes der verschieblichen Punkte", "E13_2.NA"},
        {15, "n{t,1}E", "Nr.", PlainColumn, "#0", centre, 0, big, {}, "Nummer des Endpunktes der verschieblichen Punkte", "E13_2.NE"},
    }};
    // 14: borehole profiles (tab 3): no limits; the names are picked from the profile database.
    g[14] = {14, 3, true, true, false, {}, {}, {
        {12.5, "Lfd.", "Nr.", IndexLevel1, "#0", centre, none, none, {}, "Lfd. Nr. des ausgewählten Profils", "E16.I1"},
        {18, "Kennz.", "", PickListColumn, "", left, none, none, {}, "Kennzeichnung des ausgewählten Profils; Auswahl durch Doppelklick", "E16.KEN"},
        {15, "x", "[m]", PlainColumn, "#0.00", right, none, none, {}, "x-Koordinate", "E16.X"},
        {15, "y", "[m]", PlainColumn, "#0.00", right, none, none, {}, "y-Koordinate", "E16.Y"},
        {15, "Bod.bez.", "J/N", PickListColumn, "", centre, none, none, {kJ, kN}, "Bodenbezeichnung: J = Ja (darstellen), N = Nein (ausblenden); Auswahl durch Doppelklick", "E16.BEZ"},
        {15, "Farben", "", PickListColumn, "", left, none, none, {QStringLiteral("keine"), QStringLiteral("natürliche"), QStringLiteral("ÖNorm")}, "Darstellung der Farben; Auswahl durch Doppelklick", "E16.FARBE"},
    }};
    // Only grids 7 and 10, the two with an IndexLevel2 column, get a Variant, each one less than
    // the schema's count per group: with four load types per load, as the comment on grid 10 says,
    // grid 10 gets 3, the top of its Typ column's 0 to 3 range; grid 7 gets cornersPerTriangle - 1
    // in the same way.
    return g;
}
// clang-format on

template <class T, class F>
std::vector<T> each(const std::vector<GridColumnSetting>& columns, F f) {
    // Maps each column through f in order, reserving the size first; the result has exactly one
    // element per column, so entry i of any accessor's list belongs to column i.
    std::vector<T> list;
    list.reserve(columns.size());
    for (const GridColumnSetting& c : columns) {
        list.push_back(f(c));
    }
    return list;
}

// Decodes the table's literals as UTF-8, which the umlauts, ß, ³ and ° in headings and tool tips
// need; brace markup such as {g,1} or {t,1} passes through unchanged.
QString headingText(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

// Looks at the first column only; grid 0 is the one grid whose columns give nullptr, so it alone
// answers false, and an empty second heading in a later column, as in grid 14, has no bearing.
bool GridSetting::secondHeading() const {
    return !columns.empty() && columns.front().heading2 != nullptr;
}

// Millimetres per column, the same values that widthFor in FormGrids sums before converting to
// twips.
grid::Widths GridSetting::widths() const {
    return each<double>(columns, [](const GridColumnSetting& c) { return c.widthMm; });
}
grid::Texts GridSetting::headings1() const {
    return each<QString>(columns,
                         [](const GridColumnSetting& c) { return headingText(c.heading1); });
}
// A column with an empty second heading still adds an entry, which keeps the list aligned with the
// columns.
grid::Texts GridSetting::headings2() const {
    return each<QString>(columns,
                         [](const GridColumnSetting& c) { return headingText(c.heading2); });
}
// One tool tip per column, decoded like the headings because many contain umlauts.
grid::Texts GridSetting::toolTips() const {
    return each<QString>(columns,
                         [](const GridColumnSetting& c) { return headingText(c.toolTip); });
}
// The column type codes (PlainColumn, PickListColumn, IndexLevel1, IndexLevel2) as plain ints.
grid::Codes GridSetting::types() const {
    return each<int>(columns, [](const GridColumnSetting& c) { return c.type; });
}
grid::Formats GridSetting::formats() const {
    // Every column in the table gives a non-null format, so each entry is set; an empty format
    // yields an empty string rather than no value.
    return each<std::optional<QString>>(columns, [](const GridColumnSetting& c) {
        return c.format != nullptr ? std::optional<QString>(headingText(c.format)) : std::nullopt;
    });
}
grid::Codes GridSetting::alignments() const {
    return each<int>(columns, [](const GridColumnSetting& c) { return c.alignment; });
}
// Limits are taken as they stand, minimum and maximum separately; a column given none yields an
// empty entry, and the two are not compared here.
grid::Limits GridSetting::minima() const {
    return each<std::optional<double>>(columns,
                                       [](const GridColumnSetting& c) { return c.minimum; });
}
// Grid 4's maxima of -50 for c and cr reach the caller unchanged.
grid::Limits GridSetting::maxima() const {
    return each<std::optional<double>>(columns,
                                       [](const GridColumnSetting& c) { return c.maximum; });
}

const GridSetting& gridSetting(int k) {
    // Built on the first call and kept for the rest of the run; C++ runs this initialisation once
    // even when first calls overlap, and the returned references stay valid.
    static const std::array<GridSetting, gridCount> settings = makeSettings();
    // k must lie in 0 to 14; at() throws std::out_of_range otherwise.
    return settings.at(static_cast<std::size_t>(k));
}

std::array<QString, 3> randomVariableTexts(int r) {
    // Rows count from 1. Rows up to layersWithVariables * parametersPerLayer get the layer number
    // (r - 1) / parametersPerLayer + 1 and later rows get " - "; if parametersPerLayer were 3,
    // rows 1 to 3 would give layer 1 and row 4 would give (4 - 1) / 3 + 1 = 2.
    const int layers = schema::P1::layersWithVariables * schema::P1::parametersPerLayer;
    const QString layer = r <= layers
                              ? QString::number((r - 1) / schema::P1::parametersPerLayer + 1)
                              : QStringLiteral(" - ");
    // The three texts fill grid 0's Nr., Variable and SchichtNr columns, the latter two being the
    // ones without a stored column; the short name comes from the schema for the same r.
    return {QString::number(r), QString::fromLatin1(schema::P1::shortName(r)), layer};
}

} // namespace input
