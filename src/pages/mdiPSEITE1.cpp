/*
 * Supplies the ProbabilisticPage base with what probabilistic page 1 needs: a density drawing for
 * each slot, the frame of the scatter picture in S and R, its limit-state points and the lines
 * drawn over them. Each density is built from a fixed set of member pointers that tell the base
 * which bounds, distribution code, statistics, fit parameters and histogram columns belong to R, S
 * or Z. The data are read from `data_`, which the base has filled before any of these are called.
 */
#include "pages/mdiPSEITE1.h"

namespace pages {

namespace {

using Data = ProbabilisticData;
using P3 = schema::row::P3;
using P4 = schema::row::P4;
using Quantity = ProbabilisticPage::Quantity;

// The three densities by slot: R sideways left of the scatter picture, S below it, Z apart.
const Quantity& quantity(int slot) {
    static const Quantity R{"R",        DensitySide::Left, &Data::MINR, &Data::MAXR, &Data::KZPR,
                            &P4::RQ,    &P4::STR,          &P4::RMIN,   &P4::RMAX,   &P4::LAMBDAR,
                            &P4::ZETAR, &P3::RX,           &P3::HR};
    static const Quantity S{
        "S",       DensitySide::Below, &Data::MINS,  &Data::MAXS, &Data::KZPS, &P4::SQ, &P4::STS,
        &P4::SMIN, &P4::SMAX,          &P4::LAMBDAS, &P4::ZETAS,  &P3::SX,     &P3::HS};
    static const Quantity Z{"Z",         DensitySide::Upright,
                            &Data::MINZ, &Data::MAXZ,
                            &Data::KZPZ, &P4::ZQ,
                            &P4::STZ,    &P4::ZMIN,
                            &P4::ZMAX,   &P4::LAMBDAZ,
                            &P4::ZETAZ,  &P3::ZX,
                            &P3::HZ};
    // Slot 0 gives R and slot 2 gives S; every other slot, including 3 for picture 140, gives Z.
    return slot == 0 ? R : slot == 2 ? S : Z;
}

} // namespace

mdiPSEITE1::mdiPSEITE1(PageRegistry& registry)
    : ProbabilisticPage(PageKind::PSEITE1, registry, 110, {10, 20, 30}) {}

mdiPSEITE1::~mdiPSEITE1() = default;

ProbabilisticPage::DensityDrawing mdiPSEITE1::density(int slot) const {
    DensityDrawing d = densityOf(slot, quantity(slot));
    // Z gets a level mark at 0 between MINZ and MAXZ, labelled "0", instead of the mean line that
    // R and S carry.
    if (slot == 3) {
        d.mark = levelMark(0.0f, data_.MINZ, data_.MAXZ, QStringLiteral("0"), 8.5f);
    } else {
        // The mean line, its arrowhead on the axis that faces the scatter picture.
        d.mark = DensityMark{d.picture.labelFirst, true, {}, 0};
    }
    return d;
}

ScatterPicture mdiPSEITE1::scatter() const {
    // The frame puts S on the x axis from MINS to MAXS and R on the y axis from MINR to MAXR,
    // matching the densities below and to the left.
    return {std::int16_t(number(1)), data_.MINS,         data_.MAXS, data_.MINR, data_.MAXR, 1,
            QStringLiteral("S"),     QStringLiteral("R")};
}

ScatterPoints mdiPSEITE1::scatterPoints() const {
    const std::vector<float> GFR = data_.column(&P3::GFR);
    const std::vector<float> GFS = data_.column(&P3::GFS);
    // Here the unstandardised GFR and GFS columns fill both pairs of arguments, in swapped order
    // for the second pair; page 2 passes NGFS and NGFR in that place.
    return limitStatePoints(GFR, GFS, GFS, GFR);
}

void mdiPSEITE1::scatterLines(drawing::Drawing& g, ui::StepRunner& run) {
    const P4& s = data_.P4;
    // A horizontal arrow at the mean RQ across the whole S range, then a vertical one at the mean
    // SQ across the whole R range, so the two means cross inside the frame.
    drawLine(g, run, {data_.MINS, s.RQ, data_.MAXS, s.RQ}, LineKind::Arrow);
    drawLine(g, run, {s.SQ, data_.MINR, s.SQ, data_.MAXR}, LineKind::Arrow);
    drawLine(g, run, limitLine(data_.MINS, data_.MAXS, data_.MINR, data_.MAXR), LineKind::Dashed);
}

} // namespace pages
