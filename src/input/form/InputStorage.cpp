/*
 * Builds the descriptions that tie table columns to the input form's controls. For the one-row
 * tables, the field lists are built on each call from the form's control pointers. For the grid
 * tables, a fixed static list is built once. singleValueFields gives the save order, and
 * loadFields reuses that list and only moves E2.Z11 behind NA3. gridTable finds a grid table by
 * name.
 */
#include "input/form/InputStorage.h"

#include "input/form/mdiEINGABE.h"
#include "platform/controls/TextBox.h"

#include <QString>
#include <algorithm>
#include <cstring>

namespace input {

namespace {

using K = Field::Kind;

// Each helper fills the aggregate in member order, padding the members before its control with
// nullptr, so the members it does not set keep their defaults (read and required true).
Field text(const char* column, controls::TextBox* box) {
    return {column, K::Text, box};
}
Field check(const char* column, controls::CheckBox* box) {
    return {column, K::Check, nullptr, box};
}
Field listIndex(const char* column, controls::ComboBox* list) {
    return {column, K::ListIndex, nullptr, nullptr, list};
}
Field comboText(const char* column, controls::ComboBox* list) {
    return {column, K::ComboText, nullptr, nullptr, list};
}
Field coded(const char* column, CodedField field) {
    return {column, K::Coded, nullptr, nullptr, nullptr, field};
}

using G = GridItem::Kind;

// col ties a grid column directly to a table column; letter and cellLetter also carry the
// LetterColumn that turns each row's code into its shown letter.
GridItem col(const char* column, int gridColumn) {
    return {column, G::Column, gridColumn};
}
GridItem letter(const char* column, int gridColumn, LetterColumn letters) {
    return {column, G::Letter, gridColumn, letters};
}
GridItem cellLetter(const char* column, int gridColumn, LetterColumn letters) {
    return {column, G::CellLetter, gridColumn, letters};
}

// The static is built on the first call and then shared by every caller. Each entry gives the
// table, its grid from flx, the key columns (outermost first) and the items in the order a save
// writes them.
const std::vector<GridTable>& gridTables() {
    // The item order is not the grid's column order: in E9 the letter items come last, so a save
    // writes KZS, KENSPS and PAS after ALG, although their grid columns 5, 7 and 10 lie in
    // between.
    static const std::vector<GridTable> tables{
        {"E3",
         flx::unitWeights,
         {"SCHICHTNR", nullptr},
         {col("SCHICHTNR", 0), letter("KSCH", 1, LetterColumn::KSCH), col("GAOH", 2),
          col("GAUH", 3), col("BQ", 4)}},
        {"E4",
         flx::layerBoundaries,
         {"POLYNR", "PKTNR"},
         {col("POLYNR", 0), col("PKTNR", 1), col("X1", 2), col("Y1", 3), col("BOLS", 4)}},
        {"E5",
         flx::heightLines,
         {"POLYNR", "PKTNR"},
         {col("POLYNR", 0), col("PKTNR", 1), col("X2", 2), col("Y2", 3), col("BOLH", 4)}},
        {"E6",
         flx::netNodes,
         {"KPKTNR", nullptr},
         {col("KPKTNR", 0), col("XU", 1), col("YU", 2), col("HU", 4)}},
        {"E7",
         flx::netTriangles,
         {"ELNR", "PKTNR"},
         {col("ELNR", 0), col("PKTNR", 1), col("NREL", 2)}},
        {"E8_1",
         flx::loadGeometry,
         {"LASTNR", nullptr},
         {col("LASTNR", 0), col("X3", 1), col("Y3", 2), col("X5", 3), col("Y5", 4)}},
        {"E8_2",
         flx::loadMagnitudes,
         {"LASTNR", "TYPNR"},
         {col("LASTNR", 0), col("TYPNR", 1), col("P1", 2), col("P2", 3)}},
        {"E9",
         flx::elements,
         {"NR", nullptr},
         {col("NR", 0), col("X4", 1), col("Y4", 2), col("X9", 3), col("Y9", 4), col("SHHH", 6),
          col("SPS", 8), col("KF", 9), col("AL0", 11), col("ALG", 12),
          letter("KZS", 5, LetterColumn::KZS), letter("KENSPS", 7, LetterColumn::KENSPS),
          letter("PAS", 10, LetterColumn::PAS)}},
        {"E12",
         flx::circleCentres,
         {"MPKTNR", nullptr},
         {col("MPKTNR", 0), col("XM", 1), col("YM", 2), col("Z8", 3), col("RK", 4), col("RG", 5),
          col("IT", 6), letter("PKTK", 7, LetterColumn::CirclePKTK), col("XPKT", 8),
          col("YPKT", 9)}},
        {"E13_1",
         flx::prismPoints,
         {"GFNR", "PKTNR"},
         {col("GFNR", 0), col("PKTNR", 1), col("XPG", 2), col("YPG", 3)}},
        {"E13_2",
         flx::prismVariation,
         {"GFNR", nullptr},
         {col("GFNR", 0), col("DEX", 1), col("DEY", 2), col("IT", 3),
          letter("PKTK", 4, LetterColumn::PrismPKTK), col("NA", 5), col("NE", 6)}},
        {"E16",
         flx::profiles,
         {"I1", nullptr},
         {col("I1", 0),
          col("KEN", 1),
          col("X", 2),
          col("Y", 3),
          {"PID", G::ProfileId},
          cellLetter("BEZ", 4, LetterColumn::BEZ),
          cellLetter("FARBE", 5, LetterColumn::FARBE)}},
        {"P1",
         flx::randomVariables,
         {"I1", nullptr},
         {col("I1", 0), col("YH", 3), col("T", 4), col("V", 5), col("KOP", 6)}},
    };
    return tables;
}

} // namespace

// The name is copied into a std::string so that each known table can be matched with ==; the
// controls are read from the form's tab members at each call.
std::vector<Field> singleValueFields(mdiEINGABE& form, const char* table) {
    const std::string name(table);
    if (name == "E1") {
        const TabPresets& p = form.tab10;
        // A failed read of KOM does not end a load; every other field keeps required = true.
        Field comment = text("KOM", form.txtKOM);
        comment.required = false;
        // AKT has no control: a save writes it, and read = false makes the load skip it.
        Field current{"AKT", K::Current};
        current.read = false;
        return {text("KEN", form.txtKEN),
                comment,
                current,
                text("ANSTRMAX", p.txtANSTRMAX),
                text("NMAXSI", p.txtNMAXSI),
                text("NMI", p.txtNMI),
                text("EPS", p.txtEPS),
                text("NMAX", p.txtNMAX)};
    }
    if (name == "E2") {
        // E2 gathers values from several tabs (0, 4, 5, 7, 11); the coded entries have no control
        // here because their code is computed from several controls.
        const TabGeneral& g = form.tab0;
        const TabCircles& c = form.tab11;
        return {text("GAW", g.txtGAW),
                text("FGA", g.txtFGA),
                text("KENTK", g.txtKENTK),
                listIndex("BTYP", g.cboBTYP),
                coded("BVERF", CodedField::BVERF),
                coded("BR", CodedField::BR),
                coded("RR", CodedField::RR),
                coded("KENIN", CodedField::KENIN),
                coded("KENIN1", CodedField::KENIN1),
                check("KENTF", g.chkKENTF),
                coded("Z1", CodedField::Z1),
                check("Z11", g.chkZ11),
                check("Z2", g.chkZ2),
                check("Z3", g.chkZ3),
                check("Z4", g.chkZ4),
                check("Z5", g.chkZ5),
                comboText("NA1", form.tab5.cboNA1),
                comboText("NA2", form.tab5.cboNA2),
                comboText("NA3", form.tab5.cboNA3),
                coded("Z7", CodedField::Z7),
                text("FMY", form.tab7.txtFMY),
                text("HN", c.txtHN),
                check("ENT", form.tab4.chkENT),
                listIndex("OPT", c.cboOPT),
                text("ANITG", c.txtANITG),
                text("ANSCH", c.txtANSCH),
                text("DE", c.txtDE),
                text("S", c.txtS),
                text("RM", c.txtRM),
                text("DERAD", c.txtDERAD)};
    }
    if (name == "E11") {
        const TabPresets& p = form.tab10;
        std::vector<Field> fields{text("BS", form.tab0.txtBS), coded("Z10", CodedField::Z10),
                                  text("FA", p.txtFA), text("DES", p.txtDES),
                                  check("Z20", p.chkZ20)};
        // The partial safety factors, each box named after its column ("txtGAGA").
        for (const char* column : {"GAGA", "GAPHC", "GACC", "GAPHRC", "GACRC", "GAAM", "GACM",
                                   "GAARM", "GACRM", "GAP1", "GAP2", "GAP3", "GAP4", "GAZ"}) {
            // The box is found by object name, "txt" plus the column, so "GAGA" looks up
            // "txtGAGA"; if no child has that name, findChild returns nullptr and the field holds
            // no box.
            fields.push_back(text(column, form.findChild<controls::TextBox*>(
                                              QStringLiteral("txt") + QLatin1String(column))));
        }
        return fields;
    }
    if (name == "E15") {
        const TabEarthquake& e = form.tab8;
        return {text("EPSH", e.txtEPSH), text("EPSV", e.txtEPSV), text("BEPS", e.txtBEPS)};
    }
    if (name == "P2") {
        const TabProbabilistic& p = form.tab1;
        // The form has no box for the end of the scale of S: a save stores the end of the
        // scale of R there, which a probabilistic calculation replaces by its own.
        Field maxs = text("MAXS", p.txtMAXR);
        // MAXS is bound to txtMAXR for the save only; with read = false a load does not write MAXS
        // into txtMAXR, which already receives MAXR.
        maxs.read = false;
        return {listIndex("KZPZ", p.cboKZPZ), listIndex("KZPM", p.cboKZPM),
                listIndex("KZPR", p.cboKZPR), listIndex("KZPS", p.cboKZPS),
                text("NV", p.txtNV),          text("ANKL", p.txtANKL),
                text("MINR", p.txtMINR),      text("MINS", p.txtMINS),
                text("MAXR", p.txtMAXR),      maxs,
                text("MINZ", p.txtMINZ),      text("MAXZ", p.txtMAXZ),
                text("MINM", p.txtMINM),      text("MAXM", p.txtMAXM)};
    }
    // An unknown table name yields an empty list, and so does loadFields for it.
    return {};
}

std::vector<Field> loadFields(mdiEINGABE& form, const char* table) {
    std::vector<Field> fields = singleValueFields(form, table);
    // Returns the first field whose column equals the name by strcmp, or fields.end() if there is
    // none.
    const auto named = [&](const char* column) {
        return std::find_if(fields.begin(), fields.end(),
                            [&](const Field& f) { return std::strcmp(f.column, column) == 0; });
    };
    if (std::strcmp(table, "E2") == 0) {
        const auto z11 = named("Z11");
        const auto na3 = named("NA3");
        // The rotation runs only if both fields exist and Z11 still comes before NA3, so a list
        // without them is returned unchanged.
        if (z11 != fields.end() && na3 != fields.end() && z11 < na3) {
            // In E2's save order Z11 is at index 11 and NA3 at 18. The rotation shifts Z2 to NA3
            // down one place and puts Z11 at 18, right after NA3 at 17, and leaves every other
            // field in place.
            std::rotate(z11, z11 + 1, na3 + 1);
        }
    }
    return fields;
}

// A linear search by strcmp over the thirteen entries. The name must be one of them.
const GridTable& gridTable(const char* table) {
    for (const GridTable& t : gridTables()) {
        if (std::strcmp(t.table, table) == 0) {
            return t;
        }
    }
    // With an unknown name, a debug build stops here; otherwise the first entry, E3, is returned.
    Q_ASSERT(false);
    return gridTables().front();
}

} // namespace input
