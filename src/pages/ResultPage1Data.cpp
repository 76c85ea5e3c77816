/*
 * Loads the results of page 1 from their bound tables into ResultPage1Data and sizes each table of
 * values from the largest keys found. readResultPage1 builds a ResultReader, whose read() runs a
 * fixed list of parts in order and stops at the first one that returns false. All parts share the
 * data, the tables, the progress bar and the StepRunner, whose left state (going) ends every loop
 * early. One Extent widens XP and YP over layer points, element ends and circle centres. The slice
 * rows of A4 are kept for the sections, so slices must run before sections, and criticalNumbers
 * must run before circles and prisms, which read the critical surface by NRG.
 */
#include "pages/ResultPage1Data.h"

#include "pages/PageRegistry.h"
#include "pages/PageRows.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"

#include <functional>
#include <memory>
#include <variant>

namespace pages {

namespace {

// The caption of the message box that stop shows.
const QString pageTitle = QStringLiteral("Seite 1");

// The column names of a list of (column, target) pairs.
template <class List> QStringList namesOf(const List& list) {
    QStringList columns;
    for (const auto& entry : list) {
        columns << QString::fromLatin1(entry.first);
    }
    return columns;
}

using Rows = PageRows;

// The three checks of the page: a message, and loading ends.
bool stop(ui::StepRunner& run, const char* message) {
    // After the OK-only message the run is left, so going() is false from here on. The false
    // return lets a part end with return stop(...).
    ui::prompts().MsgBox(QString::fromUtf8(message), ui::vbOKOnly | ui::vbExclamation, pageTitle);
    run.leave();
    return false;
}

// The data extent: the first layer point sets both bounds, every later point widens them.
class Extent {
public:
    explicit Extent(ResultPage1Data& data) : d_(data) {}
    // The first call sets both bounds to the point, e.g. (3, 5) gives XP = {3, 3}, YP = {5, 5}; a
    // later (1, 7) gives XP = {1, 3}, YP = {5, 7}. The reader holds one Extent, so only the very
    // first point of all parts starts it.
    void add(float x, float y) {
        if (!started_) {
            d_.XP = {x, x};
            d_.YP = {y, y};
            started_ = true;
            return;
        }
        d_.XP[0] = std::min(d_.XP[0], x);
        d_.XP[1] = std::max(d_.XP[1], x);
        d_.YP[0] = std::min(d_.YP[0], y);
        d_.YP[1] = std::max(d_.YP[1], y);
    }

private:
    ResultPage1Data& d_;
    bool started_ = false;
};

// Index range first..last; the default first is 0, and slices pass -1 to give XR, YU, EH and EV a
// slot before the first slice.
template <class T> void sizeUpTo(Table<T>& table, int last, int first = 0) {
    table.resize(first, last);
}
// Inner key 0..lastInner, outer key 0..lastOuter, the same order in which the tables are indexed
// (K, J).
template <class T> void sizeUpTo(Table2<T>& table, int lastInner, int lastOuter) {
    table.resize(0, lastInner, 0, lastOuter);
}

// Reads the page's tables one part at a time into the data. It also holds what later parts need
// from earlier ones: the extent, the A4 rows and the largest slice and section numbers.
class ResultReader {
public:
    ResultReader(ResultPage1Data& data, ResultPage1Tables& tables, LoadingProgress& progress,
                 ui::StepRunner& run)
        : d_(data), t_(tables), progress_(progress), run_(run), extent_(data) {}

    bool read();

private:
    bool general();
    bool layers();
    bool heightLines();
    bool net();
    bool loads();
    bool elements();
    bool sectionForces();
    bool slices();
    bool sections();
    bool criticalNumbers();
    bool circles();
    bool prisms();
    bool checkIndexes();

    // The columns of a table of two keys and the tables (inner key, outer key) they go to.
    using PointColumns =
        std::vector<std::pair<const char*, std::variant<Table2<float>*, Table2<int16>*>>>;
    using Each = std::function<void(int K, int J)>;
    // Reads the columns and sizes their tables from 0 to the largest keys, and the largest inner
    // key of each outer key into `last`; false when the read failed.
    bool loadPoints(Rows& rows, const PointColumns& columns, Table<int>& last);
    // For each outer key J the points K from 0 to J's largest inner key (sameBound: the
    // table's largest), each point's values, then point(K, J); after the points line(J, KMAX).
    void readPoints(Rows& rows, const PointColumns& columns, bool sameBound, const Each& point = {},
                    const Each& line = {});

    using Columns = std::vector<std::pair<const char*, Table<float>*>>;
    using Values = std::vector<std::pair<const char*, float*>>;
    // The entry and exit points and the first and last surfaces examined, which circles (A2)
    // and prisms (A3) have alike; the values of the critical surface.
    Columns range();
    Values critical();

    // Reads through `rows` unless the run was left; false when loading ends.
    bool going() const { return !run_.left(); }

    // The reader writes into these and holds no copies; each must outlive the reader.
    ResultPage1Data& d_;
    ResultPage1Tables& t_;
    LoadingProgress& progress_;
    ui::StepRunner& run_;
    Extent extent_;
    std::unique_ptr<Rows> A4_; // the slices, read again for the sections
    int slices_ = 0;           // the largest STRNR of A4
    int sections_ = 0;         // the largest STRNR of A5
};

// Parts with -1 leave the bar as it is: general shows it and sets 1 itself, and the rest advance
// it within their own loops.
bool ResultReader::read() {
    // Each part of the reading with the progress value set before it (none: the bar stays).
    using Part = bool (ResultReader::*)();
    const std::pair<float, Part> parts[] = {
        {-1, &ResultReader::general},       {-1, &ResultReader::layers},
        {6, &ResultReader::heightLines},    {8, &ResultReader::net},
        {10, &ResultReader::loads},         {12, &ResultReader::elements},
        {14, &ResultReader::sectionForces}, {16, &ResultReader::slices},
        {20, &ResultReader::sections},      {24, &ResultReader::criticalNumbers},
        {-1, &ResultReader::circles},       {-1, &ResultReader::prisms},
        {-1, &ResultReader::checkIndexes}};
    for (const auto& [progress, part] : parts) {
        if (progress >= 0) {
            progress_.set(progress);
        }
        // The first part that fails skips all later ones, including the index checks.
        if (!(this->*part)()) {
            return false;
        }
    }
    progress_.set(28);
    return true;
}

// Only the load of E1 decides whether its title is loaded; the reads of ID, KEN and KOM follow
// either way.
bool ResultReader::general() {
    // The name, the comment and the freshness of the results never end loading.
    Rows E1(t_.E1, {}, run_);
    if (E1.load({"ID"})) {
        E1.loadTitle();
    }
    E1.read("ID", d_.ID);
    E1.read("KEN", d_.KEN);
    E1.read("KOM", d_.KOM);
    Rows A1(t_.A1, {}, run_);
    A1.load({"BONEU"});
    A1.read("BONEU", d_.BONEU);
    // Ends loading before the progress bar is shown when the run was left during the reads above.
    if (!going()) {
        return false;
    }
    progress_.show();
    progress_.set(1);
    Rows E2(t_.E2, {}, run_);
    if (!E2.load({"BTYP", "BVERF", "OPT", "BR", "RR", "Z1", "Z3", "Z4"})) {
        return false;
    }
    E2.read("BTYP", d_.BTYP);
    E2.read("BVERF", d_.BVERF);
    E2.read("OPT", d_.OPT);
    E2.read("BR", d_.BR);
    E2.read("RR", d_.RR);
    E2.read("Z1", d_.Z1);
    E2.read("Z3", d_.Z3);
    E2.read("Z4", d_.Z4);
    return going();
}

// loadPoints sizes X1, Y1, BOLS and KMAX_E4. The two end tables are sized one slot per polygon,
// 0..JMAX.
bool ResultReader::layers() {
    Rows E4(t_.E4, {"POLYNR", "PKTNR"}, run_);
    const PointColumns columns{{"X1", &d_.X1}, {"Y1", &d_.Y1}, {"BOLS", &d_.BOLS}};
    if (!loadPoints(E4, columns, d_.KMAX_E4)) {
        return false;
    }
    const int JMAX = E4.largestOuter();
    sizeUpTo(d_.X1E, JMAX);
    sizeUpTo(d_.Y1E, JMAX);
    readPoints(
        E4, columns, false, [&](int K, int J) { extent_.add(d_.X1(K, J), d_.Y1(K, J)); },
        [&](int J, int KMAX) {
            // KMAX is polygon J's own largest point number, so this is its last point.
            d_.X1E(J) = d_.X1(KMAX, J);
            d_.Y1E(J) = d_.Y1(KMAX, J);
            // Advances once per polygon, with JMAX as the total.
            progress_.advance(JMAX);
        });
    return going();
}

bool ResultReader::heightLines() {
    // With Z1 = 0 there are no height lines; true lets reading go on.
    if (d_.Z1 == 0) {
        return true;
    }
    // Sized from 0, where the reading starts, whatever the smallest numbers are.
    Rows E5(t_.E5, {"POLYNR", "PKTNR"}, run_);
    const PointColumns columns{{"X2", &d_.X2}, {"Y2", &d_.Y2}, {"BOLH", &d_.BOLH}};
    if (!loadPoints(E5, columns, d_.KMAX_E5)) {
        return false;
    }
    readPoints(E5, columns, false);
    return going();
}

bool ResultReader::net() {
    // The net is read only when Z1 is 5.
    if (d_.Z1 != 5) {
        return true;
    }
    // The net's reads never end loading.
    Rows E6(t_.E6, {"KPKTNR"}, run_);
    E6.load({"XU", "YU", "HU"});
    // With no rows the net's tables stay unsized.
    if (E6.count() == 0) {
        return true;
    }
    const int nodes = E6.largestOuter();
    sizeUpTo(d_.XU, nodes);
    sizeUpTo(d_.YU_E6, nodes);
    sizeUpTo(d_.HU, nodes);
    for (int J = 0; J <= nodes && going(); ++J) {
        E6.read("XU", d_.XU(J), J);
        E6.read("YU", d_.YU_E6(J), J);
        E6.read("HU", d_.HU(J), J);
    }
    return going();
}

// E8_1 holds one row per load. E8_2 holds the intensities per load and type (0 to 3).
bool ResultReader::loads() {
    Rows E8_1(t_.E8_1, {"LASTNR"}, run_);
    if (!E8_1.load({"X3", "Y3", "X5", "Y5"})) {
        return false;
    }
    Rows E8_2(t_.E8_2, {"LASTNR", "TYPNR"}, run_);
    if (!E8_2.load({"P1", "P2"})) {
        return false;
    }
    const int last = E8_1.largestOuter();
    for (Table<float>* table : {&d_.X3, &d_.Y3, &d_.X5, &d_.Y5}) {
        sizeUpTo(*table, last);
    }
    // Types 0..3 as the inner key, loads 0..last as the outer, matching P1(t, J) below.
    sizeUpTo(d_.P1, 3, last);
    sizeUpTo(d_.P2, 3, last);
    sizeUpTo(d_.rowsE8_2, 3, last);
    d_.rowsE8_1 = E8_1.count();
    for (int J = 0; J <= last && going(); ++J) {
        E8_1.read("X3", d_.X3(J), J);
        E8_1.read("Y3", d_.Y3(J), J);
        E8_1.read("X5", d_.X5(J), J);
        E8_1.read("Y5", d_.Y5(J), J);
        // Two rows for a load and type are as good as none: the intensities stay 0.
        for (int t = 0; t <= 3; ++t) {
            // The count is kept whatever it is, so later code can tell a missing intensity from an
            // ambiguous one.
            d_.rowsE8_2(t, J) = E8_2.count(J, t);
            if (E8_2.count(J, t) == 1) {
                E8_2.read("P1", d_.P1(t, J), J, t);
                E8_2.read("P2", d_.P2(t, J), J, t);
            }
        }
    }
    return going();
}

// The tables are sized before the empty check, so with no elements they are still sized.
bool ResultReader::elements() {
    Rows E9(t_.E9, {"NR"}, run_);
    if (!E9.load({"KZS", "X4", "Y4", "X9", "Y9", "SHHH"})) {
        return false;
    }
    const int last = E9.largestOuter();
    sizeUpTo(d_.KZS, last);
    for (Table<float>* table : {&d_.X4, &d_.Y4, &d_.X9, &d_.Y9, &d_.SHHH}) {
        sizeUpTo(*table, last);
    }
    d_.rowsE9 = E9.count();
    if (E9.count() == 0) {
        return true;
    }
    for (int J = 0; J <= last && going(); ++J) {
        E9.read("KZS", d_.KZS(J), J);
        E9.read("X4", d_.X4(J), J);
        E9.read("Y4", d_.Y4(J), J);
        E9.read("X9", d_.X9(J), J);
        E9.read("Y9", d_.Y9(J), J);
        E9.read("SHHH", d_.SHHH(J), J);
        // Both ends of each element widen the extent.
        extent_.add(d_.X4(J), d_.Y4(J));
        extent_.add(d_.X9(J), d_.Y9(J));
    }
    return going();
}

// A9 holds the points of each element, keyed by element and running number.
bool ResultReader::sectionForces() {
    Rows A9(t_.A9, {"NRZS", "LFDPZS"}, run_);
    const PointColumns columns{{"XZS", &d_.XZS}, {"YZS", &d_.YZS}, {"ZSS", &d_.ZSS}};
    if (!loadPoints(A9, columns, d_.KMAX_A9)) {
        return false;
    }
    // Every element up to the same running number, the table's largest one.
    readPoints(A9, columns, true);
    return going();
}

// Kept in the reader because sections() reads XR from these rows after this function returns.
bool ResultReader::slices() {
    A4_ = std::make_unique<Rows>(t_.A4, std::initializer_list<const char*>{"STRNR"}, run_);
    Rows& A4 = *A4_;
    if (!A4.load({"X", "Y", "XR", "YO", "YU", "TH", "PVA", "PHA", "EH", "EV", "SIS", "U", "DEU",
                  "MY"})) {
        return false;
    }
    if (A4.count() == 0) {
        return stop(run_, "Keine Streifengrößen vorhanden!");
    }
    // NS is kept as slices_ so checkIndexes can compare the largest section number with it.
    const int NS = A4.largestOuter();
    slices_ = NS;
    for (Table<float>* table :
         {&d_.X, &d_.Y, &d_.YO, &d_.TH, &d_.PVA, &d_.PHA, &d_.SIS, &d_.U, &d_.DEU, &d_.MY}) {
        sizeUpTo(*table, NS);
    }
    sizeUpTo(d_.XR, NS, -1);
    sizeUpTo(d_.YU, NS, -1);
    // Slot -1 of EH and EV exists only with local mobilisation, where A6 supplies the boundary
    // values.
    const int firstBoundary = d_.localMobilisation() ? -1 : 0;
    sizeUpTo(d_.EH, NS, firstBoundary);
    sizeUpTo(d_.EV, NS, firstBoundary);
    if (d_.localMobilisation()) {
        // The boundary values never end loading.
        Rows A6(t_.A6, {}, run_);
        A6.load({"EV", "EH"});
        A6.read("EV", d_.EV(-1));
        A6.read("EH", d_.EH(-1));
    }
    for (int J = 0; J <= NS && going(); ++J) {
        A4.read("X", d_.X(J), J);
        A4.read("Y", d_.Y(J), J);
        A4.read("XR", d_.XR(J), J);
        A4.read("YO", d_.YO(J), J);
        A4.read("YU", d_.YU(J), J);
        A4.readAngle("TH", d_.TH(J), J);
        A4.read("PVA", d_.PVA(J), J);
        A4.read("PHA", d_.PHA(J), J);
        A4.read("EH", d_.EH(J), J);
        A4.read("EV", d_.EV(J), J);
        A4.read("SIS", d_.SIS(J), J);
        A4.read("U", d_.U(J), J);
        A4.read("DEU", d_.DEU(J), J);
        A4.read("MY", d_.MY(J), J);
        // Advances once per slice, with NS as the total.
        progress_.advance(NS);
    }
    return going();
}

// A5 holds the points of each vertical section, keyed by slice number and point.
bool ResultReader::sections() {
    Rows A5(t_.A5, {"STRNR", "PKTNR"}, run_);
    const PointColumns columns{
        {"Y", &d_.Y_A5}, {"U", &d_.U_A5}, {"DEUO", &d_.DEUO}, {"DEUU", &d_.DEUU}};
    if (!loadPoints(A5, columns, d_.KMAX_A5)) {
        return false;
    }
    sections_ = A5.largestOuter();
    // Sized like the columns of A5 (inner points, outer sections), so XR_A5(K, J) exists for each
    // point read.
    sizeUpTo(d_.XR_A5, A5.largestInner(), sections_);
    // Each point with the x of its section, the right edge of the slice in A4.
    readPoints(
        A5, columns, false, [&](int K, int J) { A4_->read("XR", d_.XR_A5(K, J), J); },
        [&](int, int) { progress_.advance(sections_); });
    return going();
}

// NRG and NRGL are the keys of the critical surface in A2 and A3, used by circles, prisms and
// checkIndexes.
bool ResultReader::criticalNumbers() {
    Rows A1(t_.A1, {}, run_);
    if (!A1.load({"NRG", "NRGL"})) {
        return false;
    }
    A1.read("NRG", d_.NRG);
    A1.read("NRGL", d_.NRGL);
    return going();
}

bool ResultReader::loadPoints(Rows& rows, const PointColumns& columns, Table<int>& last) {
    if (!rows.load(namesOf(columns))) {
        return false;
    }
    for (const auto& [column, target] : columns) {
        // The visit picks the float or int16 table alike; both take the same sizes.
        std::visit([&](auto* table) { sizeUpTo(*table, rows.largestInner(), rows.largestOuter()); },
                   target);
    }
    last.resize(0, rows.largestOuter(), -1);
    for (int J = 0; J <= rows.largestOuter(); ++J) {
        if (rows.count(J) > 0) {
            last(J) = rows.largestInner(J);
        }
    }
    return true;
}

// Without sameBound a line with fewer points reads only its own points. With sameBound every line
// reads up to the table's largest inner key.
void ResultReader::readPoints(Rows& rows, const PointColumns& columns, bool sameBound,
                              const Each& point, const Each& line) {
    const int outer = rows.largestOuter();
    for (int J = 0; J <= outer && going(); ++J) {
        const int KMAX = sameBound ? rows.largestInner() : rows.largestInner(J);
        for (int K = 0; K <= KMAX && going(); ++K) {
            for (const auto& [column, target] : columns) {
                // Columns are read in the list's order, all into point (K, J) of their tables.
                std::visit([&](auto* table) { rows.read(column, (*table)(K, J), J, K); }, target);
            }
            if (point) {
                point(K, J);
            }
        }
        if (line) {
            line(J, KMAX);
        }
    }
}

// Twelve coordinate columns shared by circles (A2) and prisms (A3). They are built anew on each
// call and point into d_, so they are valid while the data lives.
ResultReader::Columns ResultReader::range() {
    return {{"XA", &d_.XA},     {"YA", &d_.YA},     {"XE", &d_.XE},     {"YE", &d_.YE},
            {"XARK", &d_.XARK}, {"YARK", &d_.YARK}, {"XERK", &d_.XERK}, {"YERK", &d_.YERK},
            {"XARG", &d_.XARG}, {"YARG", &d_.YARG}, {"XERG", &d_.XERG}, {"YERG", &d_.YERG}};
}

// Five single values, read once from the row of the critical surface, not per row.
ResultReader::Values ResultReader::critical() {
    return {{"ETA", &d_.ETA}, {"Z", &d_.Z}, {"M", &d_.M}, {"STF", &d_.STF}, {"ST", &d_.ST}};
}

// Only for circle runs; otherwise true and reading goes on.
bool ResultReader::circles() {
    if (!d_.circles()) {
        return true;
    }
    Rows E12(t_.E12, {"MPKTNR"}, run_);
    if (!E12.load({"XM", "YM", "PKTK", "XPKT", "YPKT", "Z8"})) {
        return false;
    }
    const int centres = E12.largestOuter();
    for (Table<float>* table : {&d_.XM_E12, &d_.YM_E12, &d_.XPKT, &d_.YPKT}) {
        sizeUpTo(*table, centres);
    }
    sizeUpTo(d_.PKTK, centres);
    sizeUpTo(d_.Z8, centres);
    for (int J = 0; J <= centres && going(); ++J) {
        E12.read("XM", d_.XM_E12(J), J);
        E12.read("YM", d_.YM_E12(J), J);
        E12.read("PKTK", d_.PKTK(J), J);
        E12.read("XPKT", d_.XPKT(J), J);
        E12.read("YPKT", d_.YPKT(J), J);
        E12.read("Z8", d_.Z8(J), J);
        // The circle centres of E12 widen the extent, as the examined centres of A2 do below.
        extent_.add(d_.XM_E12(J), d_.YM_E12(J));
    }
    if (!going()) {
        return false;
    }
    Rows A2(t_.A2, {"NRG"}, run_);
    // The load list is the four circle columns, then the range columns, then the critical ones.
    if (!A2.load(columnNames({"NREM", "XM", "YM", "OM"}) + namesOf(range()) +
                 namesOf(critical()))) {
        return false;
    }
    if (A2.count() == 0) {
        return stop(run_, "Kein kritischer Kreis vorhanden!");
    }
    const int last = A2.largestOuter();
    sizeUpTo(d_.NREM, last);
    for (Table<float>* table : {&d_.XM, &d_.YM, &d_.OM}) {
        sizeUpTo(*table, last);
    }
    for (const auto& [column, table] : range()) {
        sizeUpTo(*table, last);
    }
    for (int J = 0; J <= last && going(); ++J) {
        A2.read("NREM", d_.NREM(J), J);
        A2.read("XM", d_.XM(J), J);
        A2.read("YM", d_.YM(J), J);
        A2.read("OM", d_.OM(J), J);
        for (const auto& [column, table] : range()) {
            A2.read(column, (*table)(J), J);
        }
        extent_.add(d_.XM(J), d_.YM(J));
        progress_.advance(last);
    }
    // The row keyed by NRG, read in criticalNumbers, gives the critical circle's values.
    for (const auto& [column, value] : critical()) {
        A2.read(column, *value, d_.NRG);
    }
    return going();
}

// Only for prism runs: the polygons of E13_1, the variations of E13_2, then the examined prisms of
// A3.
bool ResultReader::prisms() {
    if (!d_.prisms()) {
        return true;
    }
    Rows E13_1(t_.E13_1, {"GFNR", "PKTNR"}, run_);
    const PointColumns polygons{{"XPG", &d_.XPG}, {"YPG", &d_.YPG}};
    if (!loadPoints(E13_1, polygons, d_.KMAX_E13_1)) {
        return false;
    }
    readPoints(E13_1, polygons, false);
    Rows E13_2(t_.E13_2, {"GFNR"}, run_);
    // A run left while reading the polygons ends loading before E13_2 is loaded.
    if (!going() || !E13_2.load({"DEX", "DEY", "IT", "PKTK", "NA", "NE"})) {
        return false;
    }
    const int variations = E13_2.largestOuter();
    sizeUpTo(d_.DEX_E13_2, variations);
    sizeUpTo(d_.DEY_E13_2, variations);
    for (Table<int16>* table : {&d_.IT_E13_2, &d_.PKTK, &d_.NA, &d_.NE}) {
        sizeUpTo(*table, variations);
    }
    for (int J = 0; J <= variations && going(); ++J) {
        E13_2.read("DEX", d_.DEX_E13_2(J), J);
        E13_2.read("DEY", d_.DEY_E13_2(J), J);
        E13_2.read("IT", d_.IT_E13_2(J), J);
        E13_2.read("PKTK", d_.PKTK(J), J);
        E13_2.read("NA", d_.NA(J), J);
        E13_2.read("NE", d_.NE(J), J);
    }
    Rows A3(t_.A3, {"NRG", "NRGL"}, run_);
    const Columns displaced{{"DEX", &d_.DEX}, {"DEY", &d_.DEY}};
    if (!going() || !A3.load(namesOf(displaced) + namesOf(range()) + namesOf(critical()))) {
        return false;
    }
    if (A3.count() == 0) {
        return stop(run_, "Kein kritischstes Prisma vorhanden!");
    }
    const int last = A3.largestOuter();
    // The displacements first, then the range columns; all are sized 0..last and read per polygon.
    Columns values = displaced;
    for (const auto& column : range()) {
        values.push_back(column);
    }
    for (const auto& [column, table] : values) {
        sizeUpTo(*table, last);
    }
    // A prism's row under its polygon number alone; prisms add nothing to the extent.
    for (int J = 0; J <= last && going(); ++J) {
        for (const auto& [column, table] : values) {
            A3.readFirst(column, (*table)(J), J);
        }
        progress_.advance(last);
    }
    for (const auto& [column, value] : critical()) {
        // The critical prism is addressed by both keys, NRG and NRGL.
        A3.read(column, *value, d_.NRG, d_.NRGL);
    }
    return going();
}

// The numbers that the results give as indexes of the page's tables: the critical surface
// among the examined ones, the vertical sections among the slices. One that lies outside shows
// the error box (error 9) now, rather than in a picture later.
bool ResultReader::checkIndexes() {
    // Each check runs as its own step, so the first one's error box comes before the second check.
    // NRG is checked only when circles or prisms were read, since XA is filled only there.
    run_.step([&] {
        if ((d_.circles() || d_.prisms()) && !d_.XA.contains(d_.NRG)) {
            vb::raise(vb::SubscriptOutOfRange);
        }
    });
    run_.step([&] {
        // A section number larger than the largest slice has no slice of its own in A4.
        if (sections_ > slices_) {
            vb::raise(vb::SubscriptOutOfRange);
        }
    });
    return going();
}

} // namespace

// Binds each table member to the table of the same name. Every table the reader loads must be
// bound here first.
ResultPage1Tables::ResultPage1Tables() {
    bindTables({{&E1, "E1"},   {&E2, "E2"},   {&E3, "E3"},     {&E4, "E4"},       {&E5, "E5"},
                {&E6, "E6"},   {&E7, "E7"},   {&E8_1, "E8_1"}, {&E8_2, "E8_2"},   {&E9, "E9"},
                {&E10, "E10"}, {&E11, "E11"}, {&E12, "E12"},   {&E13_1, "E13_1"}, {&E13_2, "E13_2"},
                {&A1, "A1"},   {&A2, "A2"},   {&A3, "A3"},     {&A4, "A4"},       {&A5, "A5"},
                {&A6, "A6"},   {&A9, "A9"},   {&A10, "A10"},   {&G0, "G0"}});
}

// A new reader per call, so the extent and the kept A4 rows start afresh on each load.
bool readResultPage1(ResultPage1Data& data, ResultPage1Tables& tables, LoadingProgress& progress,
                     ui::StepRunner& run) {
    return ResultReader(data, tables, progress, run).read();
}

} // namespace pages
