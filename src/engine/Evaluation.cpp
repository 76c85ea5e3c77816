#include "engine/Evaluation.h"

#include "engine/Numeric.h"
#include "engine/SafetyFactor.h"
#include "platform/vb/Conversions.h"

#include <cmath>
#include <optional>

namespace engine {

QString quadrilateralText(float XM, float YM, float R) {
    return QStringLiteral("Innerhalb des Vierecks gibt es Mittelpunkte ohne gültige Gleitfläche. "
                          "Berechnung wird abgebrochen!\nXM = ") +
           vb::CStr(XM) + QStringLiteral(", YM = ") + vb::CStr(YM) + QStringLiteral(", R = ") +
           vb::CStr(R);
}

namespace {

// A column of A4 that stays Null where its value is 0: the forces of construction elements and
// the mobilisation degrees.
std::optional<float> unlessZero(float value) {
    return value != 0.0f ? std::optional<float>(value) : std::nullopt;
}

QString noSurfaceText(int NRG, const QString& what, float XM, float YM, float R) {
    return QStringLiteral("Bei Mittelpunkt/Prisma Nr.") + QString::number(NRG) + what +
           QStringLiteral("\nXM = ") + vb::CStr(XM) + QStringLiteral(" m; YM = ") + vb::CStr(YM) +
           QStringLiteral(" m; R = ") + vb::CStr(R) +
           QStringLiteral(" m\nBerechnung wird abgebrochen!");
}

} // namespace

QString gridPointText(int NRG, float XM, float YM, float R) {
    return noSurfaceText(NRG, QStringLiteral(": keine gültige Gleitfläche. "), XM, YM, R);
}

QString centreText(int NRG, float XM, float YM, float R) {
    return noSurfaceText(NRG, QStringLiteral(": keine gültige Gleitfläche oder negatives Eta. "),
                         XM, YM, R);
}

float utilisation(float eta, float R, float S) {
    if (!(std::fabs(eta) > tiny) || R == 0.0f) {
        return etaCap;
    }
    return single(double(S) / R);
}

float openingAngle(float XA, float YA, float XE, float YE, float XM, float YM) {
    const double chord = std::hypot(double(XE) - XA, double(YE) - YA);
    const double radius = std::hypot(double(XA) - XM, double(YA) - YM);
    const float h = single(divide(chord / 2.0, radius));
    if (h >= 1.0f) {
        return 180.0f;
    }
    return radiansToDegrees(2.0 * std::atan(double(h) / std::sqrt(1.0 - double(h) * h)));
}

SurfaceRecord surfaceRecord(const SliceGeometry& g, const SlipLine& line, float dx, float dy,
                            const SurfaceResult& result, std::int64_t surfaceNumber,
                            std::optional<float> OM) {
    SurfaceRecord r;
    r.NRGL = surfaceNumber;
    r.B = g.b;
    r.ETA = result.eta;
    r.M = utilisation(result.eta, result.R, result.S);
    r.XA = g.boundaryX(-1);
    r.YA = g.Yb(-1, 0);
    r.XE = g.boundaryX(g.n - 1);
    r.YE = g.Yb(g.n - 1, 0);
    r.NST = g.n;
    r.NI = result.NI;
    r.STF = result.R;
    r.ST = result.S;
    r.KENMY = result.KENMY;
    if (line.circle) {
        r.R = line.R;
        r.OM = OM ? *OM : openingAngle(r.XA, r.YA, r.XE, r.YE, line.XM, line.YM);
    } else {
        r.DEX = dx;
        r.DEY = dy;
    }
    return r;
}

float mobilisedElementForce(std::int16_t KZS, float ZS, float FMY, float muZS, float eta) {
    if (KZS == code(schema::E9::KZS::Anchor)) {
        return ZS; // an anchor is prestressed: its force acts whatever the mobilisation
    }
    if (FMY != 0.0f) {
        return muZS >= 0.0f ? single(double(ZS) * muZS) : 0.0f;
    }
    return eta != 0.0f ? single(double(ZS) / eta) : 0.0f;
}

void copyCriticalSurface(const Input& in, const SliceGeometry& g, const SliceWater& w,
                         const SliceForces& f, const SliceResults& r, float eta,
                         CriticalSurface& critical) {
    const int n = g.n;
    const bool local = in.localMethod();
    critical.n = n;
    critical.b = g.b;
    critical.slices.resize(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        SliceRow& row = critical.slices[std::size_t(i)];
        const double cosA = g.cosAlpha(i);
        const double muZS = r.muZS(i);
        row.X = g.centreX(i);
        row.Y = g.yS(i);
        row.TH = radiansToDegrees(g.alpha(i));
        row.G = f.G(i);
        row.XR = g.boundaryX(i);
        row.YO = g.Yb(i, 0);
        row.YU = g.ySB(i);
        row.WV = g.VG(i);
        row.WH = g.HG(i);
        row.PV = f.PV(i);
        row.PH = f.PH(i);
        row.PVA = unlessZero(f.ZV(i));
        row.PHA = unlessZero(f.ZH(i));
        row.BV = f.EQV(i);
        row.BH = f.EQH(i);
        row.NS = single(double(r.N(i)) - double(f.ND(i)) * muZS);
        row.SIS = single(divide(double(r.N(i)) * cosA, g.b));
        row.NSI = r.NSI(i);
        row.U = w.u(i);
        row.DEU = w.du(i);
        row.PHI = radiansToDegrees(f.phi(i));
        row.C = f.c(i);
        row.BQ = f.B(i);
        row.TF = single(double(r.TF(i)) - f.TD(i));
        row.TAF = single(divide(double(r.TF(i)) * cosA, g.b));
        row.T = single(double(r.T(i)) - double(f.TD(i)) * muZS);
        row.SNZSS = unlessZero(single(double(f.ND(i)) * muZS));
        row.STZSS = unlessZero(single(double(f.TD(i)) * muZS));
        row.SNZS = unlessZero(f.ND(i));
        row.STZS = unlessZero(f.TD(i));
        row.EH = f.EH(i);
        row.EV = f.EV(i);
        row.US = w.W(i);
        row.DE = radiansToDegrees(f.delta(i));
        row.CH = local ? radiansToDegrees(r.theta(i)) : 0.0f;
        row.KA = local ? radiansToDegrees(r.psi(i)) : 0.0f;
        row.MY = single(divide(1.0, local ? r.eta(i) : eta));
        row.MYB = unlessZero(r.muB(i));
        row.MYZS = unlessZero(r.muZS(i));
        row.SCHNR = integer(f.layer(i));
        row.CM = f.KSCH(i);
    }
    critical.leftEnd.DE = radiansToDegrees(f.delta(-1));
    critical.leftEnd.EH = f.EH(-1);
    critical.leftEnd.EV = f.EV(-1);

    critical.sections.clear();
    if (in.sectionPressures()) {
        for (int j = w.yV.first1(); j <= w.yV.last1(); ++j) {
            std::vector<SectionPoint>& section = critical.sections.emplace_back();
            for (int k = w.yV.first2(); k <= w.yV.last2(); ++k) {
                SectionPoint& point = section.emplace_back();
                point.Y = w.yV(j, k);
                point.U = w.uV(j, k);
                point.DEUO = w.duO(j, k);
                point.DEUU = w.duU(j, k);
            }
        }
    }
}

} // namespace engine
