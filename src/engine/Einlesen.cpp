// Reading and checking the input of a calculation run. The steps run in a fixed order, and the
// checks stand where their quantities are known, so the messages come in the order the user
// knows. Single values of the one-row tables are read one query each; the multi-row tables are
// read one query per table for the columns read together (data::KeyedRows) and looked up by key
// numbers, which gives the values a query per key would give (a missing row or a Null reads as 0).
#include "engine/Einlesen.h"

#include "data/KeyedRows.h"
#include "engine/Numeric.h"
#include "engine/RunTables.h"
#include "engine/Soil.h"
#include "engine/Trap.h"
#include "engine/TrialSurfaces.h"
#include "platform/ui/PromptService.h"
#include "platform/vb/Conversions.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Maps each check to the text of its OK/Cancel box, as ask shows it. The boxes of the optimisation
// checks say that OK goes on without optimisation, which matches optimisation() resetting OPT on
// OK. A value outside the switch falls through to an empty text.
QString checkText(Check check) {
    switch (check) {
    case Check::NoMaximumSliceCount:
        return QStringLiteral("Max. Streifenanzahl nicht angegeben");
    case Check::NoIterationSettings:
        return QStringLiteral("Berechnungsvorgaben nicht vollständig angegeben");
    case Check::NoLayers:
        return QStringLiteral("Keine Schichten angegeben");
    case Check::NoLoads:
        return QStringLiteral("Keine Last angegeben");
    case Check::NoCentres:
        return QStringLiteral("Keine Mittelpunkte angegeben");
    case Check::NoPrisms:
        return QStringLiteral("Keine prismatischen Gleitflächen angegeben");
    case Check::PrismWithoutPoints:
        return QStringLiteral("Keine Polygonpunkte für eine prismatische Gleitfläche angegeben");
    case Check::NoElements:
        return QStringLiteral("Keine zusätzlichen Konstruktionselemente angegeben");
    case Check::NoLayerPolygons:
        return QStringLiteral("Keine Schichtpolygone angegeben");
    case Check::PolygonCountDiffers:
        return QStringLiteral(
            "Anzahl der Schichtpolygone stimmt nicht mit Anzahl der Schichten überein");
    case Check::PolygonOfOnePoint:
        return QStringLiteral("Punkte der Schichtpolygone unvollständig angegeben");
    case Check::NoHeightLine:
        return QStringLiteral("Hydr. Höhenlinien nicht angegeben");
    case Check::NoPrismsToSize:
        return QStringLiteral("Prismat. Gleitflächen nicht angegeben");
    case Check::PrismWithoutPointsToSize:
        return QStringLiteral("Punkte für prismat. Gleitflächen nicht angegeben");
    case Check::NoNetNodes:
        return QStringLiteral("Grundwasserknoten nicht angegeben");
    case Check::NoNetTriangles:
        return QStringLiteral("Grundwasser-Dreieckelemente nicht angegeben");
    case Check::NoSoilValues:
        return QStringLiteral("Bodenkennwerte nicht angegeben");
    case Check::UnknownOptimisation:
        return QStringLiteral("Unbekanntes Optimierungsverfahren. Mit OK wird ohne Optimierung "
                              "gerechnet");
    case Check::OptimisationWithPrisms:
        return QStringLiteral("Die Optimierung des Mittelpunkts ist nur für Kreisgleitflächen "
                              "möglich. Mit OK wird ohne Optimierung gerechnet");
    case Check::OptimisationProbabilistic:
        return QStringLiteral("Die Optimierung des Mittelpunkts ist nur bei deterministischer "
                              "Berechnung möglich. Mit OK wird ohne Optimierung gerechnet");
    case Check::GaussSeidelWithoutSteps:
        return QStringLiteral("Gauß-Seidel-Verfahren: mindestens 1 Schritt je Iterationsgruppe "
                              "angeben. Mit OK wird ohne Optimierung gerechnet");
    case Check::EvolutionGenerationTooSmall:
        return QStringLiteral("Evolutionsverfahren: mindestens 2 Schritte je Iterationsgruppe "
                              "angeben. Mit OK wird ohne Optimierung gerechnet");
    }
    return {};
}

namespace {

// Builds the suffix for a point whose x does not lie to the right of the point before it. For
// point 3 it names points 3 and 2. Callers pass the first point index that breaks the order, so
// the argument is at least 1.
QString turnsBackText(int point) {
    return QStringLiteral(": x-Koordinate von Punkt %1 nicht größer als die von Punkt %2")
        .arg(point)
        .arg(point - 1);
}

// This suffix is shared by layer polygons and prisms. A polygon whose highest point number is
// below 1, or a prism with AN below 2, holds fewer than two points.
const QString tooFewPoints = QStringLiteral(": weniger als zwei Punkte angegeben");

} // namespace

// Returns the first fault among layer polygons 0 to layerCount, which is one polygon more than
// there are layers, or an empty text when none is found. The polygons are checked in order, and
// within one polygon the points are checked in order. Because the comparison is negated, a NaN
// coordinate also counts as turning back. For example, X = 0, 5, 5 stops at j = 2 and names points
// 2 and 1.
QString layerPolygonFault(const Input& in) {
    const Polylines& polygons = in.polygons;
    for (int p = 0; p <= in.layerCount; ++p) {
        const QString polygon = QStringLiteral("Schichtpolygon %1").arg(p);
        // A polygon number with no entry in highestPoint counts as having too few points, the same
        // as one whose highest point number is 0.
        if (!polygons.highestPoint.contains(p) || polygons.highestPoint(p) < 1) {
            return polygon + tooFewPoints;
        }
        for (int j = 1; j <= polygons.highestPoint(p); ++j) {
            if (!(polygons.X(p, j) > polygons.X(p, j - 1))) {
                return polygon + turnsBackText(j);
            }
        }
    }
    return {};
}

// Checks prism `number` at shift step i. A prism with fewer than two points is refused before the
// geometry is looked at. A negative result from prismTurnsBack means the points are in order. The
// shift step is only named when i is above 0.
QString prismFault(const PrismRow& row, int number, int i) {
    const QString prism = QStringLiteral("Prismatische Gleitfläche %1").arg(number);
    if (row.AN < 2) {
        return prism + tooFewPoints;
    }
    const int point = prismTurnsBack(row, i);
    if (point < 0) {
        return {};
    }
    return prism + turnsBackText(point) +
           (i > 0 ? QStringLiteral(" (Verschiebungsschritt %1)").arg(i) : QString());
}

namespace {

using data::KeyedRows;
using data::Keys;
using schema::P1::LayerParameter;

// The conversion of a stored value to the type of the quantity it is read into.
void convert(const vb::Variant& value, int16& target) {
    // The VB conversions of the stored value run inside trap_.step at every caller. A value the
    // target type cannot hold is therefore handled by the trap, not by the reader.
    target = vb::CInt(value);
}
void convert(const vb::Variant& value, int32& target) {
    target = vb::CLng(value);
}
void convert(const vb::Variant& value, float& target) {
    target = single(vb::CDbl(value)); // a stored infinity is refused like an overflow
}

// The highest key value and the number of rows of an index query.
struct Range {
    // All three stay 0 when the Index step fails, so a failed index query reads like an empty
    // table to every count that uses it.
    int16 lowest = 0;
    int16 highest = 0;
    int16 rows = 0;
};

// Reads the input tables of one run into Input, step by step, in the order run() fixes. Every read
// and conversion goes through trap_. Once the trap has been left, by Cancel in ask or by a failed
// guarded read, going() turns false and each later step reads nothing more.
class InputReader {
public:
    InputReader(RunTables& tables, Input& input) : t_(tables), in_(input) {}

    bool run();

private:
    // Every step and loop tests this, so nothing is read after the user cancels or a guarded read
    // fails.
    bool going() const { return !trap_.left(); }

    // A check: the message with OK and Cancel; Cancel leaves the input step.
    bool ask(Check check) {
        // Any answer other than OK, Cancel included, leaves the input step. The caller then
        // returns false, and run() stops at that step.
        if (ui::prompts().MsgBox(checkText(check), ui::vbOKCancel) != ui::vbOK) {
            trap_.leave();
        }
        return going();
    }

    // A single value of a one-row table; a stored value the quantity cannot hold shows the
    // error box. The result of the read itself is not examined.
    template <class T> void read(data::clsDATEN& table, const char* column, T& target) {
        // When DTVV reports failure, target keeps the value it already had, which for a fresh
        // Input is its default.
        trap_.step([&] {
            vb::Variant value;
            if (table.DTVV(QString::fromLatin1(column), value)) {
                convert(value, target);
            }
        });
    }
    // A guarded read: false (and the input step ends) when the read reports failure.
    template <class T> bool guarded(data::clsDATEN& table, const char* column, T& target) {
        // The failure is only recorded inside the step. The trap is left after step returns, so
        // going() is false for the caller and for every step after it.
        bool failed = false;
        trap_.step([&] {
            vb::Variant value;
            if (!table.DTVV(QString::fromLatin1(column), value)) {
                failed = true;
                return;
            }
            convert(value, target);
        });
        if (failed) {
            trap_.leave();
        }
        return going();
    }
    // A value of a multi-row table under its key numbers.
    template <class T>
    void value(const KeyedRows& rows, const char* column, T& target, int k1, int k2 = 0) {
        // k2 defaults to 0 for the tables keyed by one number.
        trap_.step([&] { convert(rows.value(QString::fromLatin1(column), k1, k2), target); });
    }

    // An index query over `keys` gives the lowest key, the highest key and the row count. When the
    // keys include a fixed first key, such as Keys({"POLYNR", p}, "PKTNR"), the query runs over
    // the rows of that one polygon, prism or line.
    Range index(data::clsDATEN& table, const Keys& keys) {
        Range range;
        trap_.step([&] { table.Index(range.lowest, range.highest, range.rows, keys); });
        return range;
    }

    void options();
    bool slicesAndIterations();
    bool counts();
    bool trialSurfaceCounts();
    bool geometryCounts();
    bool layers();
    void geometry();
    void loadsAndElements();
    bool sliceRules();
    void trialSurfaces();
    bool probabilisticInput();
    bool optimisation();

    RunTables& t_;
    Input& in_;
    Trap trap_;

    // Results of the counting steps that the reading steps use again.
    Range centres_;
    // The highest GFNR from trialSurfaceCounts. It sizes in_.prisms and gives highestTrialNumber
    // for prism runs.
    Range prismRange_;
    // Indexed by GFNR and filled in trialSurfaceCounts with each prism's row count. It becomes
    // PrismRow::AN in trialSurfaces, and a GFNR with no entry gives AN 0.
    Table<int16> prismRows_; // rows per prism
};

// The steps run in a fixed order, because later steps use what earlier ones set. The E2 codes from
// options() decide circles, loads and the water model. The counts size the tables the reading
// steps fill. The factors must be read before the layers. The first step that returns false ends
// the run with false. options() returns nothing, so going() is tested after it.
bool InputReader::run() {
    options();
    if (!going() || !slicesAndIterations() || !counts() || !trialSurfaceCounts() ||
        !geometryCounts()) {
        return false;
    }
    // Partial safety factors, before the layers whose design values they give.
    auto& f = in_.factors;
    // designValues uses these factors for the layers. GAP scales the loads in loadsAndElements,
    // and GAZ divides the element values there, so all of them must be read before those steps.
    read(t_.E11, "GAGA", f.GAGA);
    read(t_.E11, "GACC", f.GACC);
    read(t_.E11, "GAPHC", f.GAPHC);
    read(t_.E11, "GACRC", f.GACRC);
    read(t_.E11, "GAPHRC", f.GAPHRC);
    read(t_.E11, "GAAM", f.GAAM);
    read(t_.E11, "GACM", f.GACM);
    read(t_.E11, "GAARM", f.GAARM);
    read(t_.E11, "GACRM", f.GACRM);
    read(t_.E11, "GAP1", f.GAP[0]);
    read(t_.E11, "GAP2", f.GAP[1]);
    read(t_.E11, "GAP3", f.GAP[2]);
    read(t_.E11, "GAP4", f.GAP[3]);
    read(t_.E11, "GAZ", f.GAZ);
    if (!going() || !layers()) {
        return false;
    }
    geometry();
    loadsAndElements();
    if (!going() || !sliceRules()) {
        return false;
    }
    // The highest MPKTNR for circles, the highest GFNR for prisms, both from trialSurfaceCounts.
    in_.highestTrialNumber = in_.circles() ? centres_.highest : prismRange_.highest;
    trialSurfaces();
    if (!going()) {
        return false;
    }
    // Only a probabilistic run reads P1 and P2. In a deterministic run the random-variable fields
    // keep their defaults.
    if (in_.probabilistic() && !probabilisticInput()) {
        return false;
    }
    // The optimisation is checked last. Its refusals only reset OPT, but they need the surface
    // kind and the kind of calculation that options() decided.
    return optimisation();
}

// E2 and E15; the kinds of slip surface and of interslice force.
void InputReader::options() {
    read(t_.E2, "GAW", in_.GAW);
    read(t_.E2, "FGA", in_.FGA);
    // The unit weight is scaled by FGA in double and stored back as float. For example, GAW 10
    // with FGA 1.1 gives 11. The layer unit weights are scaled the same way in layers().
    trap_.step([&] { in_.GAW = single(double(in_.GAW) * double(in_.FGA)); });
    // BTYP and BVERF are plain reads here, so a failed read leaves their defaults.
    read(t_.E2, "BTYP", in_.BTYP);
    read(t_.E2, "BVERF", in_.BVERF);
    read(t_.E2, "KENIN", in_.KENIN);
    read(t_.E2, "KENIN1", in_.KENIN1);
    read(t_.E2, "KENTK", in_.KENTK);
    read(t_.E2, "RR", in_.RR);
    read(t_.E2, "KENTF", in_.KENTF);
    read(t_.E2, "Z1", in_.Z1);
    read(t_.E2, "Z2", in_.Z2);
    read(t_.E2, "Z3", in_.Z3);
    read(t_.E2, "Z4", in_.Z4);
    read(t_.E2, "Z5", in_.Z5);
    read(t_.E2, "NA1", in_.NA1);
    read(t_.E2, "NA2", in_.NA2);
    read(t_.E2, "NA3", in_.NA3);
    read(t_.E2, "Z11", in_.Z11);
    read(t_.E2, "Z7", in_.Z7);
    read(t_.E2, "FMY", in_.FMY);
    read(t_.E2, "HN", in_.HN);
    read(t_.E2, "OPT", in_.OPT);
    read(t_.E2, "ANSCH", in_.ANSCH);
    read(t_.E2, "ANITG", in_.ANITG);
    read(t_.E2, "DE", in_.DE);
    read(t_.E2, "S", in_.S);
    read(t_.E2, "RM", in_.RM);
    read(t_.E2, "DERAD", in_.DERAD);
    read(t_.E2, "ENT", in_.ENT);

    read(t_.E15, "EPSH", in_.EPSH);
    read(t_.E15, "EPSV", in_.EPSV);
    read(t_.E15, "BEPS", in_.BEPS);

    // Circles for Bishop and the circular local method; interslice forces for the methods with
    // earth-pressure forces and the local methods. A code below 1 reads as 1, beyond 6 as 6.
    using schema::E2::BVERF;
    // Circles are used for Bishop methods and the circular local mobilisation method. Every other
    // method code gives prisms, and circles() and the steps that branch on it go by this choice.
    in_.surfaceKind = in_.bishop() || in_.BVERF == code(BVERF::CircleLocalMobilisation)
                          ? SurfaceKind::Circle
                          : SurfaceKind::Prism;
    // Interslice forces come with earth-pressure forces for the Bishop earth-pressure method and
    // for every code above the Janbu prism method. The comparison is numeric, so it depends on the
    // order of the BVERF codes.
    in_.interSliceKind =
        in_.BVERF == code(BVERF::CircleBishopEarthPressure) || in_.BVERF > code(BVERF::PrismJanbu)
            ? InterSliceKind::WithEarthPressure
            : InterSliceKind::Without;
}

// The largest number of slices and the iteration settings.
bool InputReader::slicesAndIterations() {
    // The read is guarded, so a failed read ends the input with false. A stored 0 only asks, and
    // OK goes on with 0.
    if (!guarded(t_.E1, "ANSTRMAX", in_.ANSTRMAX)) {
        return false;
    }
    if (in_.ANSTRMAX == 0 && !ask(Check::NoMaximumSliceCount)) {
        return false;
    }
    // The reads stop at the first that fails. The ones after it are neither read nor asked about.
    if (!guarded(t_.E1, "NMAXSI", in_.NMAXSI) || !guarded(t_.E1, "NMI", in_.NMI) ||
        !guarded(t_.E1, "EPS", in_.EPS) || !guarded(t_.E1, "NMAX", in_.NMAX)) {
        return false;
    }
    // One box covers EPS, NMAXSI and NMI being 0. NMAX is read but not checked.
    if ((in_.EPS == 0.0f || in_.NMAXSI == 0 || in_.NMI == 0) && !ask(Check::NoIterationSettings)) {
        return false;
    }
    return true;
}

// The number of layers and of loads. Tables are sized to every key number stored, so a gap in
// the numbering reads as a layer of zeros instead of failing once per value.
bool InputReader::counts() {
    const Range layers = index(t_.E3, Keys("SCHICHTNR"));
    // The layer count is the number of rows, not the highest SCHICHTNR. For example, layers
    // numbered 0, 1 and 3 give a count of 3 and a highest number of 3.
    in_.layerCount = layers.rows;
    if (in_.layerCount == 0 && !ask(Check::NoLayers)) {
        return false;
    }
    // This covers both gaps and counts. With layers 0, 1 and 3, max(2, 3) sizes the tables 0 to 3,
    // and layer 2 stays zeros. With no layers, max(-1, 0) still sizes 0 to 0.
    const int lastLayer = std::max(in_.layerCount - 1, int(layers.highest));
    in_.layers.resize(0, lastLayer);
    in_.design.resize(0, lastLayer);

    // E8_1 is counted even when loads are off, and highestLoad sizes the load tables in both
    // cases. withLoads() only decides whether an empty table asks.
    const Range loads = index(t_.E8_1, Keys("LASTNR"));
    if (in_.withLoads() && loads.rows == 0 && !ask(Check::NoLoads)) {
        return false;
    }
    in_.highestLoad = loads.highest;
    in_.loads.resize(0, in_.highestLoad);
    in_.loadLines.size(in_.highestLoad);
    return going();
}

// Circle rows or prisms and the number of trial records; elements.
bool InputReader::trialSurfaceCounts() {
    if (in_.circles()) {
        centres_ = index(t_.E12, Keys("MPKTNR"));
        if (centres_.rows == 0 && !ask(Check::NoCentres)) {
            return false;
        }
        // in_.HN is replaced by the highest HN that the index over E2 reports. This replaces the
        // value read by options().
        const Range HN = index(t_.E2, Keys("HN"));
        in_.HN = HN.highest;
        trap_.step([&] {
            // With HN > 0, the records are the highest MPKTNR plus (HN+1)² minus 4. For example,
            // highest 9 and HN 3 give 9 + 16 - 4 = 21. Without HN, the highest MPKTNR plus 50 is
            // used, so 9 gives 59. The sum is formed in long long and converted by CLng inside the
            // step, so a value beyond int32 goes to the trap.
            const long long records = in_.HN > 0
                                          ? centres_.highest + (in_.HN + 1LL) * (in_.HN + 1LL) - 4
                                          : centres_.highest + 50LL;
            in_.trialRecords = vb::CLng(double(records));
        });
    } else {
        // For prisms, the records are the sum of highest PKTNR + 1 over every GFNR. Prisms with
        // highest points 3 and 4 give 4 + 5 = 9.
        in_.trialRecords = 0;
        prismRange_ = index(t_.E13_1, Keys("GFNR"));
        if (prismRange_.rows == 0 && !ask(Check::NoPrisms)) {
            return false;
        }
        prismRows_.resize(0, prismRange_.highest);
        // Every number from 0 to the highest GFNR is visited, gaps included. A gap has no rows, so
        // it asks PrismWithoutPoints and adds 0 + 1 records.
        for (int g = 0; g <= prismRange_.highest; ++g) {
            const Range points = index(t_.E13_1, Keys({"GFNR", g}, "PKTNR"));
            prismRows_(g) = points.rows;
            if (points.rows == 0 && !ask(Check::PrismWithoutPoints)) {
                return false;
            }
            in_.trialRecords += points.highest + 1;
        }
    }

    // Elements are counted whatever Z4 says, and highestElement sizes their tables. withElements()
    // only decides whether an empty E9 asks.
    const Range elements = index(t_.E9, Keys("NR"));
    if (in_.withElements() && elements.rows == 0 && !ask(Check::NoElements)) {
        return false;
    }
    in_.highestElement = elements.highest;
    in_.elements.resize(0, in_.highestElement);
    in_.elementLines.size(in_.highestElement);
    in_.elementFlags.resize(0, in_.highestElement, 1);
    return going();
}

// Layer polygons, height lines, prisms again, the net.
bool InputReader::geometryCounts() {
    const Range polygons = index(t_.E4, Keys("POLYNR"));
    if (polygons.rows == 0) {
        if (!ask(Check::NoLayerPolygons)) {
            return false;
        }
    } else if (polygons.highest != in_.layerCount && !ask(Check::PolygonCountDiffers)) {
        return false;
    }
    Table<int16> pointCounts(0, polygons.highest);
    int largest = 0;
    for (int p = 0; p <= polygons.highest; ++p) {
        const Range points = index(t_.E4, Keys({"POLYNR", p}, "PKTNR"));
        // A highest PKTNR of 0 means at most the single point 0, or a failed query. The polygon is
        // then missing a second point.
        if (points.highest == 0 && !ask(Check::PolygonOfOnePoint)) {
            return false;
        }
        // This stores the highest point index, not the count, and layerPolygonFault and geometry
        // read it that way.
        pointCounts(p) = points.highest;
        largest = std::max(largest, int(points.highest));
    }
    // Polygons 0 ... n, and every polygon stored beyond.
    in_.polygons.size(std::max(in_.layerCount, int(polygons.highest)), largest);
    for (int p = 0; p <= polygons.highest; ++p) {
        in_.polygons.highestPoint(p) = pointCounts(p);
    }

    // It starts at 1, so both height lines have room for points 0 and 1 even when E5 is empty.
    int largestHeightPoint = 1;
    for (int k = 0; k <= 1; ++k) {
        const Range points = index(t_.E5, Keys({"POLYNR", k}, "PKTNR"));
        // Surface water only (any negative code) and the height-line models.
        const bool needsLine = in_.Z1 < code(schema::E2::Z1::None) || in_.heightLineWater();
        if (k == 0 && points.rows == 0 && needsLine && !ask(Check::NoHeightLine)) {
            return false;
        }
        largestHeightPoint = std::max(largestHeightPoint, int(points.highest));
    }
    in_.heightLines.size(1, largestHeightPoint);

    // The prisms are counted again from E13_1, independently of prismRange_. This time only the
    // largest PKTNR over all prisms is kept, as largestPrismPoint.
    if (!in_.circles()) {
        const Range prisms = index(t_.E13_1, Keys("GFNR"));
        if (prisms.rows == 0 && !ask(Check::NoPrismsToSize)) {
            return false;
        }
        int largestPoint = 0;
        for (int g = 0; g <= prisms.highest; ++g) {
            const Range points = index(t_.E13_1, Keys({"GFNR", g}, "PKTNR"));
            if (points.rows == 0 && !ask(Check::PrismWithoutPointsToSize)) {
                return false;
            }
            largestPoint = std::max(largestPoint, int(points.highest));
        }
        in_.largestPrismPoint = largestPoint;
    }

    if (in_.triangleNet()) {
        const Range nodes = index(t_.E6, Keys("KPKTNR"));
        if (nodes.rows == 0 && !ask(Check::NoNetNodes)) {
            return false;
        }
        const Range triangles = index(t_.E7, Keys("ELNR"));
        if (triangles.rows == 0 && !ask(Check::NoNetTriangles)) {
            return false;
        }
        in_.highestNode = nodes.highest;
        // The node tables are indexed by KPKTNR from 0 to the highest node. NREL holds three
        // corner numbers, 0 to 2, for each ELNR.
        in_.net.XU.resize(0, nodes.highest);
        in_.net.YU.resize(0, nodes.highest);
        in_.net.HU.resize(0, nodes.highest);
        in_.net.NREL.resize(0, triangles.highest, 0, 2);
    }
    return going();
}

// The soil layers with their conversions and design values.
bool InputReader::layers() {
    // A fresh index over E3 gives the layer numbers read here. It asks NoSoilValues, which is
    // separate from the NoLayers box in counts().
    const Range layers = index(t_.E3, Keys("SCHICHTNR"));
    if (layers.rows == 0 && !ask(Check::NoSoilValues)) {
        return false;
    }
    // Any stored angle below 100 degrees replaces this start value. With no layers read, it stays
    // 100.
    in_.smallestFrictionAngle = 100.0f;
    KeyedRows rows(t_.E3, {QStringLiteral("SCHICHTNR")});
    // KSCH is a guarded read: without it the layers cannot be told apart.
    if (!rows.load(QStringLiteral("KSCH"))) {
        trap_.leave();
        return false;
    }
    // These columns are loaded without a check. A column that fails to load reads as 0 for every
    // layer, like a missing row.
    rows.load({QStringLiteral("GAOH"), QStringLiteral("GAUH"), QStringLiteral("C1H"),
               QStringLiteral("C2H"), QStringLiteral("PH1H"), QStringLiteral("PH2H"),
               QStringLiteral("AL"), QStringLiteral("BQ"), QStringLiteral("CRH"),
               QStringLiteral("PHRH"), QStringLiteral("ASH"), QStringLiteral("CSH"),
               QStringLiteral("SIB"), QStringLiteral("SI0"), QStringLiteral("ASRH"),
               QStringLiteral("CSRH")});
    // Both flags go to designValues. residualInstead holds for the local mobilisation methods when
    // ENT is off.
    const bool deterministic = in_.BTYP == code(schema::E2::BTYP::Deterministic);
    const bool residualInstead = schema::E2::isLocalMobilisation(schema::E2::BVERF(in_.BVERF)) &&
                                 in_.ENT == code(Switch::Off);
    // The tables are grown, keeping what they hold, when this index reports a higher SCHICHTNR
    // than counts() sized them for.
    if (in_.layers.last() < layers.highest) {
        in_.layers.resizeKeeping(layers.highest);
        in_.design.resizeKeeping(layers.highest);
    }
    for (int i = 0; i <= layers.highest && going(); ++i) {
        Layer& l = in_.layers(i);
        value(rows, "KSCH", l.KSCH, i);
        value(rows, "GAOH", l.GAOH, i);
        value(rows, "GAUH", l.GAUH, i);
        value(rows, "C1H", l.C1H, i);
        value(rows, "C2H", l.C2H, i);
        value(rows, "PH1H", l.PH1H, i);
        value(rows, "PH2H", l.PH2H, i);
        value(rows, "AL", l.AL, i);
        value(rows, "BQ", l.BQ, i);
        value(rows, "CRH", l.CRH, i);
        value(rows, "PHRH", l.PHRH, i);
        value(rows, "ASH", l.ASH, i);
        value(rows, "CSH", l.CSH, i);
        value(rows, "SIB", l.SIB, i);
        value(rows, "SI0", l.SI0, i);
        value(rows, "ASRH", l.ASRH, i);
        value(rows, "CSRH", l.CSRH, i);

        // In degrees as stored, before any conversion or factor.
        const float friction = l.KSCH == code(schema::E3::KSCH::Coulomb) ? l.PH1H : l.ASH;
        if (friction < in_.smallestFrictionAngle) {
            in_.smallestFrictionAngle = friction;
        }
        // The unit weights above and below the water level are scaled by FGA, the same factor as
        // GAW.
        trap_.step([&] { l.GAOH = single(double(l.GAOH) * double(in_.FGA)); });
        trap_.step([&] { l.GAUH = single(double(l.GAUH) * double(in_.FGA)); });
        // These seven angles are turned into radians in place. AL keeps its degrees, and its
        // radians go into ALradians.
        for (float* angle : {&l.PH1H, &l.PH2H, &l.PHRH, &l.ASH, &l.CSH, &l.ASRH, &l.CSRH}) {
            trap_.step([&] { *angle = single(double(*angle) * degreesToRadians); });
        }
        trap_.step([&] { l.ALradians = single(double(l.AL) * degreesToRadians); });
        // Design values are only formed when every read and conversion of this layer passed. They
        // come from the converted values and the partial factors.
        if (going()) {
            in_.design(i) = designValues(l, in_.factors, deterministic, residualInstead, trap_);
        }
    }
    return going();
}

// The points of the layer polygons, the height lines and the triangle net.
void InputReader::geometry() {
    // The points per polygon come from highestPoint, set in geometryCounts. A polygon number
    // without an entry gives last = -1, and none of its points are read.
    const Range polygons = index(t_.E4, Keys("POLYNR"));
    KeyedRows E4(t_.E4, {QStringLiteral("POLYNR"), QStringLiteral("PKTNR")});
    E4.load({QStringLiteral("X1"), QStringLiteral("Y1")});
    for (int p = 0; p <= polygons.highest && going(); ++p) {
        const int last = in_.polygons.highestPoint.contains(p) ? in_.polygons.highestPoint(p) : -1;
        for (int j = 0; j <= last; ++j) {
            value(E4, "X1", in_.polygons.X(p, j), p, j);
            value(E4, "Y1", in_.polygons.Y(p, j), p, j);
        }
    }

    KeyedRows E5(t_.E5, {QStringLiteral("POLYNR"), QStringLiteral("PKTNR")});
    E5.load({QStringLiteral("X2"), QStringLiteral("Y2")});
    // Each height line's highestPoint is set here from its own index query. The table was only
    // sized in geometryCounts.
    for (int k = 0; k <= 1 && going(); ++k) {
        const Range points = index(t_.E5, Keys({"POLYNR", k}, "PKTNR"));
        in_.heightLines.highestPoint(k) = points.highest;
        for (int j = 0; j <= points.highest; ++j) {
            value(E5, "X2", in_.heightLines.X(k, j), k, j);
            value(E5, "Y2", in_.heightLines.Y(k, j), k, j);
        }
    }

    // The net is read only for the triangle-net water model. Its tables were sized in
    // geometryCounts under the same condition.
    if (!in_.triangleNet() || !going()) {
        return;
    }
    const Range nodes = index(t_.E6, Keys("KPKTNR"));
    KeyedRows E6(t_.E6, {QStringLiteral("KPKTNR")});
    E6.load({QStringLiteral("XU"), QStringLiteral("YU"), QStringLiteral("HU")});
    for (int node = 0; node <= nodes.highest && going(); ++node) {
        value(E6, "XU", in_.net.XU(node), node);
        value(E6, "YU", in_.net.YU(node), node);
        value(E6, "HU", in_.net.HU(node), node);
    }
    const Range triangles = index(t_.E7, Keys("ELNR"));
    KeyedRows E7(t_.E7, {QStringLiteral("ELNR"), QStringLiteral("PKTNR")});
    E7.load(QStringLiteral("NREL"));
    for (int e = 0; e <= triangles.highest && going(); ++e) {
        for (int c = 0; c < schema::E7::cornersPerTriangle; ++c) {
            value(E7, "NREL", in_.net.NREL(e, c), e, c);
        }
    }
    in_.net.highestElement = triangles.highest;
}

// Loads (Z3 on, or any value above) with their load factors; construction elements (Z4 the
// same).
void InputReader::loadsAndElements() {
    // Load coordinates are read for each number from 0 to highestLoad. Gaps read as zeros.
    if (in_.Z3 > code(Switch::Off) && going()) {
        KeyedRows E8_1(t_.E8_1, {QStringLiteral("LASTNR")});
        E8_1.load({QStringLiteral("X3"), QStringLiteral("Y3"), QStringLiteral("X5"),
                   QStringLiteral("Y5")});
        for (int l = 0; l <= in_.highestLoad && going(); ++l) {
            Load& load = in_.loads(l);
            value(E8_1, "X3", load.X3, l);
            value(E8_1, "Y3", load.Y3, l);
            value(E8_1, "X5", load.X5, l);
            value(E8_1, "Y5", load.Y5, l);
        }
        KeyedRows E8_2(t_.E8_2, {QStringLiteral("TYPNR"), QStringLiteral("LASTNR")});
        E8_2.load({QStringLiteral("P1"), QStringLiteral("P2")});
        // E8_2 is keyed by type first, then load. P1 and P2 of type t are multiplied by GAP[t], so
        // P1 20 with GAP 1.5 gives 30. Each product is stored as float inside its own step.
        for (int l = 0; l <= in_.highestLoad && going(); ++l) {
            Load& load = in_.loads(l);
            for (std::size_t t = 0; t < std::size_t(schema::E8_2::typesPerLoad); ++t) {
                const double factor = in_.factors.GAP[t];
                value(E8_2, "P1", load.P1[t], int(t), l);
                trap_.step([&] { load.P1[t] = single(double(load.P1[t]) * factor); });
                value(E8_2, "P2", load.P2[t], int(t), l);
                trap_.step([&] { load.P2[t] = single(double(load.P2[t]) * factor); });
            }
        }
    }

    if (in_.Z4 > code(Switch::Off) && going()) {
        // The element table is grown, keeping its values, when E9 now holds a higher NR than
        // trialSurfaceCounts sized it for.
        const Range elements = index(t_.E9, Keys("NR"));
        if (in_.elements.last() < elements.highest) {
            in_.elements.resizeKeeping(elements.highest);
        }
        KeyedRows E9(t_.E9, {QStringLiteral("NR")});
        E9.load({QStringLiteral("KZS"), QStringLiteral("KENSPS"), QStringLiteral("KF"),
                 QStringLiteral("X4"), QStringLiteral("Y4"), QStringLiteral("X9"),
                 QStringLiteral("Y9"), QStringLiteral("PAS"), QStringLiteral("SHHH"),
                 QStringLiteral("SPS"), QStringLiteral("ALG"), QStringLiteral("AL0")});
        for (int e = 0; e <= elements.highest && going(); ++e) {
            Element& el = in_.elements(e);
            value(E9, "KZS", el.KZS, e);
            value(E9, "KENSPS", el.KENSPS, e);
            value(E9, "KF", el.KF, e);
            value(E9, "X4", el.X4, e);
            value(E9, "Y4", el.Y4, e);
            value(E9, "X9", el.X9, e);
            value(E9, "Y9", el.Y9, e);
            value(E9, "PAS", el.PAS, e);
            value(E9, "SHHH", el.SHHH, e);
            // The value is divided by the partial factor GAZ through divide, inside the trap.
            trap_.step([&] { el.SHHH = single(divide(el.SHHH, in_.factors.GAZ)); });
            value(E9, "SPS", el.SPS, e);
            value(E9, "ALG", el.ALG, e);
            value(E9, "AL0", el.AL0, e);
            // ALG and AL0 are stored in degrees and turned into radians in place, after they are
            // read.
            trap_.step([&] { el.ALG = single(double(el.ALG) * degreesToRadians); });
            trap_.step([&] { el.AL0 = single(double(el.AL0) * degreesToRadians); });
        }
    }
}

// Five guarded reads from E11 run in order. The first that fails leaves the input step, and the
// reads after it are skipped.
bool InputReader::sliceRules() {
    return guarded(t_.E11, "BS", in_.BS) && guarded(t_.E11, "Z10", in_.Z10) &&
           guarded(t_.E11, "FA", in_.FA) && guarded(t_.E11, "DES", in_.DES) &&
           guarded(t_.E11, "Z20", in_.Z20);
}

// The stored trial surfaces, read here once rather than row by row during the search: circle
// rows 0 ... highest MPKTNR, or the prisms 0 ... highest GFNR with their variation rows.
void InputReader::trialSurfaces() {
    if (in_.circles()) {
        KeyedRows E12(t_.E12, {QStringLiteral("MPKTNR")});
        E12.load({QStringLiteral("XM"), QStringLiteral("YM"), QStringLiteral("RK"),
                  QStringLiteral("RG"), QStringLiteral("IT"), QStringLiteral("PKTK"),
                  QStringLiteral("XPKT"), QStringLiteral("YPKT"), QStringLiteral("Z8")});
        // One row is read for each MPKTNR from 0 to the highest found in trialSurfaceCounts. A gap
        // gives a row of zeros.
        in_.centreRows.resize(0, centres_.highest);
        for (int r = 0; r <= centres_.highest && going(); ++r) {
            CentreRow& row = in_.centreRows(r);
            value(E12, "XM", row.XM, r);
            value(E12, "YM", row.YM, r);
            value(E12, "RK", row.RK, r);
            value(E12, "RG", row.RG, r);
            value(E12, "IT", row.IT, r);
            value(E12, "PKTK", row.PKTK, r);
            value(E12, "XPKT", row.XPKT, r);
            value(E12, "YPKT", row.YPKT, r);
            value(E12, "Z8", row.Z8, r);
        }
        return;
    }
    KeyedRows E13_1(t_.E13_1, {QStringLiteral("GFNR"), QStringLiteral("PKTNR")});
    E13_1.load({QStringLiteral("XPG"), QStringLiteral("YPG")});
    KeyedRows E13_2(t_.E13_2, {QStringLiteral("GFNR")});
    E13_2.load({QStringLiteral("DEX"), QStringLiteral("DEY"), QStringLiteral("IT"),
                QStringLiteral("PKTK"), QStringLiteral("NA"), QStringLiteral("NE")});
    in_.prisms.resize(0, prismRange_.highest);
    for (int g = 0; g <= prismRange_.highest && going(); ++g) {
        PrismRow& prism = in_.prisms(g);
        // AN is the prism's row count, not its highest PKTNR plus 1. The points are read under
        // PKTNR 0 to AN-1. With AN 0, the point tables are sized 0 to -1 and no point is read.
        prism.AN = prismRows_.contains(g) ? prismRows_(g) : 0;
        prism.XPG.resize(0, prism.AN - 1);
        prism.YPG.resize(0, prism.AN - 1);
        for (int j = 0; j < prism.AN; ++j) {
            value(E13_1, "XPG", prism.XPG(j), g, j);
            value(E13_1, "YPG", prism.YPG(j), g, j);
        }
        // The shift and variation values come from E13_2, one row per GFNR.
        value(E13_2, "DEX", prism.DEX, g);
        value(E13_2, "DEY", prism.DEY, g);
        value(E13_2, "IT", prism.IT, g);
        value(E13_2, "PKTK", prism.PKTK, g);
        value(E13_2, "NA", prism.NA, g);
        value(E13_2, "NE", prism.NE, g);
    }
}

bool InputReader::probabilisticInput() {
    KeyedRows P1(t_.P1, {QStringLiteral("I1")});
    P1.load({QStringLiteral("T"), QStringLiteral("V"), QStringLiteral("KOP")});
    // A P1 row counts as scattering when its T code lies above NotScattering. A missing row reads
    // T as 0.
    const auto scatters = [&](int row) {
        int16 T = 0;
        value(P1, "T", T, row);
        return T > code(schema::P1::T::NotScattering);
    };

    // The number of random variables N, which sizes the per-variable tables.
    int N = 1;
    const Range layers = index(t_.E3, Keys("SCHICHTNR"));
    for (int i = 0; i <= layers.highest && i < layersWithVariables && going(); ++i) {
        // A layer outside in_.layers is treated as KSCH 0. Its strength rows are skipped when
        // firstStrengthParameter returns 0 or less.
        const int KSCH = in_.layers.contains(i) ? in_.layers(i).KSCH : 0;
        N += scatters(schema::P1::row(i, LayerParameter::GAU)) ? 1 : 0;
        const int from = schema::P1::firstStrengthParameter(schema::E3::KSCH(KSCH));
        for (int k = from; from > 0 && k < from + schema::P1::strengthParameters; ++k) {
            N += scatters(schema::P1::row(i, LayerParameter(k))) ? 1 : 0;
        }
    }
    for (int row = firstLoadRow; row <= earthquakeRow; ++row) {
        N += scatters(row) ? 1 : 0;
    }
    in_.randomVariableCount = N;

    // The class count and KZPZ must be read. The other P2 values keep their defaults when a read
    // fails.
    if (!guarded(t_.P2, "ANKL", in_.ANKL) || !guarded(t_.P2, "KZPZ", in_.KZPZ)) {
        return false;
    }
    read(t_.P2, "KZPM", in_.KZPM);
    read(t_.P2, "KZPR", in_.KZPR);
    read(t_.P2, "KZPS", in_.KZPS);
    read(t_.P2, "NV", in_.NV);
    read(t_.P2, "MINR", in_.MINR);
    read(t_.P2, "MAXR", in_.MAXR);
    read(t_.P2, "MINS", in_.MINS);
    read(t_.P2, "MINZ", in_.MINZ);
    read(t_.P2, "MAXZ", in_.MAXZ);
    read(t_.P2, "MINM", in_.MINM);
    read(t_.P2, "MAXM", in_.MAXM);

    // The S classes are as wide as the R classes; P2.MAXS is derived, never read.
    trap_.step([&] { in_.MAXS = single(double(in_.MINS) + double(in_.MAXR) - double(in_.MINR)); });
    // Each class width is |max - min| divided by ANKL through divide. MINR 0, MAXR 5 and ANKL 10
    // give 0.5.
    const double classes = in_.ANKL;
    const auto width = [](float from, float to) { return std::fabs(double(to) - double(from)); };
    trap_.step([&] { in_.classWidthR = single(divide(width(in_.MINR, in_.MAXR), classes)); });
    trap_.step([&] { in_.classWidthS = single(divide(width(in_.MINS, in_.MAXS), classes)); });
    trap_.step([&] { in_.classWidthZ = single(divide(width(in_.MINZ, in_.MAXZ), classes)); });
    trap_.step([&] { in_.classWidthM = single(divide(width(in_.MINM, in_.MAXM), classes)); });

    // This table has one row per layer and one column per parameter, 1 to parametersPerLayer. Only
    // the first layersWithVariables layers are filled. The layers beyond them keep default rows.
    in_.layerRandom.resize(0, in_.layerCount - 1, 1, schema::P1::parametersPerLayer);
    for (int i = 0; i < in_.layerCount && i < layersWithVariables && going(); ++i) {
        for (int k = 1; k <= schema::P1::parametersPerLayer; ++k) {
            RandomRow& row = in_.layerRandom(i, k);
            const int I1 = schema::P1::row(i, LayerParameter(k));
            value(P1, "T", row.T, I1);
            value(P1, "V", row.V, I1);
            value(P1, "KOP", row.KOP, I1);
        }
    }
    // The global rows firstLoadRow to earthquakeRow go into globalRandom from index 0. Only T and
    // V are read for them, not KOP.
    for (int row = firstLoadRow; row <= earthquakeRow; ++row) {
        RandomRow& global = in_.globalRandom[std::size_t(row - firstLoadRow)];
        value(P1, "T", global.T, row);
        value(P1, "V", global.V, row);
    }
    return going();
}

// An optimisation that cannot run is refused: a search needs circles and a deterministic run,
// and with too few steps per group its groups never end. OK goes on without optimisation.
bool InputReader::optimisation() {
    using schema::E2::OPT;
    // A run without optimisation passes without a check.
    if (!in_.optimisation()) {
        return true;
    }
    // Only the first check that applies is asked. OK turns the optimisation off and the input goes
    // on with true. Cancel leaves the trap and returns false.
    const auto refuse = [&](Check check) {
        if (ask(check)) {
            in_.OPT = code(OPT::None);
        }
        return going();
    };
    // Codes above Evolution are unknown. They are refused before the other checks, so they are
    // never compared with GaussSeidel or Evolution.
    if (in_.OPT > code(OPT::Evolution)) {
        return refuse(Check::UnknownOptimisation);
    }
    if (!in_.circles()) {
        return refuse(Check::OptimisationWithPrisms);
    }
    if (in_.probabilistic()) {
        return refuse(Check::OptimisationProbabilistic);
    }
    // Gauss-Seidel needs at least one step per iteration group, and the evolution method needs at
    // least two, as ANSCH gives them.
    if (in_.OPT == code(OPT::GaussSeidel) && in_.ANSCH <= 0) {
        return refuse(Check::GaussSeidelWithoutSteps);
    }
    if (in_.OPT == code(OPT::Evolution) && in_.ANSCH <= 1) {
        return refuse(Check::EvolutionGenerationTooSmall);
    }
    return true;
}

} // namespace

// A fresh reader, with a fresh trap, is made for each call. The result is true only when every
// step completed. On false, input holds whatever was read before the step that ended.
bool EINLESEN(RunTables& tables, Input& input) {
    return InputReader(tables, input).run();
}

// A row number outside the table read gives a default CentreRow.
CentreRow centreRow(const Input& input, int r) {
    return input.centreRows.contains(r) ? input.centreRows(r) : CentreRow{};
}

} // namespace engine
