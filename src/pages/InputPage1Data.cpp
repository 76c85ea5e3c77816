/*
 * Reads the page model from the data set's tables into InputPage1Data through one InputReader,
 * whose read runs the table readers in a fixed order: general settings, layer boundaries, height
 * lines, net nodes, loads, construction elements, then circles or prisms as the method selects,
 * then borehole profiles. Each reader loads its columns through PageRows, sizes the model's tables
 * from the largest (or, for height lines, smallest) stored keys and reads row by row while the
 * step runner has not been left. Layers, element ends and circle centres widen the shared extent,
 * and loads and elements raise the shared maximum M_ from which the scales follow. A failing
 * reader returns false at once, and the model keeps what was read so far.
 */
#include "pages/InputPage1Data.h"

#include "pages/PageRegistry.h"
#include "pages/PageRows.h"

#include <algorithm>

namespace pages {

namespace {

using int16 = std::int16_t;

// Every value of the reading goes through this box: OK goes on, Cancel ends the reading.
const QString readingTitle = QStringLiteral("Daten auf Seite 1");

// One reading: the model being filled, the table-access objects, the page's hooks and the step
// runner whose box every value goes through; M_ starts at 0 and is never reset, so it collects
// across all readers of one read.
class InputReader {
public:
    InputReader(InputPage1Data& data, InputPage1Tables& tables, const InputPage1Reading& reading,
                ui::StepRunner& run)
        : d_(data), t_(tables), r_(reading), run_(run) {}

    bool read();

private:
    bool general();
    bool layers();
    bool heightLines();
    void nodes();
    bool loads();
    bool elements();
    bool circles();
    bool prisms();
    bool profiles();

    // Widens the extent by a point; strict comparisons, so an equal value changes nothing.
    void widen(float x, float y) {
        if (x < d_.XBEREICH[0]) {
            d_.XBEREICH[0] = x;
        }
        if (x > d_.XBEREICH[1]) {
            d_.XBEREICH[1] = x;
        }
        if (y < d_.YBEREICH[0]) {
            d_.YBEREICH[0] = y;
        }
        if (y > d_.YBEREICH[1]) {
            d_.YBEREICH[1] = y;
        }
    }
    // False once Cancel has left the runner; every row loop tests it, so a Cancel stops the
    // reading at the next row instead of the next table.
    bool going() const { return !run_.left(); }

    InputPage1Data& d_;
    InputPage1Tables& t_;
    const InputPage1Reading& r_;
    ui::StepRunner& run_;
    // The largest vertical load intensity, then element force, of this reading.
    float M_ = 0.0f;
};

// Sizes a one-key table to the key range first..last inclusive; the two-key tables are resized
// directly.
template <class T> void sizeFromTo(engine::Table<T>& table, int first, int last) {
    table.resize(first, last);
}

bool InputReader::read() {
    if (!general()) {
        return false;
    }
    if (!layers() || !heightLines()) {
        return false;
    }
    r_.progress.set(3);
    // The nodes cannot fail the reading themselves, so only a Cancel during them is checked here.
    nodes();
    if (!going() || !loads()) {
        return false;
    }
    // Only the loads have raised M_ at this point. Example: a largest vertical intensity of 30
    // gives MSP 2 kN/m² per mm, so that load is drawn 15 mm long.
    d_.MSP = M_ > 0.0f ? M_ / 15.0f : 0.0f;
    r_.progress.set(4);
    if (!elements()) {
        return false;
    }
    if (r_.BONEU) {
        // M_ now also holds the element forces. Example: a largest SHHH of 50 above every load
        // gives KMS 5 (kN/m)/mm, so that force is drawn 10 mm long.
        d_.KMS = M_ > 0.0f ? M_ / 10.0f : 0.0f;
        // The write's result is not looked at: a failure has shown its message.
        run_.step([&] { t_.E10.DVTS(QStringLiteral("KMS"), d_.KMS); });
    }
    r_.progress.set(5);
    // Short-circuit order: each reader runs only after the one before succeeded; circles and
    // prisms return true at once when the method is not theirs.
    return circles() && prisms() && profiles();
}

// E2 has no key columns; its seven settings are read as single values.
bool InputReader::general() {
    PageRows E2(t_.E2, {}, run_);
    if (!E2.load({"BTYP", "BVERF", "BR", "RR", "Z1", "Z3", "Z4"})) {
        return false;
    }
    E2.read("BTYP", d_.BTYP);
    E2.read("BVERF", d_.BVERF);
    E2.read("BR", d_.BR);
    E2.read("RR", d_.RR);
    E2.read("Z1", d_.Z1);
    E2.read("Z3", d_.Z3);
    E2.read("Z4", d_.Z4);
    return going();
}

bool InputReader::layers() {
    PageRows E4(t_.E4, {"POLYNR", "PKTNR"}, run_);
    if (!E4.load({"X1", "Y1", "BOLS"})) {
        return false;
    }
    d_.E4rows = E4.count();
    // An empty layer table ends the reading unless the page has a hook and it answers true;
    // without a hook the reading ends.
    if (d_.E4rows == 0 && !(r_.settingsWithoutLayers && r_.settingsWithoutLayers())) {
        return false;
    }
    // Start values let the first point set both ends. Example: a single point (10, -5) gives
    // XBEREICH (10, 10) and YBEREICH (-5, 0), since the largest y starts at 0.
    d_.XBEREICH = {40000.0f, -40000.0f};
    d_.YBEREICH = {30000.0f, 0.0f};
    const int IMAX = E4.largestOuter();
    const int JMAX = E4.largestInner();
    d_.X1.resize(0, IMAX, 0, JMAX);
    d_.Y1.resize(0, IMAX, 0, JMAX);
    d_.BOLS.resize(0, IMAX, 0, JMAX);
    sizeFromTo(d_.X1LAST, 0, IMAX);
    sizeFromTo(d_.X1ENDE, 0, IMAX);
    sizeFromTo(d_.Y1ENDE, 0, IMAX);
    // Each polygon is read only up to its own highest point number, so entries of the shared JMAX
    // width beyond it are not read.
    for (int I = 0; I <= IMAX && going(); ++I) {
        const int last = E4.largestInner(I);
        for (int J = 0; J <= last && going(); ++J) {
            E4.read("X1", d_.X1(I, J), I, J);
            E4.read("Y1", d_.Y1(I, J), I, J);
            E4.read("BOLS", d_.BOLS(I, J), I, J);
            // Every index up to the last point widens the extent, a gap in the numbering included.
            widen(d_.X1(I, J), d_.Y1(I, J));
        }
        d_.X1LAST(I) = last;
        // A polygon whose points are all numbered below 0 has no last point here: error 9 in
        // the reading's box.
        run_.step([&] {
            d_.X1ENDE(I) = d_.X1(I, last);
            d_.Y1ENDE(I) = d_.Y1(I, last);
        });
    }
    return going();
}

bool InputReader::heightLines() {
    // Z1 0 reads no height lines; their tables keep what they hold.
    if (d_.Z1 == 0) {
        return true;
    }
    PageRows E5(t_.E5, {"POLYNR", "PKTNR"}, run_);
    if (!E5.load({"X2", "Y2", "BOLH"})) {
        return false;
    }
    // From the smallest stored numbers, where the arrays start: the program numbers from 0, but
    // a table numbered from above 0 is read whole all the same.
    const int firstLine = E5.smallestOuter();
    const int lastLine = E5.largestOuter();
    const int firstPoint = E5.smallestInner();
    const int lastPoint = E5.largestInner();
    d_.X2.resize(firstLine, lastLine, firstPoint, lastPoint);
    d_.Y2.resize(firstLine, lastLine, firstPoint, lastPoint);
    d_.BOLH.resize(firstLine, lastLine, firstPoint, lastPoint);
    sizeFromTo(d_.X2ROWS, firstLine, lastLine);
    sizeFromTo(d_.X2LAST, firstLine, lastLine);
    // Each line starts at the smallest point number of the whole table and stops at its own
    // highest.
    for (int I = firstLine; I <= lastLine && going(); ++I) {
        const int last = E5.largestInner(I);
        // The row count can be smaller than the number span when the numbering has gaps.
        d_.X2ROWS(I) = E5.count(I);
        d_.X2LAST(I) = last;
        for (int J = firstPoint; J <= last && going(); ++J) {
            E5.read("X2", d_.X2(I, J), I, J);
            E5.read("Y2", d_.Y2(I, J), I, J);
            E5.read("BOLH", d_.BOLH(I, J), I, J);
        }
    }
    return going();
}

void InputReader::nodes() {
    // A node that cannot be read does not end the reading.
    PageRows E6(t_.E6, {"KPKTNR"}, run_);
    E6.load({"XU", "YU", "HU"});
    d_.E6rows = E6.count();
    // Without rows the node tables are not resized, so the earlier nodes stay.
    if (d_.E6rows == 0) {
        return;
    }
    const int last = E6.largestOuter();
    sizeFromTo(d_.XU, 0, last);
    sizeFromTo(d_.YU, 0, last);
    sizeFromTo(d_.HU, 0, last);
    for (int I = 0; I <= last && going(); ++I) {
        E6.read("XU", d_.XU(I), I);
        E6.read("YU", d_.YU(I), I);
        E6.read("HU", d_.HU(I), I);
    }
}

bool InputReader::loads() {
    PageRows E8_1(t_.E8_1, {"LASTNR"}, run_);
    if (!E8_1.load({"X3", "Y3", "X5", "Y5"})) {
        return false;
    }
    PageRows E8_2(t_.E8_2, {"LASTNR", "TYPNR"}, run_);
    if (!E8_2.load({"P1", "P2"})) {
        return false;
    }
    d_.E8rows = E8_1.count();
    const int IMAX = E8_1.largestOuter();
    for (auto* table : {&d_.X3, &d_.Y3, &d_.X5, &d_.Y5}) {
        sizeFromTo(*table, 0, IMAX);
    }
    // The four load types index 0 to 3 in every load.
    d_.P1.resize(0, IMAX, 0, 3);
    d_.P2.resize(0, IMAX, 0, 3);
    d_.ONE.resize(0, IMAX, 0, 3);
    for (int I = 0; I <= IMAX && going(); ++I) {
        E8_1.read("X3", d_.X3(I), I);
        E8_1.read("Y3", d_.Y3(I), I);
        E8_1.read("X5", d_.X5(I), I);
        E8_1.read("Y5", d_.Y5(I), I);
        // Two rows of a type are as good as none: its intensities stay 0.
        for (int t = 0; t <= 3; ++t) {
            if (E8_2.count(I, t) == 1) {
                d_.ONE(I, t) = 1;
                E8_2.read("P1", d_.P1(I, t), I, t);
                E8_2.read("P2", d_.P2(I, t), I, t);
            }
        }
        // Only the vertical loads, permanent and non-permanent together.
        M_ = std::max(M_, d_.P1(I, 0) + d_.P1(I, 2));
        // Example: start intensities 10 and 5 of types 0 and 2 and end intensities 8 and 12 raise
        // M_ to at least 20.
        M_ = std::max(M_, d_.P2(I, 0) + d_.P2(I, 2));
    }
    return going();
}

bool InputReader::elements() {
    PageRows E9(t_.E9, {"NR"}, run_);
    if (!E9.load({"KZS", "X4", "Y4", "X9", "Y9", "SHHH"})) {
        return false;
    }
    d_.E9rows = E9.count();
    const int IMAX = E9.largestOuter();
    sizeFromTo(d_.KZS, 0, IMAX);
    for (auto* table : {&d_.X4, &d_.Y4, &d_.X9, &d_.Y9, &d_.SHHH}) {
        sizeFromTo(*table, 0, IMAX);
    }
    // The tables are sized before the empty check, so even a table without rows leaves them at the
    // new size.
    if (d_.E9rows == 0) {
        return true;
    }
    for (int I = 0; I <= IMAX && going(); ++I) {
        E9.read("KZS", d_.KZS(I), I);
        E9.read("X4", d_.X4(I), I);
        E9.read("Y4", d_.Y4(I), I);
        E9.read("X9", d_.X9(I), I);
        E9.read("Y9", d_.Y9(I), I);
        E9.read("SHHH", d_.SHHH(I), I);
        widen(d_.X4(I), d_.Y4(I));
        widen(d_.X9(I), d_.Y9(I));
        // Element forces join the same maximum after the loads, feeding only KMS.
        M_ = std::max(M_, d_.SHHH(I));
    }
    return going();
}

bool InputReader::circles() {
    // Not a circle method: nothing is read and the circle tables keep their contents.
    if (!d_.circles()) {
        return true;
    }
    PageRows E12(t_.E12, {"MPKTNR"}, run_);
    if (!E12.load({"XM", "YM", "RK", "RG", "IT", "PKTK", "XPKT", "YPKT", "Z8"})) {
        return false;
    }
    d_.E12rows = E12.count();
    const int IMAX = E12.largestOuter();
    for (auto* table : {&d_.XM, &d_.YM, &d_.RK, &d_.RG, &d_.XPKT, &d_.YPKT}) {
        sizeFromTo(*table, 0, IMAX);
    }
    // A separate loop because the initializer list needs a single pointer type, and these tables
    // hold int16.
    for (auto* table : {&d_.IT, &d_.PKTK, &d_.Z8}) {
        sizeFromTo(*table, 0, IMAX);
    }
    if (d_.E12rows == 0) {
        return true;
    }
    for (int I = 0; I <= IMAX && going(); ++I) {
        E12.read("XM", d_.XM(I), I);
        E12.read("YM", d_.YM(I), I);
        E12.read("RK", d_.RK(I), I);
        E12.read("RG", d_.RG(I), I);
        E12.read("IT", d_.IT(I), I);
        E12.read("PKTK", d_.PKTK(I), I);
        E12.read("XPKT", d_.XPKT(I), I);
        E12.read("YPKT", d_.YPKT(I), I);
        E12.read("Z8", d_.Z8(I), I);
        // The fixed points and the radii stay out of the extent.
        widen(d_.XM(I), d_.YM(I));
        // Each centre adds 5/(IMAX+1), so all centres together move the bar by 5. Example: IMAX 4
        // adds 1 per centre, from 5 to 10.
        r_.progress.set(float(double(r_.progress.value()) + 5.0 / (double(IMAX) + 1.0)));
    }
    return going();
}

bool InputReader::prisms() {
    if (!d_.prisms()) {
        return true;
    }
    PageRows E13_1(t_.E13_1, {"GFNR", "PKTNR"}, run_);
    if (!E13_1.load({"XPG", "YPG"})) {
        return false;
    }
    d_.E13rows = E13_1.count();
    const int IMAX = E13_1.largestOuter();
    // Both point arrays take the inner width of the longest polygon; each polygon's own end is
    // kept in XPGLAST.
    d_.XPG.resize(0, IMAX, 0, E13_1.largestInner());
    d_.YPG.resize(0, IMAX, 0, E13_1.largestInner());
    sizeFromTo(d_.XPGLAST, 0, IMAX);
    // The prisms stay out of the extent.
    for (int I = 0; I <= IMAX && going(); ++I) {
        const int last = E13_1.largestInner(I);
        d_.XPGLAST(I) = last;
        for (int J = 0; J <= last && going(); ++J) {
            E13_1.read("XPG", d_.XPG(I, J), I, J);
            E13_1.read("YPG", d_.YPG(I, J), I, J);
        }
    }
    PageRows E13_2(t_.E13_2, {"GFNR"}, run_);
    if (!going() || !E13_2.load({"DEX", "DEY", "IT", "PKTK", "NA", "NE"})) {
        return false;
    }
    // E13_2 is keyed by its own GFNR numbers, so JMAX need not equal the polygon count.
    const int JMAX = E13_2.largestOuter();
    sizeFromTo(d_.DEX, 0, JMAX);
    sizeFromTo(d_.DEY, 0, JMAX);
    // IT and PKTK are the tables the circle reader fills too; BVERF selects only one of the two
    // methods, so only one reader writes them.
    for (auto* table : {&d_.IT, &d_.PKTK, &d_.NA, &d_.NE}) {
        sizeFromTo(*table, 0, JMAX);
    }
    for (int J = 0; J <= JMAX && going(); ++J) {
        E13_2.read("DEX", d_.DEX(J), J);
        E13_2.read("DEY", d_.DEY(J), J);
        E13_2.read("IT", d_.IT(J), J);
        E13_2.read("PKTK", d_.PKTK(J), J);
        E13_2.read("NA", d_.NA(J), J);
        E13_2.read("NE", d_.NE(J), J);
    }
    return going();
}

bool InputReader::profiles() {
    PageRows E16(t_.E16, {"I1"}, run_);
    if (!E16.load({"KEN", "PID", "X", "Y", "BEZ", "FARBE"})) {
        return false;
    }
    // The count is capped at 32767 and the largest number clamped to -1..32767 so both fit int16.
    d_.ANZPROFIL = static_cast<int16>(std::min(E16.count(), 32767));
    d_.I1MAX = static_cast<int16>(std::clamp(E16.largestOuter(), -1, 32767));
    // With no profile rows the profile tables are not resized and keep the earlier reading.
    if (d_.ANZPROFIL <= 0) {
        return true;
    }
    const int last = d_.I1MAX;
    sizeFromTo(d_.KEN, 0, last);
    sizeFromTo(d_.PID, 0, last);
    sizeFromTo(d_.X, 0, last);
    sizeFromTo(d_.Y, 0, last);
    sizeFromTo(d_.BEZ, 0, last);
    sizeFromTo(d_.FARBE, 0, last);
    for (int I = 0; I <= last && going(); ++I) {
        E16.read("KEN", d_.KEN(I), I);
        E16.read("PID", d_.PID(I), I);
        E16.read("X", d_.X(I), I);
        E16.read("Y", d_.Y(I), I);
        E16.read("BEZ", d_.BEZ(I), I);
        E16.read("FARBE", d_.FARBE(I), I);
    }
    return going();
}

} // namespace

InputPage1Tables::InputPage1Tables() {
    const std::pair<data::clsDATEN*, const char*> tables[] = {
        {&E1, "E1"},   {&E2, "E2"},   {&E3, "E3"},       {&E4, "E4"},       {&E5, "E5"},
        {&E6, "E6"},   {&E7, "E7"},   {&E8_1, "E8_1"},   {&E8_2, "E8_2"},   {&E9, "E9"},
        {&E10, "E10"}, {&E12, "E12"}, {&E13_1, "E13_1"}, {&E13_2, "E13_2"}, {&E16, "E16"},
        {&G0, "G0"},   {&A1, "A1"}};
    // Hands each table-access object the name of its table, in the listed order.
    for (const auto& [table, name] : tables) {
        table->ETABELLE(QString::fromLatin1(name));
    }
}

bool readInputPage1(InputPage1Data& data, InputPage1Tables& tables,
                    const InputPage1Reading& reading) {
    // The runner and its box live for this one reading only.
    ui::StepRunner run(ui::ErrorBoxStyle::german(readingTitle));
    return InputReader(data, tables, reading, run).read();
}

} // namespace pages
