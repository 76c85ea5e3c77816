#include "engine/TrialSurfaces.h"

#include "engine/Numeric.h"
#include "engine/Trap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine {

using schema::E12::Z8;

void takeCentreRow(CentreInHand& centre, const CentreRow& row) {
    centre.XM = row.XM;
    centre.YM = row.YM;
    centre.RK = row.RK;
    centre.RG = row.RG;
    centre.IT = row.IT;
    centre.PKTK = row.PKTK;
    centre.XPKT = row.XPKT;
    centre.YPKT = row.YPKT;
}

bool readCentreRows(const Input& input, int& r, CentreInHand& centre, Trap& trap) {
    if (centre.Z8 == code(Z8::Corner4)) {
        return false; // a grid is walked: its next point is the centre in hand
    }
    const auto isCorner = [](const CentreRow& row) {
        return row.Z8 >= code(Z8::Corner1) && row.Z8 <= code(Z8::Corner4);
    };
    const auto cornerOf = [](const CentreRow& row) {
        return Corner{row.XM, row.YM, row.RK, row.RG};
    };
    unsigned read = 0; // the corner codes read in this pass, as bits 1 ... 4
    // Every pass reads a row: a row that is missing reads as a single centre, so the reading
    // ends at the first row after the stored ones.
    while (true) {
        CentreRow row;
        if (!trap.step([&] { row = centreRow(input, r); })) {
            return false;
        }
        takeCentreRow(centre, row);
        if (isCorner(row)) {
            centre.corners[std::size_t(row.Z8 - 1)] = cornerOf(row);
            read |= 1u << row.Z8;
        }
        if (row.Z8 >= code(Z8::Corner1) && row.Z8 <= code(Z8::Corner3)) {
            // A corner row is no centre of its own: keep it and read the next row.
            ++r;
            continue;
        }
        if (row.Z8 == code(Z8::Corner4)) {
            // The corners are told by their codes, not by the order of the rows: the rows
            // right after the fourth corner that carry the codes not read yet complete the
            // quadrilateral (rows entered as corners 2, 3, 4, 1). IT, PKTK and the fixed point
            // stay those of the fourth corner's row.
            constexpr unsigned all = 0b11110;
            while (read != all && input.centreRows.contains(r + 1)) {
                const CentreRow& next = input.centreRows(r + 1);
                if (!isCorner(next) || (read & (1u << next.Z8)) != 0) {
                    break;
                }
                centre.corners[std::size_t(next.Z8 - 1)] = cornerOf(next);
                read |= 1u << next.Z8;
                ++r;
            }
            centre.Z8 = code(Z8::Corner4);
            centre.J = 0;
            centre.K = 0;
            return true;
        }
        // A single centre. A code beyond 4 is taken the same way; kept as it is, it would stop
        // the reading for good and evaluate this centre again for every later row.
        centre.Z8 = code(Z8::SingleCentre);
        return true;
    }
}

std::int32_t enlargedTrialRecords(std::int32_t K, std::int16_t IT) {
    const std::int64_t records = (std::int64_t(K) + 1) * (std::int64_t(IT) + 1) - 1;
    return std::int32_t(std::clamp<std::int64_t>(records, INT32_MIN, INT32_MAX));
}

float gridValue(const std::array<float, 4>& c, std::int16_t HN, std::int16_t J, std::int16_t K) {
    const float p12 = single(divide(double(c[1]) - double(c[0]), HN) * K + double(c[0]));
    const float p43 = single(divide(double(c[2]) - double(c[3]), HN) * K + double(c[3]));
    return INTERPOLATIONI(0, HN, J, p12, p43);
}

QString gridWithoutSubdivisionText(int NRG) {
    return QStringLiteral("Keine Unterteilung des Mittelpunktvierecks angegeben (Anzahl 0) bei "
                          "Mittelpunkt-/Polygonnummer ") +
           QString::number(NRG);
}

void interpolateGridPoint(CentreInHand& centre, std::int16_t HN, Trap& trap) {
    const auto& k = centre.corners;
    trap.step([&] {
        centre.XM = gridValue({k[0].x, k[1].x, k[2].x, k[3].x}, HN, centre.J, centre.K);
    });
    trap.step([&] {
        centre.YM = gridValue({k[0].y, k[1].y, k[2].y, k[3].y}, HN, centre.J, centre.K);
    });
    trap.step([&] {
        centre.RK = gridValue({k[0].RK, k[1].RK, k[2].RK, k[3].RK}, HN, centre.J, centre.K);
    });
    trap.step([&] {
        centre.RG = gridValue({k[0].RG, k[1].RG, k[2].RG, k[3].RG}, HN, centre.J, centre.K);
    });
}

bool nextGridPoint(CentreInHand& centre, std::int16_t HN) {
    if (centre.J >= HN && centre.K >= HN) {
        centre.Z8 = code(Z8::SingleCentre); // done: the next centre reads the next row
        return false;
    }
    if (centre.K >= HN) {
        centre.K = 0;
        ++centre.J;
    } else {
        ++centre.K;
    }
    return true;
}

float sweepRadius(float RK, float RG, std::int16_t IT, int i) {
    const float step = IT > 0 ? single((double(RG) - double(RK)) / IT) : 0.0f;
    return single(double(RK) + double(float(i)) * double(step));
}

float trialRadius(const CentreInHand& c, int i) {
    if (c.PKTK != code(schema::E12::PKTK::RadiusRange)) {
        const double dx = double(c.XM) - double(c.XPKT);
        const double dy = double(c.YM) - double(c.YPKT);
        return single(std::sqrt(dx * dx + dy * dy));
    }
    return sweepRadius(c.RK, c.RG, c.IT, i);
}

void sizePrism(TrialPrism& prism, int lastPoint) {
    PrismPolygon& p = prism.polygon;
    const int last = std::max(lastPoint, 0);
    p.X.resize(0, last);
    p.Y.resize(0, last);
    p.slope.resize(1, last);
    p.intercept.resize(1, last);
    p.last = -1;
}

namespace {

// The shift of point j in trial prism i.
std::pair<float, float> shiftOf(const PrismRow& row, int i, int j) {
    float dx = 0, dy = 0;
    if (row.IT > 0) {
        dx = single(double(i) * double(row.DEX) / row.IT);
        dy = single(double(i) * double(row.DEY) / row.IT);
    }
    if (row.PKTK == code(schema::E13_2::PKTK::RangeFixed) && row.NA <= j && j <= row.NE) {
        dx = 0;
        dy = 0;
    }
    return {dx, dy};
}

} // namespace

int prismTurnsBack(const PrismRow& row, int i) {
    float before = 0;
    for (int j = 0; j < row.AN; ++j) {
        const float x = single(double(row.XPG(j)) + shiftOf(row, i, j).first);
        if (j > 0 && !(x > before)) {
            return j;
        }
        before = x;
    }
    return -1;
}

void displacePrism(const PrismRow& row, int i, TrialPrism& prism, Trap& trap) {
    PrismPolygon& p = prism.polygon;
    if (p.X.last() < row.AN - 1) {
        // More points than the run sized for (cannot happen with the counts of the input).
        sizePrism(prism, row.AN - 1);
    }
    p.last = row.AN - 1;
    for (int j = 0; j < row.AN; ++j) {
        trap.step([&] {
            const auto [dx, dy] = shiftOf(row, i, j);
            prism.dx = dx;
            prism.dy = dy;
            p.X(j) = single(double(row.XPG(j)) + dx);
            p.Y(j) = single(double(row.YPG(j)) + dy);
        });
        if (j < 1) {
            continue;
        }
        trap.step([&] {
            p.slope(j) = single(divide(double(p.Y(j)) - p.Y(j - 1), double(p.X(j)) - p.X(j - 1)));
        });
        trap.step(
            [&] { p.intercept(j) = single(double(p.Y(j)) - double(p.slope(j)) * double(p.X(j))); });
    }
}

} // namespace engine
