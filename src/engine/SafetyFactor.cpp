// The iteration of Bishop and Janbu, the inclination of the interslice forces, and the messages
// that both safety-factor methods share.
#include "engine/SafetyFactor.h"

#include "engine/Numeric.h"
#include "engine/Trap.h"
#include "platform/ui/PromptService.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"

#include <cmath>
#include <vector>

namespace engine {

using schema::E11::Z10;
using schema::E2::BVERF;
using schema::E3::KSCH;
using vb::fitsSingle;

namespace {

// lg x as ln x times this factor, as the stress-dependent friction angle has always been
// computed.
constexpr double lgFactor = 0.434294482;

QString circleLines(const SlipLine& line) {
    return QStringLiteral("\nXM = ") + vb::CStr(line.XM) + QStringLiteral(" m; YM = ") +
           vb::CStr(line.YM) + QStringLiteral(" m; R = ") + vb::CStr(line.R) +
           QStringLiteral(" m\nBerechnung wird abgebrochen!");
}

} // namespace

QString tensionText(int number, const SlipLine& line) {
    return QStringLiteral("Zugspannungen in der Gleitfläche Nr.") + QString::number(number) +
           circleLines(line);
}

QString sectionTensionText(int slice, const SlipLine& line) {
    return QStringLiteral("Zugspannungen in vertikalen Streifen Nr. ") + QString::number(slice) +
           circleLines(line);
}

QString inclinationWarningText(float largestDegrees, float smallestFriction) {
    return QStringLiteral("Der max. Erddruckneigungswinkel ist größer als der min. "
                          "Reibungswinkel/Scherwinkel (") +
           vb::Format(largestDegrees, u"0.00") + QStringLiteral(" > ") +
           vb::Format(smallestFriction, u"0.00") + QStringLiteral(").");
}

void ERDDRUCKNEIGUNG(const Input& in, const SliceGeometry& g, float phiMean, Table<float>& delta) {
    const int n = g.n;
    switch (schema::E11::Z10(in.Z10)) {
    case Z10::RelativeHeight: {
        // The pressure line at the relative height FA between the slip surface and the ground.
        Table<float> hL(-1, n - 1);
        for (int j = -1; j < n; ++j) {
            hL(j) = single(double(g.ySB(j)) + double(in.FA) * (double(g.Yb(j, 0)) - g.ySB(j)));
        }
        Table<float> lambda(0, n - 1);
        for (int i = 0; i < n; ++i) {
            lambda(i) = single(std::atan(divide(double(hL(i)) - hL(i - 1), g.b)));
        }
        for (int j = 0; j <= n - 2; ++j) {
            delta(j) = single((double(lambda(j)) + lambda(j + 1)) / 2.0);
        }
        delta(-1) = lambda(0);
        delta(n - 1) = lambda(n - 1);
        return;
    }
    case Z10::MeanInclination: {
        const float value = single((double(g.meanGroundInclination) + phiMean) / 4.0);
        for (int j = -1; j < n; ++j) {
            delta(j) = value;
        }
        return;
    }
    case Z10::ConstantInclination: {
        const float value = single(double(in.DES) * degreesToRadians);
        for (int j = -1; j < n; ++j) {
            delta(j) = value;
        }
        return;
    }
    case Z10::SecantOfSlipSurface: {
        const double chord = double(g.Yb(n - 1, 0)) - g.ySB(-1);
        const float value = single(std::atan(divide(chord, double(g.XE) - g.XA)));
        for (int j = -1; j < n; ++j) {
            delta(j) = value;
        }
        return;
    }
    default:
        return;
    }
}

float largestInclinationDegrees(const Table<float>& delta) {
    float largest = 0;
    for (int j = delta.first(); j <= delta.last(); ++j) {
        const float value = std::fabs(delta(j));
        if (value > largest) {
            largest = value;
        }
    }
    return radiansToDegrees(largest);
}

bool inclinationAccepted(const Input& in, const Table<float>& delta) {
    if (in.Z20 != code(Switch::On)) {
        return true;
    }
    const float largest = largestInclinationDegrees(delta);
    if (!(largest > in.smallestFrictionAngle)) {
        return true;
    }
    return ui::prompts().MsgBox(inclinationWarningText(largest, in.smallestFrictionAngle),
                                ui::vbOKCancel) == ui::vbOK;
}

float mohrFrictionAngle(float sigma, float a, float c, float sigma0, float sigmaB) {
    const double ratio = sigma >= sigma0 ? divide(sigma, sigmaB) : divide(sigma0, sigmaB);
    if (!(ratio > 0.0)) {
        vb::raise(vb::InvalidProcedureCall); // the logarithm of a ratio that is not positive
    }
    return single(double(a) + double(c) * (std::log(ratio) * lgFactor));
}

namespace {

// One iteration of Bishop or Janbu on the surface in hand.
class Iteration {
public:
    Iteration(SurfaceInHand& s, float& phiMean, SurfaceResult& result, Trap& trap)
        : in_(s.input), g_(s.g), w_(s.water), f_(s.forces), r_(s.results), line_(s.line),
          phiMean_(phiMean), result_(result), trap_(trap),
          terms_(s.buffers != nullptr ? s.buffers->bases : ownTerms_) {}

    Flow run();

private:
    using Terms = IterationBuffers::BaseTerms;

    // N_i with tan phi at the safety factor eta_ of the pass.
    float normalForce(const Terms& t, float A, double frictionSin) const;
    // The terms of slice i that do not change from pass to pass, formed where the formulas
    // first need them: a division that fails raises there, and again in the next pass.
    void formNormalTerms(int i, Terms& t) const;
    void formFrictionTerms(int i, Terms& t) const;
    // The base of slice i in the pass: A_i, N_i (Mohr: with its friction angle), TF_i, the
    // driving term, T_i.
    void base(int i, float& sumD);
    // The interslice forces at the right-hand boundary of slice i from its equilibrium along
    // the base with the resistance TF_i / eta'.
    void interslice(int i);
    // Tension ends the run (Input::tensionExcluded) after its message, or marks the sample
    // invalid.
    bool tension(int number);

    const Input& in_;
    const SliceGeometry& g_;
    const SliceWater& w_;
    SliceForces& f_;
    SliceResults& r_;
    const SlipLine& line_;
    float& phiMean_;
    SurfaceResult& result_;
    Trap& trap_;
    float eta_ = 1;              // the safety factor of the pass
    bool earthPressure_ = false; // BVERF 2, 4: EH and EV change from pass to pass
    LastTangent tanDelta_;       // the inclinations of the interslice forces are often one
    std::vector<Terms> ownTerms_;
    std::vector<Terms>& terms_; // per slice
    // The results of the slices 0 ... n - 1, checked once per sample.
    Indexed<float> N_, TF_, T_, etaOf_, muB_, muZS_;
    Indexed<std::int16_t> NSI_;
};

float Iteration::normalForce(const Terms& t, float A, double frictionSin) const {
    const double eta = eta_;
    // Without construction elements (ND 0) and cohesion the quotients of those terms are zeros.
    const double numerator =
        double(A) - divideSparse(t.cohesionSin, eta) - divideSparse(t.normalCos, eta);
    const double denominator = t.cosA + divide(frictionSin, eta);
    return single(divide(numerator, denominator) + divideSparse(t.ND, eta));
}

void Iteration::formNormalTerms(int i, Terms& t) const {
    t.cohesion = divide(double(f_.c(i)) * g_.b, t.cosA) + f_.TD(i);
    t.cohesionSin = t.cohesion * t.sinA;
    t.normalCos = t.ND * t.cosA;
    t.elements = double(f_.TD(i)) * t.sinA + t.normalCos;
    t.normalFormed = true;
}

void Iteration::formFrictionTerms(int i, Terms& t) const {
    t.cohesionFriction = divide(double(f_.c(i)) * g_.b, t.tanPhi);
    t.cosFriction = divide(t.cosA, t.tanPhi);
    t.frictionFormed = true;
}

void Iteration::base(int i, float& sumD) {
    Terms& t = terms_[std::size_t(i)];
    const double b = g_.b;
    const double cosA = t.cosA;
    const double sinA = t.sinA;
    // A_i changes from pass to pass only with the interslice forces of BVERF 2 and 4.
    float A = t.A;
    if (!t.AFormed) {
        A = single(double(f_.V0(i)) + f_.EV(i) - f_.EV(i - 1) - (double(w_.u(i)) + w_.du(i)) * b);
        t.A = A;
        t.AFormed = !earthPressure_;
    }
    if (t.mohr) {
        // The friction angle of the normal stress, starting from GAW at the first slice and from
        // the normal force of the slice before otherwise.
        float previous = i == 0 ? in_.GAW : N_(i - 1);
        std::int16_t count = 0;
        while (true) {
            const float sigma = single(divide(previous, divide(b, cosA)));
            f_.phi(i) = mohrFrictionAngle(sigma, f_.aM(i), f_.cM(i), f_.sigma0(i), f_.sigmaB(i));
            if (!t.normalFormed) {
                formNormalTerms(i, t);
            }
            N_(i) = normalForce(t, A, sinA * std::tan(double(f_.phi(i))));
            const float change = single(std::fabs(double(N_(i)) - previous));
            if (change < single(double(previous) / 100.0) || count >= in_.NMAXSI) {
                break;
            }
            ++count;
            previous = N_(i);
        }
        NSI_(i) = count;
    } else {
        if (!t.normalFormed) {
            formNormalTerms(i, t);
        }
        N_(i) = normalForce(t, A, t.frictionSin);
        NSI_(i) = 0;
    }

    const double eta = eta_;
    const float phi = t.mohr ? f_.phi(i) : t.phi;
    float TF = 0;
    if (phi == 0.0f) {
        TF = single(t.cohesion);
    } else {
        double cohesionFriction = 0;
        double cosFriction = 0;
        if (t.mohr) {
            const double tanPhi = std::tan(double(phi));
            cohesionFriction = divide(double(f_.c(i)) * b, tanPhi);
            cosFriction = divide(cosA, tanPhi);
        } else {
            if (!t.frictionFormed) {
                formFrictionTerms(i, t);
            }
            cohesionFriction = t.cohesionFriction;
            cosFriction = t.cosFriction;
        }
        const double numerator = double(A) + cohesionFriction - divideSparse(t.elements, eta);
        const double denominator = cosFriction + divide(sinA, eta);
        TF = single(divide(numerator, denominator) + t.TD);
    }
    TF_(i) = TF;

    if (in_.bishop()) {
        if (!t.drivingFormed) {
            t.driving = divide(f_.M(i), line_.R);
            t.drivingFormed = true;
        }
        sumD = single(double(sumD) + t.driving);
    } else {
        const double D =
            (double(f_.V0(i)) + f_.EV(i) - f_.EV(i - 1)) * sinA +
            (double(f_.H0(i)) + f_.EH(i) - f_.EH(i - 1) + w_.W(i) - w_.W(i - 1)) * cosA;
        sumD = single(double(sumD) + single(D));
    }
    T_(i) = single(divide(TF, eta));
}

void Iteration::interslice(int i) {
    const double cosA = g_.cosAlpha(i);
    const double sinA = g_.sinAlpha(i);
    const double tanDelta = tanDelta_(f_.delta(i));
    const double numerator = (double(f_.EH(i - 1)) - w_.W(i) + w_.W(i - 1) - f_.H0(i)) * cosA -
                             (double(f_.V0(i)) - f_.EV(i - 1)) * sinA +
                             divide(r_.TF(i), result_.eta);
    f_.EH(i) = single(divide(numerator, tanDelta * sinA + cosA));
    f_.EV(i) = single(double(f_.EH(i)) * tanDelta);
}

bool Iteration::tension(int number) {
    if (!in_.tensionExcluded()) {
        result_.valid = false;
        return false;
    }
    result_.eta = 0;
    result_.R = 0;
    result_.S = 0;
    ui::prompts().MsgBox(tensionText(number, line_), ui::vbOKOnly);
    return true;
}

Flow Iteration::run() {
    const int n = g_.n;
    const bool earthPressure = in_.BVERF == code(BVERF::CircleBishopEarthPressure) ||
                               in_.BVERF == code(BVERF::PrismJanbuEarthPressure);
    earthPressure_ = earthPressure;
    // The terms of the bases start afresh with every sample.
    terms_.resize(std::size_t(n));
    LastTangent tangent;
    for (int i = 0; i < n; ++i) {
        Terms& t = terms_[std::size_t(i)];
        t = Terms{};
        t.mohr = f_.KSCH(i) == code(KSCH::Mohr);
        t.phi = f_.phi(i);
        t.TD = f_.TD(i);
        t.tanPhi = tangent(t.phi);
        t.cosA = g_.cosAlpha(i);
        t.sinA = g_.sinAlpha(i);
        t.ND = f_.ND(i);
        t.frictionSin = t.sinA * t.tanPhi;
    }
    N_ = r_.N.indexed(0, n - 1);
    TF_ = r_.TF.indexed(0, n - 1);
    T_ = r_.T.indexed(0, n - 1);
    etaOf_ = r_.eta.indexed(0, n - 1);
    muB_ = r_.muB.indexed(0, n - 1);
    muZS_ = r_.muZS.indexed(0, n - 1);
    NSI_ = r_.NSI.indexed(0, n - 1);
    eta_ = 1;
    int k = 0;
    while (true) {
        float sumR = 0;
        float sumD = 0;
        ++k;
        // 1 / eta of the pass, the same for every slice; where it fails (eta 0, or beyond the
        // Single range) each slice raises the error in its step.
        const bool inverseFits = eta_ != 0.0f && fitsSingle(1.0 / double(eta_));
        const float inverse = inverseFits ? float(1.0 / double(eta_)) : 0.0f;
        for (int i = 0; i < n; ++i) {
            trap_.step([&] { base(i, sumD); });
            if (trap_.left()) {
                return Flow::Next;
            }
            if (!(N_(i) > 0.0f) && tension(i)) {
                return Flow::EndRun;
            }
            trap_.step([&] {
                sumR = single(double(sumR) + TF_(i));
                etaOf_(i) = eta_;
                muB_(i) = inverseFits ? inverse : single(divide(1.0, eta_));
                muZS_(i) = muB_(i);
            });
        }
        // eta' keeps its previous value when the division fails and the user goes on.
        trap_.step([&] {
            result_.eta = single(divide(sumR, sumD));
            if (result_.eta >= etaNone) {
                result_.eta = etaCap;
            }
        });
        result_.R = sumR;
        result_.S = sumD;
        result_.NI = k;
        if (in_.Z10 == code(Z10::MeanInclination)) {
            trap_.step([&] {
                float sum = 0;
                for (int i = 0; i < n; ++i) {
                    sum = single(double(sum) + f_.phi(i));
                }
                phiMean_ = single(divide(sum, n));
            });
        }
        if (earthPressure) {
            trap_.step([&] { ERDDRUCKNEIGUNG(in_, g_, phiMean_, f_.delta); });
            if (trap_.left()) {
                return Flow::Next;
            }
            if (!inclinationAccepted(in_, f_.delta)) {
                return Flow::EndRun;
            }
            for (int i = 0; i < n; ++i) {
                trap_.step([&] { interslice(i); });
                if (trap_.left()) {
                    return Flow::Next;
                }
                // The last boundary is the end of the body: its force is not examined.
                if (i < n - 1 && f_.EH(i) < 0.0f && tension(i)) {
                    return Flow::EndRun;
                }
            }
        }
        if (trap_.left()) {
            return Flow::Next;
        }
        const float change = single(std::fabs(double(result_.eta) - eta_));
        if (change <= in_.EPS || k >= in_.NMAX) {
            return Flow::Next;
        }
        eta_ = result_.eta;
        if (eta_ <= 0.0f && in_.probabilistic()) {
            result_.valid = false;
            ui::prompts().MsgBox(tensionText(n, line_), ui::vbOKOnly);
            return Flow::EndRun;
        }
    }
}

} // namespace

Flow iterateSafetyFactor(SurfaceInHand& surface, float& phiMean, SurfaceResult& result,
                         Trap& trap) {
    result.KENMY = 0;
    return Iteration(surface, phiMean, result, trap).run();
}

} // namespace engine
