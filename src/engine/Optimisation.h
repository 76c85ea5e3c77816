#pragma once

// The search for the critical circle centre (E2.OPT, Input::optimisation): instead of the stored
// centres, every row of E12 starts a search that moves the centre step by step towards a smaller
// safety factor.
//
//   OPT 1  Gauss-Seidel: probes at DE along x, then along y, around the best centre so far
//          (the base); a better probe becomes the base and the search goes on in that direction.
//   OPT 2  gradient: probes at DE in x and in y give the differences g_x, g_y of the safety
//          factor; the next centre lies S along (g_x, g_y) from the base, and so on while it
//          improves.
//   OPT 3  evolution: generations of ANSCH centres placed at random on the circle of radius RM
//          around the base; the best of a generation becomes the base when it improves on it.
//
// ANSCH bounds the evaluations of an iteration group (Gauss-Seidel, evolution) or the steps
// along one gradient; ANITG the number of groups (the gradient method allows ANITG + 1).
// Consecutive failures end a search early (three for Gauss-Seidel, two for the gradient).
//
// At each centre the trial circles follow the radius rule: the first centre of a search sweeps
// the radii RK ... RG of its row in IT steps; every later centre starts at the base's radius R0
// and climbs in steps of DERAD upwards, then downwards, while the safety factor improves, never
// beyond RG or below RK and at most IT + 1 circles.
//
// CentreSearch holds the state of the searches of one run and answers the run's questions at
// each centre; the run evaluates the centres (CalculationRun_Search.cpp). Equality and order of
// safety factors are compared as Singles.

#include "engine/Input.h"
#include "engine/RunLoop.h"
#include "engine/SliceTables.h"

#include <optional>

namespace engine {

class RandomGenerator;

// What the acceptance step decided for the centre just evaluated.
struct Acceptance {
    // The centre gets its row of A2 (under the current NRG).
    bool row = false;
    // Evolution: the centre is the best of its generation so far; the run keeps its A2 values.
    bool generationBest = false;
    // Evolution: the generation's best is accepted as the new base. The row is written with its
    // kept values at its centre (x(), y()) and its safety factor etaCentre().
    bool generationAccepted = false;
};

class CentreSearch {
public:
    using Method = schema::E2::OPT;

    // Start of the run: the method and its parameters from E2 (OPT, ANITG, ANSCH, DE, S, RM,
    // DERAD). The evolution method draws its directions from `random`.
    CentreSearch(const Input& input, RandomGenerator& random);

    // Start of a search from a row of E12; its corner code and fixed point play no part.
    void beginSearch(const CentreRow& row);
    // Before each evaluation of a centre.
    void beginEvaluation();

    // The centre to be evaluated next.
    float x() const { return x_; }
    float y() const { return y_; }
    // The first evaluation of the search: its start centre.
    bool firstEvaluation() const { return k_ == 0 && j_ == 0; }
    // Whether the trial circles of the centre in hand take part in the choice of the run's
    // critical surface: with the gradient method, after the start centre, only step centres do.
    bool takesPart() const;

    // The radius of trial circle i of the centre in hand, or nothing when the centre is done
    // (the radius would leave RK ... RG, or the climb has turned twice). `lastEta` is the
    // safety factor of circle i - 1, `etaCentre` the centre's smallest so far (including it).
    std::optional<float> radius(int i, float lastEta, float etaCentre);

    // The acceptance step after the evaluation of a centre, with its smallest safety factor
    // eta_c (etaNone when none was found) and the radius R_c of that circle.
    Acceptance accept(float etaCentre, float radiusCentre);
    // eta_c as the acceptance left it.
    float etaCentre() const { return etaC_; }

    // The next-centre step and the loop control: places the next centre, raises the centre
    // number NRG where the next accepted centre needs a new one, and answers what follows:
    // NextCentre (evaluate x(), y()), NextSearch (a new search from the next row; only when
    // `moreRows`, the start row being below the highest trial number) or EndSearch.
    AfterCentre next(int& NRG, bool moreRows);

    // The state, for tests and the README's examples.
    float baseEta() const { return eta0_; }
    float baseX() const { return x0_; }
    float baseY() const { return y0_; }
    float baseRadius() const { return R0_; }
    int failures() const { return f_; }

private:
    enum class Axis { X, Y };
    enum class Phase { XProbe, YProbe, Step };

    void acceptBase();
    void gaussSeidelNext(int& NRG);
    void gradientNext(int& NRG);
    void evolutionNext(int& NRG);

    Method method_;
    int ANITG_, ANSCH_;
    int groups_; // the limit of the group counter: ANITG, or ANITG + 1 for the gradient
    float DE_, S_, RM_, DERAD_;
    RandomGenerator& random_;

    // The start row's radius range.
    float RK_ = 0, RG_ = 0;
    std::int16_t IT_ = 0;

    int k_ = 0; // evaluations within the group, or steps along the gradient
    int j_ = 0; // groups
    int f_ = 0; // consecutive failures
    float x0_ = 0, y0_ = 0, eta0_ = etaNone, R0_ = 0; // the base
    float x_ = 0, y_ = 0;                             // the centre in hand
    float etaC_ = etaNone, Rc_ = 0;                   // its result

    // Gauss-Seidel: the axis in hand, the side on each axis (+1, -1), the probes made.
    Axis axis_ = Axis::X;
    int sideX_ = 1, sideY_ = 1;
    int plusX_ = 0, minusX_ = 0, plusY_ = 0, minusY_ = 0;

    // Gradient.
    Phase phase_ = Phase::XProbe;
    float gx_ = 0, gy_ = 0;
    bool startHandled_ = false;

    // Evolution: the best centre of the generation.
    float xg_ = 0, yg_ = 0, etaG_ = etaNone, Rg_ = 0;

    // The radius climb at the centre in hand.
    float R_ = 0;
    bool upward_ = true;
    int up_ = 0, down_ = 0;
};

} // namespace engine
