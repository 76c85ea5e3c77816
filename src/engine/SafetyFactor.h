#pragma once

// The safety factor of the trial slip surface in hand, for the sample in hand:
//
// - the fixed-point iteration of Bishop (circles, BVERF 1 and 2) and of Janbu (prisms, 3 and 4),
//   without and with earth-pressure forces between the slices (SafetyFactor.cpp);
// - the method of local mobilisation degrees (BVERF 5 and 6), which brings the slices into
//   equilibrium one after another (LocalMobilisation.cpp);
// - ERDDRUCKNEIGUNG, the inclination of the interslice forces that both use.
//
// Signs as in Forces.h: vertical forces positive downwards, horizontal forces positive towards
// smaller x, the base inclination a positive where the base rises with x, so a slope that rises
// to the right slides towards -x. Angles in radians, forces per metre of slope [kN/m]. Every
// stored intermediate is a Single, evaluated in double and rounded where it is stored.
//
// The steps run under the run's error box (Trap): a division by zero, the logarithm of a stress
// ratio that is not positive, an overflow show "VB-Fehler:" with OK (the next step) and Cancel
// (the run ends). Tension that is excluded (KENIN, KENIN1) and Cancel at the inclination warning
// end the run after their message: the functions then return Flow::EndRun.

#include "engine/Input.h"
#include "engine/RunLoop.h"
#include "engine/SliceTables.h"
#include "engine/Slices.h"

#include <QString>
#include <vector>

namespace engine {

class Trap;

// The working storage of the iteration of Bishop and Janbu, kept by the run so that a sample
// allocates nothing: per slice the terms of its base that stay the same through the passes of
// the sample (the base's inclination, tan phi, the cohesion along the base with the elements'
// forces, the driving moment), formed where the formulas first need them.
struct IterationBuffers {
    struct BaseTerms {
        bool mohr = false; // the friction angle follows the normal stress
        float phi = 0;     // the others' friction angle
        float TD = 0;      // shear resistance of the elements
        double tanPhi = 0, cosA = 0, sinA = 0, ND = 0;
        double frictionSin = 0; // sin a tan phi
        // c b / cos a + TD; times sin a; ND cos a; TD sin a + ND cos a
        double cohesion = 0, cohesionSin = 0, normalCos = 0, elements = 0;
        double cohesionFriction = 0, cosFriction = 0; // c b / tan phi; cos a / tan phi
        double driving = 0;                           // Bishop: M / R
        float A = 0; // V0 + EV_i - EV_(i-1) - (u + du) b, while EV stays (no earth pressure)
        bool AFormed = false, normalFormed = false, frictionFormed = false, drivingFormed = false;
    };
    std::vector<BaseTerms> bases;
};

// The trial surface and sample in hand as the safety factor sees them. It reads the geometry,
// the water pressures and the slice forces, and writes the results, the interslice forces
// (SliceForces::EH, EV, delta) and the friction angle of Mohr slices (SliceForces::phi); the
// local method also softens the strength of fully mobilised slices (SliceForces::c, phi, aM,
// cM), which the next sample's slice forces assign anew.
struct SurfaceInHand {
    const Input& input;
    const SliceGeometry& g;
    const SliceWater& water;
    SliceForces& forces;
    SliceResults& results;
    const SlipLine& line; // circles: the radius of the driving moments; the messages' XM, YM, R
    IterationBuffers* buffers = nullptr; // the run's; without them the iteration keeps its own
};

// The guard of the divisions, compared as a Single (the caps: SliceTables.h).
inline constexpr float tiny = 1e-7f;

// ERDDRUCKNEIGUNG: the inclination delta_j of the interslice forces at every boundary
// j = -1 ... n - 1 by the rule Z10:
//   1 the pressure line at the relative height FA: hL_j := ySB_j + FA (yPB(0, j) - ySB_j),
//     lambda_i := atan((hL_i - hL_(i-1)) / b), delta_j := (lambda_j + lambda_(j+1)) / 2 inside,
//     delta_(-1) := lambda_0, delta_(n-1) := lambda_(n-1);
//   2 (beta + phiMean) / 4 with the mean ground inclination beta over the slices;
//   3 the constant DES (degrees);
//   4 the chord from the start point of the slip surface to its end point;
//   any other value leaves delta as it is.
void ERDDRUCKNEIGUNG(const Input& input, const SliceGeometry& g, float phiMean,
                     Table<float>& delta);

// The largest |delta_j| over the boundaries, in degrees (divided by the conversion factor and
// rounded to a Single).
float largestInclinationDegrees(const Table<float>& delta);
// With the warning switched on (Z20), when that angle exceeds the smallest friction angle of the
// layers: the warning "Der max. Erddruckneigungswinkel ..." with OK and Cancel. False after Cancel.
bool inclinationAccepted(const Input& input, const Table<float>& delta);

// The messages. `number` is the slice index counted from 0 (the slice count n when eta became
// negative in a probabilistic run); XM, YM and R are those of the trial circle in hand.
QString tensionText(int number, const SlipLine& line);
QString sectionTensionText(int slice, const SlipLine& line);
QString inclinationWarningText(float largestDegrees, float smallestFriction);

// The friction angle of a Mohr slice at the normal stress sigma [kN/m^2]:
//   a + c lg(sigma / sigmaB) when sigma >= sigma0, else a + c lg(sigma0 / sigmaB),
// with lg computed as ln * 0.434294482. A ratio that is not positive raises error 5.
float mohrFrictionAngle(float sigma, float a, float c, float sigma0, float sigmaB);

// The iteration of Bishop (driving moments M_i / R, Input::bishop) and Janbu (driving forces along
// the bases) with eta := 1 at the start of every sample:
//   A_i := V0_i + EV_i - EV_(i-1) - (u_i + du_i) b
//   N_i := [A_i - (c_i b / cos a + TD_i) sin a / eta - ND_i cos a / eta]
//          / [cos a + sin a tan phi_i / eta] + ND_i / eta
//   TF_i := [A_i + c_i b / tan phi_i - (TD_i sin a + ND_i cos a) / eta]
//           / [cos a / tan phi_i + sin a / eta] + TD_i        (c_i b / cos a + TD_i for phi 0)
//   eta' := sum TF_i / sum D_i, held at etaCap,
// Mohr slices iterating their friction angle with the normal stress, and with earth-pressure
// forces (BVERF 2 and 4) the interslice forces recomputed slice by slice from the equilibrium
// along each base with the resistance TF_i / eta'. Ends when |eta' - eta| <= EPS or after NMAX
// passes. phiMean is the mean friction angle of the bases (Z10 MeanInclination), kept by the
// run.
Flow iterateSafetyFactor(SurfaceInHand& surface, float& phiMean, SurfaceResult& result, Trap& trap);

// The method of local mobilisation degrees: the slices in the direction RR (-1 from the last
// slice to the first, 1 from the first to the last), each balancing its resultant and the
// interslice force handed on by its predecessor with the resistance of its base, handing the
// rest on at the inclination delta; with softening (ENT on) fully mobilised slices take their
// residual strength and the sequence repeats while the count of such slices changes (at most
// n + 1 passes). Then eta := sum |TF_i| / (sum T_i + the end force), summed against RR.
Flow localMobilisation(SurfaceInHand& surface, float phiMean, SurfaceResult& result, Trap& trap);

// The local safety factor of a base: TF / T, held within +-999.999 and kept away from 0
// (T / |T| below 1e-7); for |T| <= 1e-7, 1 when TF = 0, else 999.999.
float localSafetyFactor(float TF, float T);

// The mobilisation degrees of the soil and of the construction elements at a base with the
// local safety factor eta, the resistance TF (of which TD is the elements' share), the
// mobilised shear T and the factor FMY. Their shares always give
// muB (TF - TD) + muZS TD = TF / eta: FMY only decides who carries the mobilised shear first
// (1 the soil, -1 the elements).
struct Mobilisation {
    float muB = 0;
    float muZS = 0;
};
Mobilisation mobilisationDegrees(float eta, float TF, float TD, float T, float FMY);

} // namespace engine
