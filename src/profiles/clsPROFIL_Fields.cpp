// The borehole log of clsPROFIL: the head labelling and the field-test columns, each drawn in
// one frame (title, depth arrow, value scales, axis with a leader and a label per row) with its
// own marks per row.
#include "data/clsDATEN.h"
#include "drawing/Drawing.h"
#include "drawing/Palette.h"
#include "drawing/clsGRAFIK.h"
#include "platform/draw/Markup.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "profiles/FieldColumns.h"
#include "profiles/clsPROFIL.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace profiles {

namespace {

// Builds the error-box style for one routine. Its caption is "clsPROFIL, " followed by the routine
// name, so a step that fails inside a StepRunner opened with it is reported under that routine.
ui::ErrorBoxStyle fieldsBox(const char* procedure) {
    return ui::ErrorBoxStyle::german(QStringLiteral("clsPROFIL, ") +
                                     QString::fromLatin1(procedure));
}

// True only when every value is finite; an empty list also gives true. The drawing helpers use it
// to skip a figure rather than pass NaN or infinity to the drawing calls.
bool finite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// Same test over a span, used for the X and Y arrays of a polyline.
bool finite(std::span<const float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// The values of a row; anything else than the column's kind (or no value) reads as 0 or empty.
float number(const FieldRow& row, std::size_t k) {
    // A row shorter than the index reads as 0, so a column missing from the row draws at the axis
    // instead of failing.
    if (k >= row.size()) {
        return 0.0f;
    }
    // A stored float is taken as it is, except NaN or infinity, which become 0.
    if (const float* v = row[k].get<float>()) {
        return std::isfinite(*v) ? *v : 0.0f;
    }
    // Any other numeric kind goes through double. A value outside the float range (|v| > 3.4e38,
    // e.g. 1e40) becomes 0 rather than turning into infinity when cast.
    if (row[k].isNumber()) {
        const double v = row[k].toDouble();
        return std::isfinite(v) && std::fabs(v) <= 3.4e38 ? static_cast<float>(v) : 0.0f;
    }
    return 0.0f;
}

// Only a stored QString is returned; an index beyond the row or another kind gives an empty
// string.
QString text(const FieldRow& row, std::size_t k) {
    if (k < row.size()) {
        if (const QString* v = row[k].get<QString>()) {
            return *v;
        }
    }
    return {};
}

// Only a stored int16 is returned; anything else reads as 0, which the sample and water columns
// treat as a real code.
std::int16_t code(const FieldRow& row, std::size_t k) {
    if (k < row.size()) {
        if (const std::int16_t* v = row[k].get<std::int16_t>()) {
            return *v;
        }
    }
    return 0;
}

// Only a stored date is returned; anything else gives a default-constructed date.
vb::Date date(const FieldRow& row, std::size_t k) {
    if (k < row.size()) {
        if (const vb::Date* v = row[k].get<vb::Date>()) {
            return *v;
        }
    }
    return {};
}

// Two whole numbers of a row, columns k and k + 1, joined.
QString pair(const FieldRow& row, std::size_t k, const QString& joint) {
    // Both columns are formatted with "0" and the joint is put between them, e.g. 12 and 17 with "
    // / " read "12 / 17". A missing second column reads as 0.
    return vb::Format(number(row, k), u"0") + joint + vb::Format(number(row, k + 1), u"0");
}

// One value per row in row order, so entry i belongs to rows[i]. beginField relies on this to hand
// fieldLevels one depth per row.
std::vector<float> numbers(const std::vector<FieldRow>& rows, std::size_t k) {
    std::vector<float> v;
    v.reserve(rows.size());
    for (const FieldRow& r : rows) {
        v.push_back(number(r, k));
    }
    return v;
}

// The largest of the values, at least 0.
float maximum(const std::vector<FieldRow>& rows, std::initializer_list<std::size_t> columns) {
    // Starts at 0, so empty rows or all-negative values give 0. Example: values 12, 30 and 45 over
    // the listed columns give 45.
    float m = 0.0f;
    for (const FieldRow& r : rows) {
        for (const std::size_t k : columns) {
            m = std::max(m, number(r, k));
        }
    }
    return m;
}

// SG 0 becomes 8; the line pitch in mm.
float pitchOf(std::int16_t& SG) {
    // SG is changed in the caller's variable, so every later use sees 8 instead of 0. The pitch is
    // 0.4 mm per size step: SG 8 gives 3.2 mm and SG 10 gives 4 mm.
    if (SG == 0) {
        SG = 8;
    }
    return 0.4f * static_cast<float>(SG);
}

using Kind = clsPROFIL::FieldKind;
using Col = clsPROFIL::FieldColumn;

// The order of each table fixes the index k that number, text, code and date use later. Here index
// 0 is the depth passed to beginField and 1 to 3 are the values BILDSAMKEIT draws.
constexpr std::array<Col, 4> plasticityColumns{
    {{"VTBI", Kind::Number}, {"W", Kind::Number}, {"WP", Kind::Number}, {"WL", Kind::Number}}};
// Index 0 is the depth, 1 the method text that also sets the row spacing, and 2 the number written
// beside the label.
constexpr std::array<Col, 3> drillingColumns{
    {{"VTB", Kind::Number}, {"VERF", Kind::Text}, {"DBL", Kind::Number}}};
constexpr std::array<Col, 4> dilatometerColumns{
    {{"VTF", Kind::Number}, {"IND", Kind::Number}, {"KD", Kind::Number}, {"ED", Kind::Number}}};
// Index 0 is the code that picks the triangle, 1 is the depth (GRUNDWASSER passes depth 1), and 2
// is the date.
constexpr std::array<Col, 3> waterColumns{
    {{"GTYP", Kind::Code}, {"TGW", Kind::Number}, {"GWDATUM", Kind::Date}}};
// Index 0 is the depth, 1 and 3 are the two texts whose longer length sets the spacing, and 2 is
// the number.
constexpr std::array<Col, 4> casingColumns{
    {{"VTV", Kind::Number}, {"VTYP", Kind::Text}, {"DPR", Kind::Number}, {"MAT", Kind::Text}}};
// Index 1 is the depth; 0 and 3 are written above and below the label level; the code at 4 chooses
// the sample mark.
constexpr std::array<Col, 5> sampleColumns{{{"GUETE", Kind::Text},
                                            {"TUKP", Kind::Number},
                                            {"HPK", Kind::Number},
                                            {"BEZ", Kind::Text},
                                            {"ENTVERF", Kind::Code}}};
// Index 0 is the depth, 1 to 5 are the five fractions stacked from the axis, and 6 is the value
// marked with a ring.
constexpr std::array<Col, 7> grainColumns{{{"TUKP", Kind::Number},
                                           {"PF", Kind::Number},
                                           {"PS", Kind::Number},
                                           {"PG", Kind::Number},
                                           {"PPX", Kind::Number},
                                           {"PPY", Kind::Number},
                                           {"D04", Kind::Number}}};
// Index 0 is the depth; 1 and 2 feed the two sub-scales in that order.
constexpr std::array<Col, 3> pressuremeterColumns{
    {{"VTP", Kind::Number}, {"EP", Kind::Number}, {"PL", Kind::Number}}};
// Index 1 is the depth; 2 and 3 are the pair written and drawn per row.
constexpr std::array<Col, 4> penetrationColumns{
    {{"STYP", Kind::Code}, {"VTS", Kind::Number}, {"N15", Kind::Number}, {"N30", Kind::Number}}};
// Index 0 is the depth; 1 is drawn as a bar and 1 and 2 are written as a pair.
constexpr std::array<Col, 3> pocketColumns{
    {{"VTT", Kind::Number}, {"MX", Kind::Number}, {"SX", Kind::Number}}};

// The level-label format shared by all columns except PROBEN, which passes "#0.00".
const QString levels = QStringLiteral("0.00");

// Reads the member's rows under its error box; nothing after a failed read.
std::optional<std::vector<FieldRow>> rowsOf(data::clsDATEN& DAT, const char* member,
                                            std::span<const Col> columns) {
    // rows stays empty unless the runner stores the reader's result. A nullopt from readFieldRows
    // likewise leaves the macro-generated caller nothing to draw.
    std::optional<std::vector<FieldRow>> rows;
    ui::StepRunner run(fieldsBox(member));
    run.assign(rows, [&] { return clsPROFIL::readFieldRows(DAT, columns); });
    return rows;
}

} // namespace

// One call of a column: where it stands and the levels of its rows.
struct clsPROFIL::Field {
    // The target of every drawing call of the field, taken from drawing_; the Field does not own
    // it.
    drawing::Drawing* g = nullptr;
    // World x of the column's vertical axis, from columnX; every offset of the column is measured
    // from here.
    float x0 = 0.0f;
    float h = 0.0f; // line pitch, mm
    // Multiplies every vertical offset in up(), so the same mm values follow the picture's depth
    // direction.
    float s = 1.0f; // depth sign
    // right() multiplies a mm offset by this factor to get world x.
    float MX = 0.0f;
    // up() multiplies a mm offset by this factor (and the sign s) to get world y.
    float MY = 0.0f;
    // World y of the column head, copied from EYB_. The axis of the first row starts here and
    // depth labels are measured from it.
    float EYB = 0.0f;
    // The size passed to font() for the rows' texts after the title.
    std::int16_t SG = 8;
    // One level per row, from fieldLevels, indexed like rows.
    std::vector<float> yv; // row levels
    // One level per row for the leader ends and labels, indexed like rows.
    std::vector<float> ly; // label levels

    // Example: x 100, mm 5 and MX 0.1 give 100.5; a negative mm moves left.
    float right(float x, float mm) const { return x + mm * MX; }
    // Example: s 1, MY 0.1, y 50 and mm 3 give 49.7; a negative mm moves the other way.
    float up(float y, float mm) const { return y - s * mm * MY; }
    // Needs at least one row level. beginField returns no Field for empty rows, and the local
    // Fields of TIEFENPFEIL, MSKALA and BESCHRIFTUNG never call it.
    float last() const { return yv.back(); }

    // The drawing calls of a column; a figure with a position that is not a finite number is
    // left out.
    void line(ui::StepRunner& run, std::span<const float> X, std::span<const float> Y,
              std::int16_t arrow = 0) const {
        // The arrow flag is passed through to POLYGON; TIEFENPFEIL and MSKALA pass 1.
        if (finite(X) && finite(Y)) {
            run.step([&] { g->POLYGON(X, Y, 0, 0, 0, {}, 0, arrow); });
        }
    }
    void stroke(ui::StepRunner& run, float xa, float ya, float xb, float yb) const {
        const std::array<float, 2> X{xa, xb};
        const std::array<float, 2> Y{ya, yb};
        line(run, X, Y);
    }
    void write(ui::StepRunner& run, float x, float y, const QString& t, std::int16_t AL = 0,
               std::int16_t ARX = 0, std::int16_t ARY = 0) const {
        // Only the position is checked; the text is drawn as given, so titles keep their mark-up.
        if (finite({x, y})) {
            run.step([&] { g->TEXT(x, y, t, 1, AL, ARX, ARY); });
        }
    }
    // A text of the table (a method, a material, a designation): drawn as it is written, never
    // read as mark-up.
    void writeData(ui::StepRunner& run, float x, float y, const QString& t, std::int16_t AL = 0,
                   std::int16_t ARX = 0, std::int16_t ARY = 0) const {
        // literalText turns table text into text that TEXT shows literally, while titles drawn
        // through write keep their mark-up.
        write(run, x, y, draw::markup::literalText(t), AL, ARX, ARY);
    }
    // A black rectangle between two world corners.
    void bar(ui::StepRunner& run, float xa, float ya, float xb, float yb) const {
        // Both corners go through KOORDTRANS before LINIE. When either transform fails or gives a
        // non-finite point, nothing is drawn.
        run.step([&] {
            float pa = 0.0f, qa = 0.0f, pb = 0.0f, qb = 0.0f;
            if (g->KOORDTRANS(xa, ya, pa, qa) && g->KOORDTRANS(xb, yb, pb, qb) &&
                finite({pa, qa, pb, qb})) {
                g->LINIE(pa, qa, pb, qb, drawing::paletteColour(0));
            }
        });
    }
    // Resets the line settings to their defaults. Callers do this after a coloured stroke so the
    // next column or row draws with the plain pen again.
    void pen(ui::StepRunner& run) const {
        run.step([&] { g->LINIENEINSTELLUNGEN(); });
    }
    // The colour is a palette index; a width of 0 is passed when none is given.
    void pen(ui::StepRunner& run, int colour, float width = 0.0f) const {
        run.step([&] { g->LINIENEINSTELLUNGEN(0, width, drawing::paletteColour(colour)); });
    }
    // Passes an empty face name, so only the size and weight change.
    void font(ui::StepRunner& run, std::int16_t size, bool bold = false) const {
        run.step([&] { g->SCHRIFTEINSTELLUNGEN(QString(), size, bold); });
    }
    // The values of a row (its columns from 1) beside the sub-columns' axes, their texts `raise`
    // mm above the row level, and as black bars 0.5 mm high along the scales (not on a scale
    // without a range).
    void subColumns(ui::StepRunner& run, const FieldRow& row, float y, std::span<const float> axes,
                    std::span<const float> factors, QStringView format, float raise) const {
        // All texts are written first, then all bars. Column k + 1 belongs to axis k because
        // column 0 holds the depth, and factors must be as long as axes, as subColumnRows builds
        // them.
        for (std::size_t k = 0; k < axes.size(); ++k) {
            write(run, right(axes[k], 1.5f), up(y, raise), vb::Format(number(row, k + 1), format),
                  0, 0, 2);
        }
        for (std::size_t k = 0; k < axes.size(); ++k) {
            // A scale whose factor is 0 (no range, or MSKALA without a drawing) gets no bar.
            // Otherwise the bar is value/factor mm long: a value of 12 with factor 2 gives 6 mm.
            if (factors[k] > 0.0f) {
                bar(run, axes[k], y, right(axes[k], number(row, k + 1) / factors[k]), up(y, 0.5f));
            }
        }
    }
    // A circle of 1 mm around a world point.
    void ring(ui::StepRunner& run, float x, float y) const {
        // The centre is transformed to drawing coordinates before KREIS; a failed or non-finite
        // transform draws nothing.
        run.step([&] {
            float xp = 0.0f, yp = 0.0f;
            if (g->KOORDTRANS(x, y, xp, yp) && finite({xp, yp})) {
                g->KREIS(xp, yp, 1.0f, 0.0f, 0.0f, 0, false, 0);
            }
        });
    }
};

std::optional<std::vector<FieldRow>>
clsPROFIL::readFieldRows(data::clsDATEN& DAT, std::span<const FieldColumn> columns) {
    // Index over key I1 gives MINI, MAXI and AN.
    std::int16_t MINI = 0, MAXI = 0, AN = 0;
    DAT.Index(MINI, MAXI, AN, {"I1"});
    std::vector<FieldRow> rows;
    // A member with no entries gives an empty vector, not nullopt, so the read counts as
    // successful; beginField then draws nothing for it.
    if (AN == 0 || MAXI < 0) {
        return rows;
    }
    // Rows are read for every I1 index from 0 to MAXI inclusive, e.g. MAXI 2 gives three rows;
    // each index is narrowed to int16 for the key.
    for (std::int32_t i = 0; i <= MAXI; ++i) {
        const data::Keys key{{QStringLiteral("I1"), static_cast<std::int16_t>(i)}};
        FieldRow row;
        for (const FieldColumn& c : columns) {
            const QString name = QString::fromLatin1(c.name);
            bool read = false;
            switch (c.kind) {
            case FieldKind::Number: {
                float v = 0.0f;
                read = DAT.DTVS(name, v, key);
                // Each value is stored with its kind, so the get<> calls of number, text, code and
                // date find it at the same index later.
                row.emplace_back(v);
                break;
            }
            case FieldKind::Text: {
                QString v;
                read = DAT.DTVT(name, v, key);
                row.emplace_back(v);
                break;
            }
            case FieldKind::Code: {
                std::int16_t v = 0;
                read = DAT.DTVI(name, v, key);
                row.emplace_back(v);
                break;
            }
            case FieldKind::Date: {
                vb::Date v;
                read = DAT.DTVA(name, v, key);
                row.emplace_back(v);
                break;
            }
            }
            // A single unread value discards every row, including those already read, and the
            // whole column is left out.
            if (!read) {
                return std::nullopt;
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<clsPROFIL::Field> clsPROFIL::beginField(ui::StepRunner& run, const QString& title,
                                                      const std::vector<FieldRow>& rows,
                                                      std::size_t depth, std::int16_t& SG,
                                                      std::optional<float> X,
                                                      std::vector<float> spacing) {
    // pitchOf may turn the caller's SG from 0 into 8 before it is stored in the Field and used for
    // the fonts.
    const float h = pitchOf(SG);
    // Without caller spacing each row gets one line pitch. BOHRUNG, GRUNDWASSER and VERROHRUNG
    // pass their own.
    if (spacing.empty()) {
        spacing.assign(rows.size(), h);
    }
    const std::vector<float> depths = numbers(rows, depth);
    // No rows means no title and no frame: the column is left out entirely.
    if (depths.empty()) {
        return std::nullopt;
    }
    // The missing drawing is raised inside a step, so the runner reports it under the column's box
    // instead of drawing into nothing.
    if (drawing_ == nullptr) {
        run.step([] { vb::raise(vb::ObjectNotSet); });
        return std::nullopt;
    }
    Field f;
    f.g = drawing_;
    f.h = h;
    f.s = static_cast<float>(picture_.depthSign());
    f.MX = picture_.MX;
    f.MY = picture_.MY;
    f.EYB = EYB_;
    f.SG = SG;
    // columnX is told whether the drawing is a clsGRAFIK.
    f.x0 = columnX(X, dynamic_cast<drawing::clsGRAFIK*>(drawing_) != nullptr, picture_);
    // Row and label levels come from the depths and spacing together; yv and ly each get one entry
    // per row.
    FieldLevels l = fieldLevels(depths, spacing, EYB_, picture_);
    f.yv = std::move(l.row);
    f.ly = std::move(l.label);
    // The title is drawn one size larger and bold, 12 mm left of the axis and three pitches above
    // the head. The font is then set back to SG for the rest of the column.
    f.font(run, static_cast<std::int16_t>(SG + 1), true);
    f.write(run, f.right(f.x0, -12.0f), f.up(EYB_, 3.0f * h), title);
    f.font(run, SG);
    return f;
}

// Draws the row's axis segment, its leader and its level label. Callers go through rows in order
// so the segments join up.
void clsPROFIL::fieldRow(ui::StepRunner& run, const Field& f, std::size_t i, Leader leader,
                         float labelX, float labelRaise, const QString& levelFormat) {
    const float x0 = f.x0;
    const float y = f.yv[i];
    const float t = f.ly[i];
    // The segment runs from the previous row's level, or from the head for the first row, so the
    // axis is one continuous line down to the last row.
    f.stroke(run, x0, i == 0 ? f.EYB : f.yv[i - 1], x0, y);
    const float l1 = f.right(x0, -1.5f);
    const float l5 = f.right(x0, -5.0f);
    const float r1 = f.right(x0, 1.5f);
    const float r5 = f.right(x0, 5.0f);
    // Three runs from the axis at the row level to the label level 1.5 mm left, then on to 5 mm.
    // Five mirrors that on the right side. Water starts 5 mm right at the row level, crosses the
    // axis and then drops to the label level on the left.
    switch (leader) {
    case Leader::Three: {
        const std::array<float, 3> X{x0, l1, l5};
        const std::array<float, 3> Y{y, t, t};
        f.line(run, X, Y);
        break;
    }
    case Leader::Five: {
        const std::array<float, 5> X{r5, r1, x0, l1, l5};
        const std::array<float, 5> Y{t, t, y, t, t};
        f.line(run, X, Y);
        break;
    }
    case Leader::Water: {
        const std::array<float, 4> X{r5, x0, l1, l5};
        const std::array<float, 4> Y{y, y, t, t};
        f.line(run, X, Y);
        break;
    }
    }
    // d is the distance from the head, made positive by the depth sign.
    const float d = (y - f.EYB) * f.s;
    // With ETAV_ the label is that distance with two decimals; otherwise it is EH_ minus the
    // distance in the caller's format. Example: EH_ 312.5 and d 2.4 give "310.10" with "0.00".
    const QString label = ETAV_ ? vb::Format(d, u"0.00") : vb::Format(EH_ - d, levelFormat);
    // The label stands labelX mm left of the axis and labelRaise mm above the label level.
    f.write(run, f.right(x0, -labelX), f.up(t, labelRaise), label, 0, 2, 2);
}

// Draws the depth arrow and a scale from 0 to end at the axis, and returns the scale's factor for
// the marks. Because MSKALA leaves its own font size (6 by default), the column's font and pen are
// restored afterwards.
float clsPROFIL::arrowAndScale(const Field& f, float end, float step, float length,
                               const QString& title, float foot) {
    ui::StepRunner run(fieldsBox("MSKALA"));
    TIEFENPFEIL(f.x0, f.SG);
    const float v = MSKALA(f.x0, f.EYB, 0, end, step, length, 6, title, foot);
    f.font(run, f.SG);
    f.pen(run);
    return v;
}

void clsPROFIL::scaledColumn(const char* member, const QString& title,
                             const std::vector<FieldRow>& rows, std::size_t depth,
                             const OneScale& scale, std::int16_t& SG, std::optional<float> X,
                             const RowMarks& marks) {
    // One error box covers the frame, the scale and every row's marks.
    ui::StepRunner run(fieldsBox(member));
    const auto field = beginField(run, title, rows, depth, SG, X);
    if (!field) {
        return;
    }
    const Field& f = *field;
    // With grid the tick lines reach down to the last row level; otherwise they stop at the head.
    const float v =
        arrowAndScale(f, scale.end, scale.step, 20, scale.title, scale.grid ? f.last() : f.EYB);
    // The loop stops as soon as run.left() is true. Marks get the row index and the scale factor,
    // and decide themselves what to draw when the factor is 0.
    for (std::size_t i = 0; i < rows.size() && !run.left(); ++i) {
        fieldRow(run, f, i, Leader::Three, 1.5f, 0.0f, levels);
        marks(run, f, i, v);
    }
}

// Lays out one sub-scale per SubScale entry and then the rows.
void clsPROFIL::subColumnRows(ui::StepRunner& run, const Field& f,
                              const std::vector<FieldRow>& rows, std::span<const SubScale> scales,
                              QStringView format, float raise) {
    TIEFENPFEIL(f.x0, f.SG);
    std::vector<float> axes;
    std::vector<float> factors;
    // Each axis lies offset mm right of the column axis. Its factor comes from MSKALA in the same
    // order, so axes[k] and factors[k] belong together.
    for (const SubScale& c : scales) {
        axes.push_back(f.right(f.x0, c.offset));
        factors.push_back(
            MSKALA(axes.back(), f.EYB, 0, c.end, c.step, c.length, 6, c.title, f.last()));
    }
    // MSKALA changes the font, so the column's font is set back before the rows.
    f.font(run, f.SG);
    f.pen(run);
    for (std::size_t i = 0; i < rows.size() && !run.left(); ++i) {
        fieldRow(run, f, i, Leader::Three, 1.5f, 0.0f, levels);
        f.subColumns(run, rows[i], f.yv[i], axes, factors, format, raise);
    }
}

// EROK_ of 0 writes nothing.
void clsPROFIL::casingTop(ui::StepRunner& run, const Field& f) {
    if (EROK_ == 0.0f) {
        return;
    }
    const float x = f.right(f.x0, 2.0f);
    const float y = f.up(f.EYB, 1.5f * f.h);
    // The caption and the value share one point: the caption is written with alignment 2 and the
    // value with the default.
    f.write(run, x, y, QStringLiteral("ROK über GOK: "), 0, 2);
    f.write(run, x, y, vb::Format(EROK_, u"0.00") + QStringLiteral("m"));
}

// Uses a local Field only for its scale factors and sign; its row levels stay empty.
void clsPROFIL::TIEFENPFEIL(float x, std::int16_t SG) {
    ui::StepRunner run(fieldsBox("TIEFENPFEIL"));
    // Unlike beginField, a missing drawing returns silently here.
    if (drawing_ == nullptr) {
        return;
    }
    Field f;
    f.g = drawing_;
    f.s = static_cast<float>(picture_.depthSign());
    f.MX = picture_.MX;
    f.MY = picture_.MY;
    // The arrow runs from the axis 10 mm left to the knee, then 5 mm further in the depth
    // direction; flag 1 asks POLYGON for the arrow.
    const float knee = f.right(x, -10.0f);
    f.pen(run);
    const std::array<float, 3> X{x, knee, knee};
    const std::array<float, 3> Y{EYB_, EYB_, f.up(EYB_, -5.0f)};
    f.line(run, X, Y, 1);
    // "NN" only when levels are shown (not ETAV_) and EOPTH_ is set; otherwise "z".
    const QString letter = !ETAV_ && EOPTH_ ? QStringLiteral("NN") : QStringLiteral("z");
    const float xt = f.right(x, -12.0f);
    f.write(run, xt, EYB_, letter, 0, 2, 1);
    f.write(run, xt, f.up(EYB_, -0.4f * static_cast<float>(SG)), QStringLiteral("[m]"), 0, 2, 1);
    // A 0.3 circle marks the knee, drawn after the arrow and texts.
    run.step([&] {
        float xp = 0.0f, yp = 0.0f;
        if (drawing_->KOORDTRANS(knee, EYB_, xp, yp) && finite({xp, yp})) {
            drawing_->KREIS(xp, yp, 0.3f, 0.0f, 0.0f, 0, false, 0);
        }
    });
}

// Draws a horizontal scale from `from` to `to` over `length` mm at (x, y). It returns the factor
// that divides a value to give its distance in mm, or 0 without a drawing.
float clsPROFIL::MSKALA(float x, float y, float from, float to, float step, float length,
                        std::int16_t SG, const QString& title, float foot) {
    ui::StepRunner run(fieldsBox("MSKALA"));
    if (drawing_ == nullptr) {
        return 0.0f;
    }
    // A size of 0 becomes 6; only this local copy changes.
    if (SG == 0) {
        SG = 6;
    }
    Field f;
    f.g = drawing_;
    f.s = static_cast<float>(picture_.depthSign());
    f.MX = picture_.MX;
    f.MY = picture_.MY;
    const QString format = scaleFormat(to);
    f.font(run, SG);
    f.pen(run);
    // The base line reaches 5 mm beyond the scale end and carries an arrow.
    const std::array<float, 2> X{x, f.right(x, length + 5.0f)};
    const std::array<float, 2> Y{y, y};
    f.line(run, X, Y, 1);
    // Tick positions and the returned factor both come from scaleTicks for the same range and
    // length.
    const ScaleTicks ticks = scaleTicks(x, from, to, step, length, f.MX);
    const float top = f.up(y, 1.5f);
    f.write(run, x, top, vb::Format(from, format), 0, 1, 2);
    // Each tick runs from `foot` up to 1.5 mm above the base line, so a foot at the last row level
    // turns the ticks into grid lines through the rows.
    for (const float xt : ticks.x) {
        f.stroke(run, xt, foot, xt, top);
    }
    f.write(run, f.right(x, length), top, vb::Format(to, format), 0, 1, 2);
    f.write(run, f.right(x, length / 2.0f), f.up(top, 1.0f), title, 0, 1, 2);
    // The pen is reset, but the font stays at SG; callers restore their own font.
    f.pen(run);
    return ticks.f;
}

// ---- Head labelling ----------------------------------------------------------------------------

void clsPROFIL::BESCHRIFTUNG(data::clsDATEN& DAT, HeadArguments& a) {
    // The default size is written back into the caller's arguments.
    if (a.SG == 0) {
        a.SG = 8;
    }
    ui::StepRunner run(fieldsBox("BESCHRIFTUNG"));
    BoreholeHead head;
    // OPTK is read only when the caller gave no AOPTK; HW and RW are always read. Any false read
    // or failed step leaves the result false, and then nothing is drawn.
    const auto read = run.value([&] {
        if (!a.AOPTK && !DAT.DTVB(QStringLiteral("OPTK"), head.OPTK)) {
            return false;
        }
        return DAT.DTVS(QStringLiteral("HW"), head.HW) && DAT.DTVS(QStringLiteral("RW"), head.RW);
    });
    if (read.value_or(false)) {
        BESCHRIFTUNG(head, a);
    }
}

void clsPROFIL::BESCHRIFTUNG(const BoreholeHead& head, HeadArguments& a) {
    // Only its side effect on a.SG matters here; the pitch is not used.
    pitchOf(a.SG);
    // SG 8 gives 4 mm between head lines.
    const float step = 0.5f * static_cast<float>(a.SG); // line step, mm
    ui::StepRunner run(fieldsBox("BESCHRIFTUNG"));
    if (drawing_ == nullptr) {
        run.step([] { vb::raise(vb::ObjectNotSet); });
        return;
    }
    Field f;
    f.g = drawing_;
    f.s = static_cast<float>(picture_.depthSign());
    f.MX = picture_.MX;
    f.MY = picture_.MY;
    const float x0 = columnX(a.X, dynamic_cast<drawing::clsGRAFIK*>(drawing_) != nullptr, picture_);
    const float y0 = a.Y.value_or(0.0f);
    // The stored OPTK applies unless AOPTK is given. An AOPTK holding anything other than a bool
    // counts as false.
    bool geodetic = head.OPTK;
    if (a.AOPTK) {
        const bool* b = a.AOPTK->get<bool>();
        geodetic = b != nullptr && *b;
    }
    // line(n) lies n steps beyond y0 in the depth direction, e.g. line(2) is 8 mm away at SG 8.
    const auto line = [&](int n) { return f.up(y0, -step * static_cast<float>(n)); };
    f.font(run, a.SG);
    const float indent = f.right(x0, 5.0f);
    f.write(run, x0, y0,
            geodetic ? QStringLiteral("Geodätisches Koordinatensystem")
                     : QStringLiteral("Lokales Koordinatensystem"));
    f.write(run, indent, line(1),
            QStringLiteral("Rechtswert = ") + vb::Format(head.RW, u"#0.000") +
                QStringLiteral(" m"));
    f.write(run, indent, line(2),
            QStringLiteral("Hochwert = ") + vb::Format(head.HW, u"#0.000") + QStringLiteral(" m"));
    f.write(run, x0, line(3),
            (EOPTH_ ? QStringLiteral("Geländehöhe über Adria = ")
                    : QStringLiteral("Geländehöhe über der Bezugsebene = ")) +
                vb::Format(EH_, u"#0.000") + QStringLiteral(" m"));

    const float x1 = x0 + 60.0f; // world units, whatever the scale
    QString reference = QStringLiteral("Tiefenangabe bezogen auf GOK");
    if (!ETAV_) {
        reference = EOPTH_ ? QStringLiteral("Tiefenangabe bezogen auf Adria")
                           : QStringLiteral("Tiefenangabe bezogen auf lok. Bezugsebene");
    }
    f.write(run, x1, y0, reference);
    // The scale figure is 1000 × MY, e.g. MY 0.1 gives "Maßstab 1: 100".
    f.write(run, x1, line(1), QStringLiteral("Maßstab 1: ") + vb::Format(1000.0f * f.MY, u"#0"));
    QString symbols;
    // A SYMBOLE other than 0 or 1 writes an empty text.
    if (a.SYMBOLE == 0) {
        symbols = QStringLiteral("Symbole nach ÖNORM");
    } else if (a.SYMBOLE == 1) {
        symbols = QStringLiteral("Symbole nach DIN");
    }
    f.write(run, x1, line(2), symbols);
    QString colours;
    // A FARBEN other than 0, 1 or 2 writes an empty text.
    if (a.FARBEN == 0) {
        colours = QStringLiteral("keine Farben");
    } else if (a.FARBEN == 1) {
        colours = QStringLiteral("natürliche Farben");
    } else if (a.FARBEN == 2) {
        colours = QStringLiteral("Farben nach ÖNORM");
    }
    f.write(run, x1, line(3), colours);

    // A missing LL counts as 0 and draws the rule across to picture_.XMAX. A positive LL draws it
    // LL mm long. A negative LL draws no rule.
    const float LL = a.LL.value_or(0.0f);
    if (LL >= 0.0f) {
        f.pen(run);
        const float y = f.up(y0, -4.5f * step);
        f.stroke(run, x0, y, LL == 0.0f ? picture_.XMAX : f.right(x0, LL), y);
    }
}

// ---- The columns -------------------------------------------------------------------------------

#define ZAB_FIELD_FROM_TABLE(member, columns)                                                      \
    void clsPROFIL::member(data::clsDATEN& DAT, std::int16_t& SG, std::optional<float> X) {        \
        pitchOf(SG);                                                                               \
        if (const auto rows = rowsOf(DAT, #member, columns)) {                                     \
            member(*rows, SG, X);                                                                  \
        }                                                                                          \
    }

// Each line defines the overload that reads from the table: it normalises SG, reads the member's
// rows with its column table, and calls the drawing overload only when the read succeeded.
ZAB_FIELD_FROM_TABLE(BILDSAMKEIT, plasticityColumns)
ZAB_FIELD_FROM_TABLE(BOHRUNG, drillingColumns)
ZAB_FIELD_FROM_TABLE(FLACHDILATOMETER, dilatometerColumns)
ZAB_FIELD_FROM_TABLE(GRUNDWASSER, waterColumns)
ZAB_FIELD_FROM_TABLE(VERROHRUNG, casingColumns)
ZAB_FIELD_FROM_TABLE(PROBEN, sampleColumns)
ZAB_FIELD_FROM_TABLE(KORNVERTEILUNG, grainColumns)
ZAB_FIELD_FROM_TABLE(PRESSIOMETER, pressuremeterColumns)
ZAB_FIELD_FROM_TABLE(STANDARDSONDE, penetrationColumns)
ZAB_FIELD_FROM_TABLE(TASCHENPENETROMETER, pocketColumns)

#undef ZAB_FIELD_FROM_TABLE

void clsPROFIL::BILDSAMKEIT(const std::vector<FieldRow>& rows, std::int16_t& SG,
                            std::optional<float> X) {
    // The scale's end is the largest of columns 1 to 3 passed through roundedUp with 10. The step
    // is 10, and grid lines reach the last row.
    const OneScale scale{roundedUp(maximum(rows, {1, 2, 3}), 10.0f), 10, QStringLiteral("w [%]"),
                         true};
    scaledColumn("BILDSAMKEIT", QStringLiteral("Bildsamkeit"), rows, 0, scale, SG, X,
                 [&](ui::StepRunner& run, const Field& f, std::size_t i, float v) {
                     // A factor of 0, or one that is not a number, draws no marks for the row; the
                     // axis and label are already drawn.
                     if (!(v > 0.0f)) {
                         return;
                     }
                     const float y = f.yv[i];
                     // Each value becomes a distance value/v mm right of the axis.
                     const float xw = f.right(f.x0, number(rows[i], 1) / v);
                     const float xp = f.right(f.x0, number(rows[i], 2) / v);
                     const float xl = f.right(f.x0, number(rows[i], 3) / v);
                     // In colour 12 a range line joins the column 3 and column 2 positions, with a
                     // vertical tick of ±MY at each end. Then a cross of ±1 mm in colour 9 marks
                     // column 1.
                     f.pen(run, 12);
                     f.stroke(run, xl, y + f.MY, xl, y - f.MY);
                     f.stroke(run, xl, y, xp, y);
                     f.stroke(run, xp, y + f.MY, xp, y - f.MY);
                     f.pen(run, 9);
                     f.stroke(run, f.right(xw, 1), y + f.MY, f.right(xw, -1), y - f.MY);
                     f.stroke(run, f.right(xw, -1), y + f.MY, f.right(xw, 1), y - f.MY);
                     f.pen(run);
                 });
}

void clsPROFIL::BOHRUNG(const std::vector<FieldRow>& rows, std::int16_t& SG,
                        std::optional<float> X) {
    ui::StepRunner run(fieldsBox("BOHRUNG"));
    // Called here as well as in beginField so the per-row spacing below already uses the
    // normalised SG.
    const float h = pitchOf(SG);
    std::vector<float> spacing;
    // Longer method texts get more room because they are drawn rotated. Each character adds 0.3 ×
    // SG: SG 8 and a 10-character method give 24 + 3.2 = 27.2.
    for (const FieldRow& r : rows) {
        spacing.push_back(0.3f * static_cast<float>(SG) * static_cast<float>(text(r, 1).size()) +
                          h);
    }
    const auto field = beginField(run, QStringLiteral("Bohrverfahren"), rows, 0, SG, X, spacing);
    if (!field) {
        return;
    }
    const Field& f = *field;
    f.write(run, f.right(f.x0, 2.0f), f.up(f.EYB, h / 2.0f), QStringLiteral("d [mm]"));
    TIEFENPFEIL(f.x0, SG);
    f.pen(run);
    for (std::size_t i = 0; i < rows.size() && !run.left(); ++i) {
        fieldRow(run, f, i, Leader::Five, 2.0f, 0.0f, levels);
        // The number of column 2 goes beside the label right of the axis. The method goes rotated
        // by 90 to the left, and an empty method is skipped.
        f.write(run, f.right(f.x0, 2.0f), f.ly[i], vb::Format(number(rows[i], 2), u"0"), 0, 0, 2);
        const QString method = text(rows[i], 1);
        if (!method.isEmpty()) {
            f.writeData(run, f.right(f.x0, -1.5f), f.up(f.ly[i], 2.0f + h), method, 90, 0, 2);
        }
    }
}

void clsPROFIL::FLACHDILATOMETER(const std::vector<FieldRow>& rows, std::int16_t& SG,
                                 std::optional<float> X) {
    // The three step tables are passed to stepFor, each with its own fallback step.
    static constexpr std::array<StepLimit, 3> stepsI{{{1, 0.2f}, {5, 1}, {10, 2}}};
    static constexpr std::array<StepLimit, 4> stepsK{
        {{0.1f, 0.02f}, {0.5f, 0.1f}, {1, 0.2f}, {3, 0.5f}}};
    static constexpr std::array<StepLimit, 8> stepsE{{{10, 2},
                                                      {50, 10},
                                                      {100, 20},
                                                      {500, 100},
                                                      {1000, 200},
                                                      {5000, 1000},
                                                      {10000, 2000},
                                                      {50000, 10000}}};
    ui::StepRunner run(fieldsBox("FLACHDILATOMETER"));
    const auto field = beginField(run, QStringLiteral("Flachdilatometer"), rows, 0, SG, X);
    if (!field) {
        return;
    }
    const Field& f = *field;
    const float mI = roundedUp(maximum(rows, {1}), 5.0f);
    const float mK0 = maximum(rows, {2});
    // Values above 1 are rounded up to whole units, smaller ones to tenths.
    const float mK = roundedUp(mK0, mK0 > 1.0f ? 1.0f : 0.1f);
    const float mE = roundedUp(maximum(rows, {3}), 10.0f);
    // Three scales of 25 mm each, their axes 0, 32 and 64 mm right of the column axis, fed by
    // columns 1, 2 and 3.
    const std::array<SubScale, 3> scales{
        {{0, mI, stepFor(mI, stepsI, 5), 25, QStringLiteral("I{t,1}D [1]")},
         {32, mK, stepFor(mK, stepsK, 1), 25, QStringLiteral("K{t,1}D [1]")},
         {64, mE, stepFor(mE, stepsE, 20000), 25, QStringLiteral("E{t,1}D [kN/m²]")}}};
    // Values are written with "0.00", 0.5 mm above each row level.
    subColumnRows(run, f, rows, scales, u"0.00", 0.5f);
}

void clsPROFIL::GRUNDWASSER(const std::vector<FieldRow>& rows, std::int16_t& SG,
                            std::optional<float> X) {
    ui::StepRunner run(fieldsBox("GRUNDWASSER"));
    const float h = pitchOf(SG);
    // Every row gets three pitches.
    const std::vector<float> spacing(rows.size(), 3.0f * h);
    const auto field = beginField(run, QStringLiteral("GW"), rows, 1, SG, X, spacing);
    if (!field) {
        return;
    }
    const Field& f = *field;
    casingTop(run, f);
    TIEFENPFEIL(f.x0, SG);
    f.pen(run);
    for (std::size_t i = 0; i < rows.size() && !run.left(); ++i) {
        // The level label is raised one pitch, above the water leader.
        fieldRow(run, f, i, Leader::Water, 1.5f, h, levels);
        const std::int16_t kind = code(rows[i], 0);
        // Codes 1 and 2 draw a triangle 5 mm left of the axis at the label level; the last
        // argument is 3 for code 1 and 0 for code 2. Other codes draw none.
        if (kind == 1 || kind == 2) {
            run.step([&] {
                float dh = 2.0f * f.MY;
                const float x = f.right(f.x0, -5.0f);
                if (finite({x, f.ly[i], dh})) {
                    f.g->KOTENDREIECK(x, f.ly[i], dh, 0.0f, 1, kind == 1 ? 3 : 0);
                }
            });
        }
        // A date that was never entered reads as 0; it is left out.
        const vb::Date when = date(rows[i], 2);
        // The date is placed one pitch below the label level, left of the axis.
        if (when.serial != 0.0) {
            f.write(run, f.right(f.x0, -1.5f), f.up(f.ly[i], -h),
                    vb::Format(vb::Variant(when), u"Short Date"), 0, 2);
        }
    }
}

void clsPROFIL::VERROHRUNG(const std::vector<FieldRow>& rows, std::int16_t& SG,
                           std::optional<float> X) {
    ui::StepRunner run(fieldsBox("VERROHRUNG"));
    const float h = pitchOf(SG);
    std::vector<float> spacing;
    for (const FieldRow& r : rows) {
        // The longer of the two texts sets the room, since both are drawn rotated beside the same
        // label.
        const auto longest = std::max(text(r, 1).size(), text(r, 3).size());
        spacing.push_back(static_cast<float>(longest) * 0.3f * static_cast<float>(SG) + h);
    }
    const auto field = beginField(run, QStringLiteral("Verrohrung"), rows, 0, SG, X, spacing);
    if (!field) {
        return;
    }
    const Field& f = *field;
    casingTop(run, f);
    f.write(run, f.right(f.x0, 2.0f), f.up(f.EYB, 0.5f * h), QStringLiteral("d [mm]"));
    TIEFENPFEIL(f.x0, SG);
    f.pen(run);
    for (std::size_t i = 0; i < rows.size() && !run.left(); ++i) {
        fieldRow(run, f, i, Leader::Five, 2.0f, 0.0f, levels);
        const float t = f.ly[i];
        // The number of column 2 goes at the label level. Text 3 is drawn rotated on the right of
        // the axis and text 1 rotated on the left.
        f.write(run, f.right(f.x0, 2.0f), t, vb::Format(number(rows[i], 2), u"0"), 0, 0, 2);
        f.writeData(run, f.right(f.x0, 1.5f), f.up(t, 2.0f + h), text(rows[i], 3), 90);
        f.writeData(run, f.right(f.x0, -1.5f), f.up(t, 2.0f + h), text(rows[i], 1), 90, 0, 2);
    }
}

void clsPROFIL::PROBEN(const std::vector<FieldRow>& rows, std::int16_t& SG,
                       std::optional<float> X) {
    ui::StepRunner run(fieldsBox("PROBEN"));
    const float h = pitchOf(SG);
    // Depths come from column 1 of the sample table.
    const auto field = beginField(run, QStringLiteral("Proben"), rows, 1, SG, X);
    if (!field) {
        return;
    }
    const Field& f = *field;
    f.write(run, f.right(f.x0, 2.0f), f.up(f.EYB, 1.5f * h), QStringLiteral("Bez."));
    f.write(run, f.right(f.x0, 2.0f), f.up(f.EYB, 0.5f * h), QStringLiteral("Güte"));
    TIEFENPFEIL(f.x0, SG);
    f.pen(run);
    for (std::size_t i = 0; i < rows.size() && !run.left(); ++i) {
        // Level labels use "#0.00" and sit 1 mm plus one pitch above the label level, clear of the
        // two texts.
        fieldRow(run, f, i, Leader::Five, 1.5f, 1.0f + h, QStringLiteral("#0.00"));
        const float t = f.ly[i];
        // Text 3 stands one pitch above text 0, both 3 mm right of the axis.
        f.writeData(run, f.right(f.x0, 3.0f), f.up(t, 1.0f + h), text(rows[i], 3), 0, 0, 2);
        f.writeData(run, f.right(f.x0, 3.0f), f.up(t, 1.0f), text(rows[i], 0), 0, 0, 2);
        const float xa = f.right(f.x0, -2.0f);
        const float xb = f.right(f.x0, -4.0f);
        // The mark spans 2 to 4 mm left of the axis and 3.5 mm up from the label level.
        const float top = f.up(t, 3.5f);
        const std::array<float, 4> X4{xa, xa, xb, xb};
        const std::array<float, 4> Y4{t, top, top, t};
        // Code 0 draws an open box, 1 a filled bar and 2 a box with both diagonals; other codes
        // draw no mark.
        switch (code(rows[i], 4)) {
        case 0:
            f.line(run, X4, Y4);
            break;
        case 1:
            f.bar(run, xb, top, xa, t);
            break;
        case 2:
            f.line(run, X4, Y4);
            f.stroke(run, xa, t, xb, top);
            f.stroke(run, xa, top, xb, t);
            break;
        default:
            break;
        }
    }
}

void clsPROFIL::KORNVERTEILUNG(const std::vector<FieldRow>& rows, std::int16_t& SG,
                               std::optional<float> X) {
    ui::StepRunner run(fieldsBox("KORNVERTEILUNG"));
    const float h = pitchOf(SG);
    const auto field = beginField(run, QStringLiteral("Kornverteilung"), rows, 0, SG, X);
    if (!field) {
        return;
    }
    const Field& f = *field;
    // Fraction lines are 2 wide when EBOACAD_ is set and 0.4 otherwise.
    const float fractionWidth = EBOACAD_ ? 2.0f : 0.4f;
    const float x0 = f.x0;
    // Two legend lines above the head: the fraction symbol at 2.5 pitches and the ring symbol at
    // 1.5 pitches.
    const float L1 = f.up(f.EYB, 2.5f * h);
    const float L2 = f.up(f.EYB, 1.5f * h);
    f.pen(run, 12, fractionWidth);
    f.stroke(run, f.right(x0, 22), L1 + f.MY, f.right(x0, 22), L1 - f.MY);
    f.stroke(run, f.right(x0, 25), L1 + f.MY, f.right(x0, 25), L1 - f.MY);
    f.stroke(run, f.right(x0, 22), L1, f.right(x0, 25), L1);
    f.font(run, SG);
    f.write(run, f.right(x0, 26), L1, QStringLiteral("Fraktionen"), 0, 0, 1);
    f.pen(run, 9);
    f.stroke(run, f.right(x0, 23.5f), L2 + f.MY, f.right(x0, 23.5f), L2 - f.MY);
    f.ring(run, f.right(x0, 23.5f), L2);
    f.font(run, SG);
    f.write(run, f.right(x0, 26), L2, QStringLiteral("D 0.4 mm"), 0, 0, 1);
    // A 0 to 100 scale in steps of 10 over 40 mm, with grid lines down to the last row.
    const float v = arrowAndScale(f, 100, 10, 40, QStringLiteral("[%]"), f.last());
    static const std::array<QString, 5> letters{QStringLiteral("F"), QStringLiteral("S"),
                                                QStringLiteral("G"), QStringLiteral("X"),
                                                QStringLiteral("Y")};
    for (std::size_t i = 0; i < rows.size() && !run.left(); ++i) {
        fieldRow(run, f, i, Leader::Three, 1.5f, 0.0f, levels);
        if (!(v > 0.0f)) {
            continue;
        }
        const float y = f.yv[i];
        f.pen(run, 12, fractionWidth);
        // A base line spans the full 100 % width with a tick at the axis, before the fractions are
        // stacked on it.
        f.stroke(run, x0, y, f.right(x0, 100.0f / v), y);
        f.stroke(run, x0, y + f.MY, x0, y - f.MY);
        float e = x0;
        float previous = x0;
        // Fractions 1 to 5 are added end to end from the axis, each value/v mm wide. Each segment
        // longer than 0 gets its letter centred above it. Example: with v 2.5, fractions 30 and 40
        // give 12 mm and 16 mm, so F sits at 6 mm and S at 20 mm.
        for (std::size_t k = 0; k < letters.size(); ++k) {
            e = e + number(rows[i], k + 1) / v * f.MX;
            if (e - previous > 0.0f) {
                f.write(run, previous + (e - previous) / 2.0f, f.up(y, 1.0f), letters[k], 0, 1, 2);
            }
            previous = e;
            f.stroke(run, e, y + f.MY, e, y - f.MY);
        }
        f.pen(run, 9);
        // Column 6 is marked in colour 9 with a tick and a 1 mm ring at its scale position.
        const float xd = f.right(x0, number(rows[i], 6) / v);
        f.stroke(run, xd, y + f.MY, xd, y - f.MY);
        f.ring(run, xd, y);
        f.pen(run);
    }
}

void clsPROFIL::PRESSIOMETER(const std::vector<FieldRow>& rows, std::int16_t& SG,
                             std::optional<float> X) {
    static constexpr std::array<StepLimit, 4> stepsE{
        {{100, 10}, {1000, 100}, {10000, 1000}, {100000, 10000}}};
    static constexpr std::array<StepLimit, 4> stepsP{{{10, 2}, {50, 10}, {100, 20}, {500, 100}}};
    ui::StepRunner run(fieldsBox("PRESSIOMETER"));
    const auto field = beginField(run, QStringLiteral("Pressiometer"), rows, 0, SG, X);
    if (!field) {
        return;
    }
    const Field& f = *field;
    // Column 2 is rounded with 10 and column 1 with 100; each is then matched to a step from its
    // own table.
    const float mP = roundedUp(maximum(rows, {2}), 10.0f);
    const float mE = roundedUp(maximum(rows, {1}), 100.0f);
    // Two 30 mm scales, 0 and 37 mm right of the axis: column 1 on the first and column 2 on the
    // second.
    const std::array<SubScale, 2> scales{
        {{0, mE, stepFor(mE, stepsE, 50000), 30, QStringLiteral("Pressiometermodul [bar]")},
         {37, mP, stepFor(mP, stepsP, 200), 30, QStringLiteral("Grenzdruck [bar]")}}};
    // Values are written whole, 2 mm above each row level.
    subColumnRows(run, f, rows, scales, u"0", 2.0f);
}

void clsPROFIL::STANDARDSONDE(const std::vector<FieldRow>& rows, std::int16_t& SG,
                              std::optional<float> X) {
    // Only column 3 sets the scale end, and the ticks stop at the head.
    const OneScale scale{roundedUp(maximum(rows, {3}), 10.0f), 10, QStringLiteral("n15 / n30"),
                         false};
    scaledColumn("STANDARDSONDE", QStringLiteral("Standardsonde"), rows, 1, scale, SG, X,
                 [&](ui::StepRunner& run, const Field& f, std::size_t i, float v) {
                     const float y = f.yv[i];
                     const float top = f.up(y, 2.0f);
                     // The pair of columns 2 and 3 is written even when the scale has no range.
                     f.write(run, f.right(f.x0, 1.5f), top, pair(rows[i], 2, QStringLiteral(" / ")),
                             0, 0, 2);
                     if (!(v > 0.0f)) {
                         return;
                     }
                     // In colour 12 a vertical line marks column 2. Then, with the plain pen, a
                     // box open at the axis side runs out to column 3, 2 mm high.
                     const float x15 = f.right(f.x0, number(rows[i], 2) / v);
                     const float x30 = f.right(f.x0, number(rows[i], 3) / v);
                     f.pen(run, 12);
                     f.stroke(run, x15, y, x15, top);
                     f.pen(run);
                     const std::array<float, 4> X4{f.x0, x30, x30, f.x0};
                     const std::array<float, 4> Y4{y, y, top, top};
                     f.line(run, X4, Y4);
                 });
}

void clsPROFIL::TASCHENPENETROMETER(const std::vector<FieldRow>& rows, std::int16_t& SG,
                                    std::optional<float> X) {
    // Column 1 sets the end, rounded with 100, with a step of 100 and ticks that stop at the head.
    const OneScale scale{roundedUp(maximum(rows, {1}), 100.0f), 100, QStringLiteral("[kN/m²]"),
                         false};
    scaledColumn("TASCHENPENETROMETER", QStringLiteral("Taschenpenetrometer"), rows, 0, scale, SG,
                 X, [&](ui::StepRunner& run, const Field& f, std::size_t i, float v) {
                     const float y = f.yv[i];
                     // Columns 1 and 2 are written as a value ± spread. The bar shows column 1
                     // only, 2 mm high.
                     f.write(run, f.right(f.x0, 1.5f), f.up(y, 2.0f),
                             pair(rows[i], 1, QStringLiteral(" ± ")), 0, 0, 2);
                     if (v > 0.0f) {
                         f.bar(run, f.x0, y, f.right(f.x0, number(rows[i], 1) / v), f.up(y, 2.0f));
                     }
                 });
}

} // namespace profiles
