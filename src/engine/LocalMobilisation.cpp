// The method of local mobilisation degrees: every slice in turn balances the forces acting on it
// and the interslice force that its predecessor hands on with the resistance of its base; what
// the base cannot carry goes on to the next slice at the inclination delta.
#include "engine/Numeric.h"
#include "engine/SafetyFactor.h"
#include "engine/Trap.h"
#include "platform/ui/PromptService.h"

#include <cmath>
#include <numbers>

namespace engine {

using schema::E3::KSCH;

float localSafetyFactor(float TF, float T) {
    if (std::fabs(T) > tiny) {
        double eta = double(TF) / double(T);
        if (std::fabs(eta) > double(etaCap)) {
            eta = eta > 0 ? etaCap : -etaCap;
        }
        float local = single(eta);
        if (std::fabs(local) < tiny) {
            local = T > 0 ? 1.0f : -1.0f; // T / |T|
        }
        return local;
    }
    return TF == 0.0f ? 1.0f : etaCap;
}

Mobilisation mobilisationDegrees(float eta, float TF, float TD, float T, float FMY) {
    const double mu = divide(1.0, eta);
    const double sign = eta > 0 ? 1.0 : -1.0;
    const double f = FMY;
    const double TS = double(TF) - TD; // the soil's share of the resistance
    double muB = 0;
    double muZS = 0;
    if (TD == 0.0f) {
        muB = mu;
        muZS = 0;
    } else if (eta == 1.0f) {
        muB = 1;
        muZS = 1;
    } else if (FMY == 0.0f) {
        muB = mu;
        muZS = mu;
    } else if (FMY > 0.0f && T >= TS) {
        // The soil is fully used first; the elements carry the rest.
        muB = sign * f * (1.0 - mu) + mu;
        muZS = mu - divide(sign * f * (1.0 - mu) * TS, TD);
    } else if (FMY > 0.0f) {
        muB = (divide(sign * f * TD, TS) + 1.0) * mu;
        muZS = (1.0 - sign * f) * mu;
    } else if (T >= TD) {
        // FMY < 0: the elements are fully used first.
        muZS = mu - sign * f * (1.0 - mu);
        muB = divide(sign * f * (1.0 - mu) * TD, TS) + mu;
    } else {
        muZS = (1.0 - divide(sign * f * TS, TD)) * mu;
        muB = (sign * f + 1.0) * mu;
    }
    return {single(muB), single(muZS)};
}

namespace {

// pi as the Single the angles are held in: a vertical resultant (theta = pi / 2) on a level
// base then meets its normal exactly (psi = 0) and mobilises no shear at all.
constexpr double singlePi = float(std::numbers::pi);

// What ends a slice early.
enum class Ending {
    None,
    Tension,        // N <= 0 with tension excluded (KENIN)
    SectionTension, // a tensile interslice force with tension in the sections excluded (KENIN1)
};

class LocalMethod {
public:
    LocalMethod(SurfaceInHand& s, SurfaceResult& result, Trap& trap)
        : in_(s.input), g_(s.g), w_(s.water), f_(s.forces), r_(s.results), line_(s.line),
          result_(result), trap_(trap), n_(s.g.n),
          RR_(s.input.RR == code(schema::E2::RR::AgainstX) ? -1 : 1) {}

    Flow run();

private:
    // The slice i of the pass: its resultant, normal force, equilibrium, interslice force on
    // the outgoing boundary, local safety factor, mobilisation degrees and softening.
    Ending slice(int i, bool start, int& softened);
    // The equilibrium of the base with the friction angle phi: N, and whether the
    // base is fully mobilised with the force E handed on.
    void equilibrium(int i, float phi);
    void sum();
    Flow end(Ending ending, int i);

    const Input& in_;
    const SliceGeometry& g_;
    const SliceWater& w_;
    SliceForces& f_;
    SliceResults& r_;
    const SlipLine& line_;
    SurfaceResult& result_;
    Trap& trap_;
    const int n_;
    const int RR_; // -1 against the x direction, 1 along it

    // Scratch values of the slice in hand.
    float Q_ = 0;
    float CK_ = 0;
    float E_ = 0;
    float s_ = 1;
    int outgoing_ = 0;
    bool full_ = false; // the base is overloaded and carries its full resistance
};

void LocalMethod::equilibrium(int i, float phi) {
    const double psi = r_.psi(i);
    const double sPsi = double(s_) * psi;
    const double deltaOut = f_.delta(outgoing_);
    full_ = false;
    if (float(sPsi) > phi) {
        const double over = std::sin(sPsi - phi);
        const float RC = single(divide(double(CK_) * std::cos(double(phi)), over));
        if (RC <= Q_) {
            full_ = true;
            const double along = std::cos(double(s_) * deltaOut + phi - double(s_) * g_.alpha(i));
            E_ = single(divide((double(Q_) - RC) * over, along));
            r_.N(i) = single(divide((double(E_) * std::sin(double(r_.theta(i)) - deltaOut) +
                                     double(CK_) * std::cos(psi)) *
                                        std::cos(double(phi)),
                                    over));
            return;
        }
    }
    r_.N(i) = single(double(Q_) * std::cos(psi));
}

Ending LocalMethod::slice(int i, bool start, int& softened) {
    const int incoming = RR_ == -1 ? i : i - 1;
    outgoing_ = RR_ == -1 ? i - 1 : i;
    const double b = g_.b;
    const double alpha = g_.alpha(i);
    const double cosA = g_.cosAlpha(i);
    const double sinA = g_.sinAlpha(i);

    // The resultant of the slice with the pore pressure on its base and the water on its sides.
    const double pore = (double(w_.u(i)) + w_.du(i)) * b;
    float V = single(double(f_.V0(i)) - pore);
    float H = single(double(f_.H0(i)) + pore * std::tan(alpha) + w_.W(i) - w_.W(i - 1));
    if (f_.EH(incoming) > 0.0f) {
        // An interslice force handed on; a tensile or vanishing one is not taken over.
        V = single(double(V) - RR_ * double(f_.EV(incoming)));
        H = single(double(H) - RR_ * double(f_.EH(incoming)));
    }
    Q_ = single(std::sqrt(double(H) * H + double(V) * V));
    double theta;
    if (H == 0.0f) {
        theta = V >= 0.0f ? singlePi / 2 : -singlePi / 2;
    } else if (H > 0.0f) {
        theta = std::atan(double(V) / H);
    } else {
        theta = (V >= 0.0f ? singlePi : -singlePi) + std::atan(double(V) / H);
    }
    r_.theta(i) = single(theta);
    CK_ = single(divide(double(f_.c(i)) * b, cosA) + f_.TD(i));
    r_.N(i) = single(double(V) * cosA - double(H) * sinA);

    if (r_.N(i) > 0.0f) {
        r_.psi(i) = single(alpha + singlePi / 2 - r_.theta(i));
    } else {
        // The resultant pulls the slice off its base.
        if (in_.tensionExcluded()) {
            return Ending::Tension;
        }
        result_.valid = false;
        const double deltaLeft = f_.delta(i - 1);
        if (f_.delta(i - 1) >= g_.alpha(i)) {
            r_.psi(i) = single(singlePi / 2 - alpha + r_.theta(i));
        } else {
            r_.psi(i) = single(alpha + singlePi / 2 - r_.theta(i));
        }
        E_ = single(double(Q_) * std::sin(double(r_.psi(i))) * std::cos(alpha - deltaLeft));
        // E^2 + Q^2 - 2 Q E sin(...) >= (Q - E)^2 >= 0; only rounding can make it negative.
        const double square = double(E_) * E_ + double(Q_) * Q_ -
                              2.0 * Q_ * E_ * std::sin(double(r_.psi(i)) + alpha - deltaLeft);
        const double root = std::sqrt(square > 0.0 ? square : 0.0);
        r_.N(i) = single(f_.delta(i - 1) >= g_.alpha(i) ? -root : root);
        f_.EH(i - 1) = single(double(E_) * std::cos(deltaLeft));
        f_.EV(i - 1) = single(double(E_) * std::sin(deltaLeft));
    }
    // The sign of psi; at psi = 0 it does not matter but for the side of the overload, and a
    // base without inclination to its resultant is not overloaded by a positive angle.
    s_ = r_.psi(i) < 0.0f ? -1.0f : 1.0f;

    if (f_.KSCH(i) == code(KSCH::Mohr)) {
        // The friction angle of the normal stress; the first slice of the pass starts from GAW,
        // every other slice from its own normal force.
        std::int16_t count = 0;
        if (start) {
            r_.N(i) = in_.GAW;
        }
        float reference = r_.N(i);
        while (true) {
            const float sigma = single(divide(double(r_.N(i)) * cosA, b));
            f_.phi(i) = mohrFrictionAngle(sigma, f_.aM(i), f_.cM(i), f_.sigma0(i), f_.sigmaB(i));
            equilibrium(i, f_.phi(i));
            const float change = single(std::fabs(double(r_.N(i)) - reference));
            if (single(double(reference) / 100.0) > change || count >= in_.NMAXSI) {
                break;
            }
            ++count;
            reference = r_.N(i);
        }
        r_.NSI(i) = count;
    } else {
        equilibrium(i, f_.phi(i));
        r_.NSI(i) = 0;
    }

    // The interslice force handed on and the forces of the base.
    const double phi = f_.phi(i);
    const double deltaOut = f_.delta(outgoing_);
    r_.TF(i) = single(double(r_.N(i)) * std::tan(phi) + CK_);
    if (full_) {
        f_.EV(outgoing_) = single(-RR_ * double(s_) * E_ * std::sin(deltaOut));
        f_.EH(outgoing_) = single(-RR_ * double(s_) * E_ * std::cos(deltaOut));
        if (f_.EH(outgoing_) < 0.0f && in_.KENIN1 == code(Switch::On)) {
            return Ending::SectionTension;
        }
        r_.T(i) = single(double(s_) * r_.TF(i));
    } else {
        f_.EV(outgoing_) = 0;
        f_.EH(outgoing_) = 0;
        r_.T(i) = single(double(Q_) * std::sin(double(r_.psi(i))));
    }
    if (!(r_.N(i) > 0.0f) && in_.tensionExcluded()) {
        return Ending::Tension;
    }

    r_.eta(i) = localSafetyFactor(r_.TF(i), r_.T(i));
    const Mobilisation m = mobilisationDegrees(r_.eta(i), r_.TF(i), f_.TD(i), r_.T(i), in_.FMY);
    r_.muB(i) = m.muB;
    r_.muZS(i) = m.muZS;

    if (std::fabs(r_.eta(i)) == 1.0f && in_.ENT == code(Switch::On)) {
        // Softening: a fully mobilised base drops to the residual strength of its soil for the
        // rest of this trial surface.
        ++softened;
        if (r_.TF(i) > 0.0f) {
            if (f_.KSCH(i) == code(KSCH::Mohr)) {
                f_.aM(i) = f_.arM(i);
                f_.cM(i) = f_.crM(i);
            } else {
                f_.phi(i) = f_.phiR(i);
                f_.c(i) = f_.cR(i);
            }
        }
    }
    return Ending::None;
}

void LocalMethod::sum() {
    float R = 0;
    float S = 0;
    const int first = RR_ == -1 ? 0 : n_ - 1;
    for (int step = 0; step < n_; ++step) {
        const int i = RR_ == -1 ? step : n_ - 1 - step;
        if (in_.KENTF == code(Switch::On) && i != first &&
            ((RR_ == -1 && r_.eta(0) == 1.0f && r_.eta(i) > 1.0f) ||
             (RR_ == 1 && r_.eta(n_ - 1) == -1.0f && r_.eta(i) < -1.0f))) {
            // The critical partial slip surface ends before the first slice that is not fully
            // mobilised.
            result_.KENMY = 1;
            break;
        }
        S = single(double(S) + r_.T(i));
        R = single(double(R) + std::fabs(r_.TF(i)));
    }
    // The force that the last slice of the pass could not carry, resolved along its base.
    const int end = RR_ == -1 ? -1 : n_ - 1;
    const int last = RR_ == -1 ? 0 : n_ - 1;
    if (f_.EH(end) != 0.0f) {
        const double force =
            std::sqrt(double(f_.EV(end)) * f_.EV(end) + double(f_.EH(end)) * f_.EH(end));
        S = single(double(S) + force * std::cos(double(f_.delta(end)) - g_.alpha(last)));
    }
    result_.R = R;
    result_.S = S;

    float eta;
    if (std::fabs(S) > tiny) {
        const double quotient = double(R) / double(S);
        eta = std::fabs(quotient) >= double(etaNone) ? (quotient > 0 ? etaCap : -etaCap)
                                                     : single(quotient);
    } else if (S == 0.0f) {
        eta = etaCap;
    } else {
        eta = S > 0 ? etaCap : -etaCap;
    }
    if (std::fabs(eta) >= etaNone) {
        eta = eta > 0 ? etaCap : -etaCap;
    }
    result_.eta = eta;
}

Flow LocalMethod::end(Ending ending, int i) {
    ui::prompts().MsgBox(ending == Ending::Tension ? tensionText(i, line_)
                                                   : sectionTensionText(i, line_),
                         ui::vbOKOnly);
    return Flow::EndRun;
}

Flow LocalMethod::run() {
    int previous = 0;
    result_.NI = 0;
    result_.KENMY = 0;
    // The softening repeats the passes while the count of softened slices changes; a count
    // that keeps changing stops after n + 1 passes.
    for (int pass = 1;; ++pass) {
        int softened = 0;
        for (int step = 0; step < n_; ++step) {
            const int i = RR_ == -1 ? n_ - 1 - step : step;
            Ending ending = Ending::None;
            trap_.step([&] { ending = slice(i, step == 0, softened); });
            if (trap_.left()) {
                return Flow::Next;
            }
            if (ending != Ending::None) {
                return end(ending, i);
            }
        }
        if (softened == previous || pass > n_) {
            break;
        }
        ++result_.NI;
        previous = softened;
    }
    trap_.step([&] { sum(); });
    return Flow::Next;
}

} // namespace

Flow localMobilisation(SurfaceInHand& surface, float phiMean, SurfaceResult& result, Trap& trap) {
    trap.step([&] { ERDDRUCKNEIGUNG(surface.input, surface.g, phiMean, surface.forces.delta); });
    if (trap.left()) {
        return Flow::Next;
    }
    if (!inclinationAccepted(surface.input, surface.forces.delta)) {
        return Flow::EndRun;
    }
    return LocalMethod(surface, result, trap).run();
}

} // namespace engine
