#pragma once

#include "platform/vb/Variant.h"
#include "profiles/ColumnLayout.h"
#include "profiles/ProfileRandom.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace data {
class clsDATEN;
}

namespace ui {
class StepRunner;
}

namespace drawing {
class Drawing;
class PictureStore;
} // namespace drawing

namespace profiles {

// The arguments of PROFIL (see there); SG 0 comes back as 8.
struct ProfileArguments {
    std::int16_t SYMBOLE = 0; // 0 soil symbols, 1 the plain variant (no symbols), other: none
    std::int16_t FARBEN = 0;  // 0 no fill, 1 natural colours by RAL code, 2 by soil group
    std::int16_t BUV = 0;     // 1: footnote numbers and the list ELBU under the column
    std::int16_t BEMV = 0;    // 1: remark lines
    std::int16_t BFV = 0;     // 1: colour-name lines
    std::int16_t BZSV = 0;    // 1: state marks
    bool ARV = false;         // descriptions one line above the middle of their slot
    std::int16_t SG = 0;      // font size, points (0: 8)
    // World x of the column's left edge; none: the middle of the picture's window on the
    // screen and paper drawing object, 0 on any other.
    std::optional<float> X;
    std::int16_t BOKOT = 0;  // 0: head marker, left leaders and level labels
    std::int16_t BOBKEN = 0; // 0: right leaders and descriptions
};

// A row of a field-test table: its values in the order the column's member reads them (numbers
// as 4-byte floats, texts, 16-bit codes, dates); a value missing from the row reads as 0.
using FieldRow = std::vector<vb::Variant>;

// What the head labelling reads of a borehole (E1 of the soil-profile database).
struct BoreholeHead {
    bool OPTK = false; // geodetic coordinate system
    float HW = 0.0f;   // northing, m
    float RW = 0.0f;   // easting, m
};

// The arguments of BESCHRIFTUNG (see there); SG 0 comes back as 8.
struct HeadArguments {
    std::int16_t SYMBOLE = 0; // 0 soil symbols, 1 the plain variant, other: no line
    std::int16_t FARBEN = 0;  // 0 none, 1 natural colours, 2 by soil group, other: no line
    std::int16_t SG = 0;
    std::optional<float> LL;          // separator line, mm; none or 0: to XMAX; below 0: none
    std::optional<float> X;           // world x of the block; none: as a column's axis
    std::optional<float> Y;           // world y of the first line; none: 0
    std::optional<vb::Variant> AOPTK; // coordinate system in place of OPTK; non-Boolean: local
};

// The drawer of borehole profiles: the soil column of a borehole, from the layers of the
// soil-profile database, drawn into a picture through its drawing object (the screen and paper
// one, or the CAD one with EBOACAD). It owns no surface: the caller hands it the drawing object
// and the picture settings, then calls PROFIL once per borehole.
//
//     clsPROFIL p;
//     p.setEBOACAD(cad);
//     p.setEclsBILD(g, settings);  // reads XMIN, XMAX, MX, MY, OY of the picture; reseeds
//     p.setEYB(y);
//     p.PROFIL(DAT, arguments);    // DAT bound to E2 of PROFILE.mdb and the borehole's ID
//
// The field-test columns and the head labelling of a borehole log are members of this class
// as well; they draw through the same object and picture values.
class clsPROFIL {
public:
    clsPROFIL();
    ~clsPROFIL();
    clsPROFIL(const clsPROFIL&) = delete;
    clsPROFIL& operator=(const clsPROFIL&) = delete;

    // ---- Properties ------------------------------------------------------------------------

    // The drawing object; setting it reseeds the random numbers and reads the picture values
    // from G0 (row of the drawing object's picture, under the current data set, or data set 0
    // with EMEHRFACHAUSWERTUNG) through `settings`. MX, when given, takes the place of the
    // stored MX (the scale of a CAD drawing); nothing is written. A failed read shows the
    // store's message and leaves the value 0.
    drawing::Drawing* EclsBILD() const { return drawing_; }
    void setEclsBILD(drawing::Drawing& drawing, std::shared_ptr<drawing::PictureStore> settings,
                     std::optional<float> MX = std::nullopt);

    bool EBOACAD() const { return EBOACAD_; }
    void setEBOACAD(bool cad) { EBOACAD_ = cad; }
    bool EMEHRFACHAUSWERTUNG() const { return EMEHRFACHAUSWERTUNG_; }
    void setEMEHRFACHAUSWERTUNG(bool on) { EMEHRFACHAUSWERTUNG_ = on; }
    float EH() const { return EH_; }
    void setEH(float level) { EH_ = level; }
    const QStringList& ELBU() const { return ELBU_; }
    void setELBU(QStringList footnotes) { ELBU_ = std::move(footnotes); }
    bool EOPTH() const { return EOPTH_; }
    void setEOPTH(bool on) { EOPTH_ = on; }
    float EROK() const { return EROK_; }
    void setEROK(float level) { EROK_ = level; }
    bool ETAV() const { return ETAV_; }
    void setETAV(bool on) { ETAV_ = on; }
    float EYB() const { return EYB_; }
    void setEYB(float y) { EYB_ = y; }

    // The picture values read when the drawing object was set.
    const PictureValues& picture() const { return picture_; }

    // Where the random numbers come from: the clock unless a test fixes the seed.
    void setSeedSource(ProfileRandom::SeedSource source) {
        random_.setSeedSource(std::move(source));
    }

    // ---- The soil column -------------------------------------------------------------------

    // Draws the soil column of the borehole whose layers DAT is bound to (E2 of the soil-profile
    // database, key ID): per layer the rectangle with its fill, symbols, state mark and outline,
    // the level labels on the left and the descriptions on the right, then the footnotes. No
    // layers: nothing at all. A failed read (its "Datenfehler" message shown): nothing.
    void PROFIL(data::clsDATEN& DAT, ProfileArguments& arguments);
    // The same for layers read already.
    void PROFIL(const std::vector<Layer>& layers, ProfileArguments& arguments);

    // The layers of the borehole DAT is bound to, I1 from 0 to the highest index; an empty
    // list without rows, nothing after a failed read.
    static std::optional<std::vector<Layer>> readLayers(data::clsDATEN& DAT);

    // ---- The column's parts, each with its own error box -------------------------------------

    // The symbols of soil code HPTB in the layer rectangle of the world corners (X1, Y1) top-left
    // and (X2, Y2) bottom-right: symbols of size 1.2 mm (1.2 MX in a CAD drawing) by SYMBOLE 0,
    // none by the other values; "Mu" and "A" write their code in the middle.
    void UNTERGRUNDPROFIL(float X1, float Y1, float X2, float Y2, const QString& HPTB,
                          const QString& RUND, std::int16_t SYMBOLE);
    // One soil symbol of size d centred at the sheet point (x, y).
    void SYMBOLOENORM(float x, float y, const QString& code, float d, const QString& roundness);
    // The plain variant of the symbols: nothing.
    void SYMBOLDIN(float x, float y, const QString& code, float d, const QString& roundness);
    // The state mark of `code` left of the layer rectangle.
    void BODENZUSTAND(float X1, float Y1, float X2, float Y2, const QString& code);

    // ---- The borehole log: head labelling and field-test columns ---------------------------

    // The head block of a borehole log: coordinate system, easting and northing, terrain height
    // (EH), the reference of the depth figures, the scale, symbols and colours, and a separator
    // line. DAT is bound to the borehole's master table (E1 of the soil-profile database, key
    // ID); a failed read (its "Datenfehler" shown) draws nothing.
    void BESCHRIFTUNG(data::clsDATEN& DAT, HeadArguments& arguments);
    void BESCHRIFTUNG(const BoreholeHead& head, HeadArguments& arguments);

    // The field-test columns. Each reads its own table (the name of the member) through DAT,
    // bound by the caller to that table of the soil-profile database and the borehole's ID, rows
    // I1 = 0 up to the highest; or takes the rows read already. A column stands with its axis at
    // world x X (none: as columnX), its title 12 mm left of it; SG 0 comes back as 8. No rows:
    // nothing. A failed read: its "Datenfehler" message and nothing.
    void BILDSAMKEIT(data::clsDATEN& DAT, std::int16_t& SG, std::optional<float> X = {});
    void BILDSAMKEIT(const std::vector<FieldRow>& rows, std::int16_t& SG,
                     std::optional<float> X = {});
    void BOHRUNG(data::clsDATEN& DAT, std::int16_t& SG, std::optional<float> X = {});
    void BOHRUNG(const std::vector<FieldRow>& rows, std::int16_t& SG, std::optional<float> X = {});
    void FLACHDILATOMETER(data::clsDATEN& DAT, std::int16_t& SG, std::optional<float> X = {});
    void FLACHDILATOMETER(const std::vector<FieldRow>& rows, std::int16_t& SG,
                          std::optional<float> X = {});
    void GRUNDWASSER(data::clsDATEN& DAT, std::int16_t& SG, std::optional<float> X = {});
    void GRUNDWASSER(const std::vector<FieldRow>& rows, std::int16_t& SG,
                     std::optional<float> X = {});
    void VERROHRUNG(data::clsDATEN& DAT, std::int16_t& SG, std::optional<float> X = {});
    void VERROHRUNG(const std::vector<FieldRow>& rows, std::int16_t& SG,
                    std::optional<float> X = {});
    void PROBEN(data::clsDATEN& DAT, std::int16_t& SG, std::optional<float> X = {});
    void PROBEN(const std::vector<FieldRow>& rows, std::int16_t& SG, std::optional<float> X = {});
    void KORNVERTEILUNG(data::clsDATEN& DAT, std::int16_t& SG, std::optional<float> X = {});
    void KORNVERTEILUNG(const std::vector<FieldRow>& rows, std::int16_t& SG,
                        std::optional<float> X = {});
    void PRESSIOMETER(data::clsDATEN& DAT, std::int16_t& SG, std::optional<float> X = {});
    void PRESSIOMETER(const std::vector<FieldRow>& rows, std::int16_t& SG,
                      std::optional<float> X = {});
    void STANDARDSONDE(data::clsDATEN& DAT, std::int16_t& SG, std::optional<float> X = {});
    void STANDARDSONDE(const std::vector<FieldRow>& rows, std::int16_t& SG,
                       std::optional<float> X = {});
    void TASCHENPENETROMETER(data::clsDATEN& DAT, std::int16_t& SG, std::optional<float> X = {});
    void TASCHENPENETROMETER(const std::vector<FieldRow>& rows, std::int16_t& SG,
                             std::optional<float> X = {});

    // The columns a member reads, in its order; the table is named after the member.
    enum class FieldKind { Number, Text, Code, Date };
    struct FieldColumn {
        const char* name;
        FieldKind kind;
    };
    // The rows of the table DAT is bound to, I1 from 0 to the highest index (none when that
    // index is below 0); nothing after a failed read.
    static std::optional<std::vector<FieldRow>> readFieldRows(data::clsDATEN& DAT,
                                                              std::span<const FieldColumn> columns);

    // The frame's parts. The depth arrow at the head of the column with its axis at x; font size
    // SG. The value scale from `from` to `to` over `length` mm starting at world x `x` on the
    // axis level `y`, ticks every `step` from `foot` up to 1.5 mm above the axis, its number
    // format from `to`, labels and title in size SG (0: 6); the scale factor (value units per
    // mm), 0 when the range is not above 0 (the axis, one tick, the labels and the title only).
    void TIEFENPFEIL(float x, std::int16_t SG);
    float MSKALA(float x, float y, float from, float to, float step, float length, std::int16_t SG,
                 const QString& title, float foot);

private:
    struct Field;
    // The start of a column: SG and the axis x, the levels of its rows (their depths in column
    // `depth`, the least spacing of their labels per row in mm, none: one line pitch) and its
    // title. None without rows or drawing object.
    std::optional<Field> beginField(ui::StepRunner& run, const QString& title,
                                    const std::vector<FieldRow>& rows, std::size_t depth,
                                    std::int16_t& SG, std::optional<float> X,
                                    std::vector<float> spacing = {});
    enum class Leader { Three, Five, Water };
    // Axis piece, leader and label of row i.
    void fieldRow(ui::StepRunner& run, const Field& f, std::size_t i, Leader leader, float labelX,
                  float labelRaise, const QString& levelFormat);
    // The depth arrow and the one value scale of a column from 0 to `end` at its axis; then the
    // column's font and the default pen. The scale factor.
    float arrowAndScale(const Field& f, float end, float step, float length, const QString& title,
                        float foot);
    // A column with one value scale 20 mm long from 0 to `end` (ticks every `step`, drawn down
    // to the deepest row as grid lines or short ones at the head), a three-point leader and
    // label per row, then the row's marks (given the scale factor, 0 without a range).
    struct OneScale {
        float end;
        float step;
        QString title;
        bool grid;
    };
    using RowMarks = std::function<void(ui::StepRunner&, const Field&, std::size_t, float)>;
    void scaledColumn(const char* member, const QString& title, const std::vector<FieldRow>& rows,
                      std::size_t depth, const OneScale& scale, std::int16_t& SG,
                      std::optional<float> X, const RowMarks& marks);
    // Sub-columns side by side, each with its value scale (its axis `offset` mm right of the
    // column's), the values of each row as texts and bars along them.
    struct SubScale {
        float offset;
        float end;
        float step;
        float length;
        QString title;
    };
    void subColumnRows(ui::StepRunner& run, const Field& f, const std::vector<FieldRow>& rows,
                       std::span<const SubScale> scales, QStringView format, float raise);
    // The height of the casing top above the ground, when EROK is not 0.
    void casingTop(ui::StepRunner& run, const Field& f);

    using Corners = std::array<float, 4>; // xa, ya, xb, yb
    // The world rectangle's corners on the sheet; none when the picture cannot map them.
    std::optional<Corners> sheetCorners(ui::StepRunner& run, float X1, float Y1, float X2,
                                        float Y2);
    // A dot, a circle or an arc in sheet mm.
    void circle(float x, float y, float r, float from = 0.0f, float to = 0.0f);

    drawing::Drawing* drawing_ = nullptr;
    PictureValues picture_;
    ProfileRandom random_;
    bool EBOACAD_ = false;
    bool EMEHRFACHAUSWERTUNG_ = false;
    float EH_ = 0.0f;
    QStringList ELBU_;
    bool EOPTH_ = false;
    float EROK_ = 0.0f;
    bool ETAV_ = false;
    float EYB_ = 0.0f;
};

} // namespace profiles
