/*
 * Computes and draws the force polygon of the slices. forceExtent bounds the load line and the
 * branches. decadeExponent turns the bound of largest magnitude into a power of ten, and
 * forceLists builds both axes' candidate lists from that power. forcePolygon turns the data into
 * vectors, each starting where the one before ended, with the slice numbers placed by the
 * picture's scale. drawForcePolygon runs these as steps of a StepRunner in a fixed order, reading
 * the stored scale after the window is set and before the vectors are built. drawForceScale writes
 * the legend with a bar 10 mm long.
 */
#include "pages/ForcePolygon.h"

#include "drawing/Drawing.h"
#include "drawing/Palette.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"

#include <cmath>

namespace pages {

namespace {

using vb::CSng;
using G0 = drawing::G0Column;

// The font of the vector labels and slice numbers; labels use 6 points and numbers switch to bold
// 9 and back.
const QString arial = QStringLiteral("Arial");

// A label and its place: the option's value 1 and a vector of some length show it.
void label(ForceVector& v, const std::optional<std::int16_t>& option, const char* text) {
    // A vector whose start equals its end has no length, so a label on it would stand on a point;
    // such a vector gets none.
    const bool nonZero = !(v.X[1] == v.X[0] && v.Y[1] == v.Y[0]);
    // An unset option reads as 0 and so shows no label; only the value 1 does.
    if (option.value_or(0) == 1 && nonZero) {
        v.label = QString::fromUtf8(text);
        v.LAGETEXT = 10;
    }
}

} // namespace

void ForcePolygonData::resize(int highestSlice) {
    // n is stored before the tables are sized because localMobilisation and every slice loop read
    // it.
    n = highestSlice;
    for (engine::Table<float>* table :
         {&G, &PV, &PH, &PVA, &PHA, &BV, &BH, &WV, &WH, &US, &U, &NS, &T, &SNZSS, &STZSS, &TH}) {
        table->resize(0, n);
    }
    // For BVERF 5 and 6 the extra row -1 of EV and EH holds the boundary force before slice 0,
    // which forceExtent and forcePolygon read.
    const int first = localMobilisation() ? -1 : 0;
    EV.resize(first, n);
    EH.resize(first, n);
}

float BETRAGMAX(float A, float B) {
    // Compares magnitudes and keeps the sign: A = -5, B = 3 gives -5; A = 2, B = -2 gives A.
    return std::fabs(B) > std::fabs(A) ? B : A;
}

ForceExtent forceExtent(const ForcePolygonData& d) {
    ForceExtent e;
    // The lower corner starts at minus the first slice's horizontal earthquake force and vertical
    // loads, so the first slice's loads fit above and beside the start point.
    e.X = {CSng(-double(d.PHA(0))), 0.0f};
    e.Y = {CSng(-(double(d.PV(0)) + d.PVA(0))), 0.0f};
    for (int i = 0; i <= d.n; ++i) {
        const double th = d.TH(i);
        // a collects the slice's horizontal loads, and b adds the horizontal parts of the branch
        // that holds the slice. a - b and a + b widen the range to both sides.
        const double a = double(d.PH(i)) + d.PHA(i) - d.BH(i) + d.WH(i);
        const double b =
            double(d.EH(i)) + d.US(i) +
            (double(d.U(i)) * d.B / std::cos(th) + d.SNZSS(i) + d.NS(i)) * std::sin(th) +
            (double(d.T(i)) + d.STZSS(i)) * std::cos(th);
        const float low = CSng(a - b);
        const float high = CSng(a + b);
        if (low < e.X[0]) {
            e.X[0] = low;
        }
        if (high > e.X[1]) {
            e.X[1] = high;
        }
        // The upper Y bound sums every slice's vertical forces, so it grows down the whole load
        // line.
        e.Y[1] = CSng(double(e.Y[1]) + d.PV(i) + d.PVA(i) + d.BV(i) + d.G(i) + d.WV(i) + d.EV(i));
    }
    if (d.localMobilisation()) {
        // The boundary force of the local-mobilisation methods lowers the lower corner, matching
        // the vector forcePolygon draws from that corner.
        e.X[0] = CSng(double(e.X[0]) - d.EH(-1));
        e.Y[0] = CSng(double(e.Y[0]) - d.EV(-1));
    }
    return e;
}

std::int16_t decadeExponent(float m) {
    // The candidates are whole numbers of 64 bits, so every decade up to 10^10 is one; a larger
    // extent gets the widest lists, and its vectors run beyond the window.
    for (std::int16_t E = 2; E <= 10; ++E) {
        // Example: |m| = 350 fails at 10^2 = 100 and passes at 10^3, giving 3. Any |m| below 100
        // gives 2.
        if (static_cast<float>(std::pow(10.0, E)) > std::fabs(m)) {
            return E;
        }
    }
    return 10;
}

std::int16_t decadeExponent(const ForceExtent& e) {
    return decadeExponent(BETRAGMAX(BETRAGMAX(e.X[0], e.X[1]), BETRAGMAX(e.Y[0], e.Y[1])));
}

ForceLists forceLists(std::int16_t E) {
    // Example E = 3: L = 1000 and s = 50. The lower bounds run -1000, -950, ..., 1000 and the
    // widths run 50, 100, ..., 1000. L is a multiple of 100 here, so L / 20 is exact.
    const std::int64_t L = static_cast<std::int64_t>(std::llround(std::pow(10.0, E)));
    const std::int64_t s = L / 20;
    ForceLists lists;
    for (std::int64_t v = -L; v <= L; v += s) {
        lists.lower.push_back(double(v));
    }
    for (std::int64_t v = s; v <= L; v += s) {
        lists.widths.push_back(double(v));
        lists.ticks.push_back(5.0);
        lists.grids.push_back(0.0);
    }
    return lists;
}

std::vector<ForceItem> forcePolygon(const ForcePolygonData& d, const schema::row::A1& o,
                                    const ForceExtent& extent, float scale) {
    std::vector<ForceItem> items;
    // The polygon starts at the extent's lower corner, which forceExtent moved to leave room for
    // the first loads.
    float x = extent.X[0];
    float y = extent.Y[0];
    if (d.localMobilisation()) {
        ForceVector boundary;
        boundary.X = {x, CSng(double(x) - d.EH(-1))};
        boundary.Y = {y, CSng(double(y) + d.EV(-1))};
        boundary.colour = 2;
        boundary.LAGEPFEIL = 2; // the head at the current point: the force points back to it
        items.emplace_back(boundary);
    }
    for (int i = 0; i <= d.n; ++i) {
        const double th = d.TH(i);
        const double s = std::sin(th);
        const double c = std::cos(th);
        const double u = double(d.U(i)) * d.B / c; // the pore-water force on the base
        // Each vector starts where the one before ended.
        float px = x;
        float py = y;
        const auto add = [&](double dx, double dy, int colour,
                             const std::optional<std::int16_t>& option, const char* text) {
            ForceVector v;
            v.X = {px, CSng(double(px) + dx)};
            v.Y = {py, CSng(double(py) + dy)};
            v.colour = colour;
            label(v, option, text);
            px = v.X[1];
            py = v.Y[1];
            items.emplace_back(std::move(v));
        };
        // Horizontal forces are drawn with a negated sign, so horizontal loads run to the left.
        add(-(double(d.PH(i)) + d.PHA(i)), double(d.PV(i)) + d.PVA(i), 13, o.BO30, "P");
        add(-double(d.BH(i)), d.BV(i), 2, o.BO31, "B");
        add(0.0, d.G(i), 5, o.BO29, "G");
        SliceNumber number;
        // scale is kN/m per mm, so 25 * scale places the number 25 mm right of the weight vector's
        // end. Subtracting G / 2 brings it level with that vector's middle.
        number.X = CSng(double(px) + 25.0 * scale);
        number.Y = CSng(double(py) - d.G(i) / 2.0);
        number.text = QStringLiteral(" ") + QString::number(i);
        items.emplace_back(number);
        add(-double(d.WH(i)), d.WV(i), 9, o.BO32, "W");
        add(-double(d.EH(i)), d.EV(i), 2, o.BO33, "E");
        add(-double(d.US(i)), 0.0, 9, o.BO34, "U{t,1}S");
        // Colour -1 keeps the pen of the vector before, so U keeps Us's colour and T keeps N's
        // colour.
        add(-u * s, -u * c, -1, o.BO35, "U");
        add(-double(d.SNZSS(i)) * s, -double(d.SNZSS(i)) * c, 12, o.BO36, "N{t,1}z");
        add(-double(d.NS(i)) * s, -double(d.NS(i)) * c, 0, o.BO37, "N'");
        add(double(d.T(i)) * c, -double(d.T(i)) * s, -1, o.BO38, "T");
        add(double(d.STZSS(i)) * c, -double(d.STZSS(i)) * s, 12, o.BO39, "T{t,1}z");
        // The next slice's loads continue the load line at the end of the water pressure.
        x = CSng(double(x) - d.WH(i) - d.PH(i) - d.PHA(i) - d.BH(i));
        y = CSng(double(y) + d.G(i) + d.WV(i) + d.PV(i) + d.PVA(i) + d.BV(i));
    }
    return items;
}

const std::array<ForceOption, 13>& forcePolygonOptions() {
    using A1 = schema::row::A1;
    // One member pointer per option, in the order BO27 to BO39; the header's description follows
    // this order.
    static constexpr std::array<ForceOption, 13> options = {
        &A1::BO27, &A1::BO28, &A1::BO29, &A1::BO30, &A1::BO31, &A1::BO32, &A1::BO33,
        &A1::BO34, &A1::BO35, &A1::BO36, &A1::BO37, &A1::BO38, &A1::BO39};
    return options;
}

const PictureDefaults& forcePolygonDefaults() {
    static const PictureDefaults defaults = {{G0::OX, 1}, {G0::OY, -1}, {G0::RL, 12},
                                             {G0::RR, 8}, {G0::RO, 8},  {G0::RU, 12},
                                             {G0::MX, 0}, {G0::MY, 0},  {G0::MYMX, 1}};
    return defaults;
}

const PictureDefaults& forceScaleDefaults() {
    static const PictureDefaults defaults = {{G0::OX, 1}, {G0::OY, -1}, {G0::RL, 0},
                                             {G0::RR, 0}, {G0::RO, 0},  {G0::RU, 0},
                                             {G0::MX, 1}, {G0::MY, 1},  {G0::MYMX, 1}};
    return defaults;
}

void drawForcePolygon(ui::StepRunner& run, drawing::Drawing& g, drawing::PictureStore& store,
                      const ForcePolygonData& d, const schema::row::A1& options, bool fresh,
                      const std::function<void(std::int16_t E)>& decade, float& scale) {
    ForceExtent extent;
    // Values pass between steps through locals captured by reference, so these steps must keep
    // their order: the extent, its decade, the lists, the axes, the window, then the scale.
    run.step([&] { extent = forceExtent(d); });
    std::int16_t E = 2;
    run.step([&] { E = decadeExponent(extent); });
    // The decade is handed to the caller before the lists are built from it.
    run.step([&] { decade(E); });
    ForceLists lists;
    run.step([&] { lists = forceLists(E); });
    run.step([&] {
        g.setEBOXMIN(fresh);
        g.setEBOXMAX(fresh);
        g.setEAXEX(options.BO27.value_or(0));
        g.setESKTX(0);
        g.setELXMIN(lists.lower);
        g.setELXDIFF(lists.widths);
        g.setELXGIT(lists.grids);
        g.setELXIT(lists.ticks);
        g.setELXZL(lists.ticks);
        g.setETEXTX(QStringLiteral("H [kN/m]"));
        g.setESKZX(QStringLiteral("#0"));
    });
    run.step([&] {
        g.setEBOYMIN(fresh);
        g.setEBOYMAX(fresh);
        g.setEAXEY(options.BO28.value_or(0));
        g.setESKTY(0);
        g.setELYMIN(lists.lower);
        g.setELYDIFF(lists.widths);
        g.setELYGIT(lists.grids);
        g.setELYIT(lists.ticks);
        g.setELYZL(lists.ticks);
        g.setETEXTY(QStringLiteral("V [kN/m]"));
        g.setESKZY(QStringLiteral("#0"));
    });
    run.step([&] { g.LINIENEINSTELLUNGEN(0, 0.0f, 0); });
    run.step([&] {
        if (fresh) {
            // A fresh picture computes its window from the extent (mode -1); otherwise SKALEN(0)
            // keeps the stored window.
            g.SKALEN(-1, extent.X, extent.Y);
        } else {
            g.SKALEN(0);
        }
    });
    run.step([&] {
        static constexpr std::array<G0, 1> column{G0::MX};
        std::array<double, 1> value{scale};
        // The scale is read back after SKALEN so the slice numbers use the window just set. If the
        // read fails, the caller's scale stays.
        if (store.readG0(g.EID(), g.EIDOBJEKT(), column, value)) {
            scale = CSng(value[0]);
        }
    });
    run.step([&] { g.SCHRIFTEINSTELLUNGEN(arial, 6); });
    std::vector<ForceItem> items;
    run.step([&] { items = forcePolygon(d, options, extent, scale); });
    for (const ForceItem& item : items) {
        if (const auto* v = std::get_if<ForceVector>(&item)) {
            // A negative colour leaves the pen as it was, so no step is spent on it.
            if (v->colour >= 0) {
                run.step(
                    [&] { g.LINIENEINSTELLUNGEN(0, 0.0f, drawing::paletteColour(v->colour)); });
            }
            run.step([&] {
                g.POLYGON(v->X, v->Y, 0, 0, 0, v->label, v->LAGETEXT, v->LAGEPFEIL, false);
            });
        } else {
            const auto& number = std::get<SliceNumber>(item);
            run.step([&] { g.SCHRIFTEINSTELLUNGEN(arial, 9, true); });
            run.step([&] { g.TEXT(number.X, number.Y, number.text, 1, 0, 1, 1); });
            run.step([&] { g.SCHRIFTEINSTELLUNGEN(arial, 6); });
        }
        // Checked after each item: once the runner reports left, the remaining items are not
        // drawn.
        if (run.left()) {
            return;
        }
    }
}

void drawForceScale(ui::StepRunner& run, drawing::Drawing& g, float scale) {
    run.step([&] {
        // Both axes are switched off, since the scale picture shows only text and the bar.
        g.setEAXEX(0);
        g.setEAXEY(0);
    });
    run.step([&] { g.SKALEN(0); });
    run.step([&] { g.SCHRIFTEINSTELLUNGEN(arial, 8); });
    run.step([&] {
        g.TEXT(3, 1, QStringLiteral("Maßstabsverhältnisse (für 10 mm Länge)"), 2, 0, 0, 0);
    });
    run.step([&] { g.TEXT(3, 8, QStringLiteral("Kräfte"), 2, 0, 0, 1); });
    run.step([&] {
        const QString value =
            vb::Format(CSng(10.0 * double(scale)), u"###0.0") + QStringLiteral(" kN/m");
        g.TEXT(38, 8, value, 2, 0, 0, 1);
    });
    // The bar of 10 mm between the row's label and its value.
    run.step([&] { g.LINIENEINSTELLUNGEN(0, 0.3f, 0); });
    run.step([&] {
        // From 15 to 25 in the picture's millimetre world units, so the bar is 10 mm long, on the
        // row at y = 8.
        const std::array<float, 2> X{15, 25};
        const std::array<float, 2> Y{8, 8};
        g.POLYGON(X, Y, 0, 0, 0, QString(), 0, 0, false);
    });
}

} // namespace pages
