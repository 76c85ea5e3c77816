/*
 * Drives the centre searches of one run as a state machine. For each start row, beginSearch loads
 * the centre and the radius range. Then, for each centre, the run calls beginEvaluation, then
 * radius() for each trial circle until it gives nothing, then accept() with the centre's smallest
 * safety factor, then next(), whose answer says whether another centre, a new search or the end
 * follows. All three methods share the counters k_ (evaluations or steps), j_ (groups) and f_
 * (failures) and the base (x0_, y0_, eta0_, R0_). acceptBase() moves the base and clears the
 * failures.
 */
#include "engine/Optimisation.h"

#include "engine/Numeric.h"
#include "engine/Random.h"
#include "engine/TrialSurfaces.h"

#include <cmath>

namespace engine {

namespace {

// pi as the evolution method has always turned its directions with it.
constexpr double pi = 3.14159265358979;

} // namespace

// k_ starts at -1 for Gauss-Seidel and evolution, so the first beginEvaluation makes it 0 and
// firstEvaluation() holds. The gradient method never raises k_ there, so it starts at 0.
CentreSearch::CentreSearch(const Input& in, RandomGenerator& random)
    : method_(Method(in.OPT)), ANITG_(in.ANITG), ANSCH_(in.ANSCH),
      groups_(method_ == Method::Gradient ? in.ANITG + 1 : in.ANITG), DE_(in.DE), S_(in.S),
      RM_(in.RM), DERAD_(in.DERAD), random_(random) {
    // Gauss-Seidel and evolution count the evaluations of a group from -1 (each evaluation
    // first raises the count), the gradient its steps from 0.
    k_ = method_ == Method::Gradient ? 0 : -1;
}

// k_ is not reset here; it relies on the loop control in next() having set it back to -1 or 0 when
// the previous search ended.
void CentreSearch::beginSearch(const CentreRow& row) {
    j_ = 0;
    startHandled_ = false;
    eta0_ = etaNone;
    x_ = row.XM;
    y_ = row.YM;
    RK_ = row.RK;
    RG_ = row.RG;
    IT_ = row.IT;
}

void CentreSearch::beginEvaluation() {
    etaC_ = etaNone;
    if (method_ != Method::Gradient) {
        ++k_;
    }
}

bool CentreSearch::takesPart() const {
    return method_ != Method::Gradient || !startHandled_ || phase_ == Phase::Step;
}

// Example with R0 = 10 and DERAD = 0.5: i = 0 gives 10; if it improved, i = 1 gives 10.5 (up 1);
// if that fails, the climb turns to 9.5 (down 1); if 9.5 also fails, up 1 with down 1 ends the
// centre.
std::optional<float> CentreSearch::radius(int i, float lastEta, float etaCentre) {
    float R = 0;
    if (firstEvaluation()) {
        // The start centre sweeps the radius range of its row.
        R = sweepRadius(RK_, RG_, IT_, i);
    } else if (i == 0) {
        R = R0_;
        upward_ = true;
        up_ = 0;
        down_ = 0;
    } else {
        // The circle just evaluated improved when it became (or equals) the centre's best.
        const bool improved = lastEta > 0.0f && std::fabs(lastEta) <= etaCentre;
        if (improved) {
            R = single(double(R_) + (upward_ ? double(DERAD_) : -double(DERAD_)));
            ++(upward_ ? up_ : down_);
        } else if ((up_ >= 2 && down_ == 0) || (up_ == 1 && down_ >= 1)) {
            return std::nullopt; // the climb has found its best radius
        } else if (upward_) {
            R = single(double(R0_) - DERAD_);
            upward_ = false;
            ++down_;
        } else {
            R = single(double(R_) + DERAD_);
            upward_ = true;
            ++up_;
        }
    }
    // R_ keeps the last radius inside the range, so a later centre never climbs from a rejected
    // value.
    if (R > RG_ || R < RK_) {
        return std::nullopt;
    }
    R_ = R;
    return R;
}

void CentreSearch::acceptBase() {
    eta0_ = etaC_;
    x0_ = x_;
    y0_ = y_;
    R0_ = Rc_;
    f_ = 0;
}

Acceptance CentreSearch::accept(float etaCentre, float radiusCentre) {
    etaC_ = etaCentre;
    Rc_ = radiusCentre;
    Acceptance a;
    const int last = ANSCH_ - 1;
    switch (method_) {
    case Method::GaussSeidel:
        if (firstEvaluation()) {
            acceptBase();
            a.row = true;
        } else if (k_ <= last) {
            // Only a strictly smaller safety factor moves the base; a tie counts as a failure.
            if (eta0_ > etaC_) {
                acceptBase();
                a.row = true;
            } else {
                ++f_;
            }
        } else {
            a.row = true; // beyond the group: a row, but no acceptance
        }
        break;
    case Method::Gradient:
        if (j_ == 0) {
            acceptBase();
            phase_ = Phase::XProbe;
            a.row = true;
        } else if (k_ <= last) {
            switch (phase_) {
            case Phase::XProbe:
                // The difference is positive when the probe improved on the base, so the step in
                // gradientNext heads towards the smaller safety factor.
                gx_ = single(double(eta0_) - etaC_);
                phase_ = Phase::YProbe;
                break;
            case Phase::YProbe:
                gy_ = single(double(eta0_) - etaC_);
                phase_ = Phase::Step;
                break;
            case Phase::Step:
                // A failed step returns to probing around the unchanged base, so a new gradient is
                // measured before the next step.
                if (eta0_ > etaC_) {
                    acceptBase();
                    a.row = true;
                } else {
                    ++f_;
                    phase_ = Phase::XProbe;
                }
                break;
            }
        } else {
            a.row = true;
        }
        break;
    case Method::Evolution: {
        const auto becomeGenerationBest = [&] {
            xg_ = x_;
            yg_ = y_;
            etaG_ = etaC_;
            Rg_ = Rc_;
            a.generationBest = true;
        };
        if (firstEvaluation()) {
            acceptBase();
            becomeGenerationBest();
            a.row = true;
        } else if (k_ < last) {
            if (etaG_ > etaC_) {
                becomeGenerationBest();
            }
        } else if (k_ == last) {
            // The generation's last centre; eta_g is the best since the base last moved.
            if (etaG_ > etaC_) {
                becomeGenerationBest();
            }
            // The accepted centre is the generation's best, so its values are copied into the
            // centre in hand before acceptBase() makes them the base.
            if (eta0_ > etaG_) {
                if (j_ < ANITG_) {
                    ++j_;
                } else {
                    k_ = last;
                }
                x_ = xg_;
                y_ = yg_;
                Rc_ = Rg_;
                etaC_ = etaG_;
                acceptBase();
                a.generationAccepted = true;
                a.row = true;
            } else {
                // A generation without improvement ends the search.
                k_ = last;
                j_ = ANITG_;
            }
        }
        break;
    }
    case Method::None: // a run without optimisation has no search
        break;
    }
    return a;
}

AfterCentre CentreSearch::next(int& NRG, bool moreRows) {
    switch (method_) {
    case Method::GaussSeidel:
        gaussSeidelNext(NRG);
        break;
    case Method::Gradient:
        gradientNext(NRG);
        break;
    case Method::Evolution:
        evolutionNext(NRG);
        break;
    case Method::None:
        break;
    }

    // Loop control.
    const int last = ANSCH_ - 1;
    // A group (or one gradient) goes on while k_ is below ANSCH - 1. At its end k_ is reset, and
    // j_ decides between another group, the next search row or the end.
    if (k_ < last) {
        return AfterCentre::NextCentre;
    }
    if (method_ == Method::Gradient) {
        if (k_ == last) {
            return AfterCentre::NextCentre;
        }
        k_ = 0;
    } else {
        k_ = -1;
    }
    if (j_ < groups_) {
        return AfterCentre::NextCentre;
    }
    if (j_ == groups_ && moreRows) {
        return AfterCentre::NextSearch;
    }
    return AfterCentre::EndSearch;
}

void CentreSearch::gaussSeidelNext(int& NRG) {
    const int last = ANSCH_ - 1;
    const double d = DE_;
    const bool first = firstEvaluation();
    // The sweep restarts from the base at the start of the search and at each group's end.
    if (first || k_ == last) {
        if (k_ == last && j_ < ANITG_) {
            ++j_;
            if (axis_ == Axis::X && sideX_ < 0) {
                f_ = -1;
            }
        }
        // The sweep starts again from the base: the + side of the x axis.
        x_ = single(double(x0_) + d);
        y_ = y0_;
        axis_ = Axis::X;
        sideX_ = 1;
        plusX_ = 1;
        minusX_ = plusY_ = minusY_ = 0;
    } else if (eta0_ >= etaC_) {
        // The probe became the base (or tied with it): one more step the same way.
        if (axis_ == Axis::X) {
            x_ = single(double(x0_) + sideX_ * d);
            ++(sideX_ > 0 ? plusX_ : minusX_);
        } else {
            y_ = single(double(y0_) + sideY_ * d);
            ++(sideY_ > 0 ? plusY_ : minusY_);
        }
    } else if (axis_ == Axis::X) {
        // Example: +d fails (plus 1), then -d fails (minus 1), so the sweep moves to y. Or +d
        // succeeds, +2d fails (plus 2, minus 0), so -d is never tried.
        if ((plusX_ >= 2 && minusX_ == 0) || (plusX_ == 1 && minusX_ >= 1)) {
            // Both sides of x are done: on to the y axis.
            axis_ = Axis::Y;
            x_ = x0_;
            y_ = single(double(y0_) + d);
            sideY_ = 1;
            ++plusY_;
            sideX_ = 1;
            plusX_ = minusX_ = 0;
        } else if (sideX_ > 0) {
            sideX_ = -1;
            x_ = single(double(x0_) - d);
            ++minusX_;
        } else {
            sideX_ = 1;
            x_ = single(double(x0_) + d);
            ++plusX_;
        }
    } else if ((plusY_ >= 2 && minusY_ == 0) || (plusY_ == 1 && minusY_ >= 1)) {
        // Both sides of y are done: back to x, and the group ends.
        axis_ = Axis::X;
        x_ = single(double(x0_) + d);
        y_ = y0_;
        sideX_ = 1;
        ++plusX_;
        sideY_ = 1;
        plusY_ = minusY_ = 0;
        if (j_ < ANITG_) {
            ++j_;
            k_ = last;
        }
    } else if (sideY_ > 0) {
        sideY_ = -1;
        y_ = single(double(y0_) - d);
        ++minusY_;
    } else {
        sideY_ = 1;
        y_ = single(double(y0_) + d);
        ++plusY_;
    }

    // etaC_ equals eta0_ only when the centre just evaluated became the base, so the next accepted
    // centre gets a new number.
    if ((k_ <= last && etaC_ == eta0_) || (k_ == 0 && j_ == 0)) {
        ++NRG;
    }
    // Setting k_ to the last evaluation and j_ to its limit makes the loop control in next() end
    // the search.
    if (f_ >= 3) {
        k_ = last;
        j_ = ANITG_;
    }
}

void CentreSearch::gradientNext(int& NRG) {
    const double d = DE_;
    switch (phase_) {
    case Phase::XProbe:
        x_ = single(double(x0_) + d);
        y_ = y0_;
        k_ = 0;
        if (j_ < groups_) {
            ++j_;
        } else {
            k_ = ANSCH_;
        }
        break;
    case Phase::YProbe:
        x_ = x0_;
        y_ = single(double(y0_) + d);
        break;
    case Phase::Step:
        // Without a difference there is no direction: the y probe is evaluated again.
        if (gx_ != 0.0f || gy_ != 0.0f) {
            const double length = std::sqrt(double(gx_) * gx_ + double(gy_) * gy_);
            x_ = single(double(x0_) + double(S_) * gx_ / length);
            y_ = single(double(y0_) + double(S_) * gy_ / length);
            ++k_;
        }
        break;
    }
    if ((k_ <= ANSCH_ && etaC_ == eta0_ && phase_ == Phase::Step) || !startHandled_) {
        ++NRG;
    }
    // When the steps along a gradient are used up, the next group starts with a new x probe around
    // the base.
    if (k_ == ANSCH_) {
        x_ = single(double(x0_) + d);
        y_ = y0_;
        phase_ = Phase::XProbe;
        if (j_ < groups_) {
            ++j_;
        }
    }
    startHandled_ = true;
    if (f_ >= 2) {
        k_ = ANSCH_;
        j_ = groups_;
    }
}

void CentreSearch::evolutionNext(int& NRG) {
    const float u = random_.next();
    // The angle is rounded to a Single before cos and sin, so the centre lies at distance RM from
    // the base in the direction u times a full turn.
    const float alpha = single(2.0 * double(u) * pi);
    x_ = single(double(x0_) + double(RM_) * std::cos(double(alpha)));
    y_ = single(double(y0_) + double(RM_) * std::sin(double(alpha)));
    // The count is raised at the start, and at a generation's last centre when its result equals
    // the generation's best.
    if ((k_ == ANSCH_ - 1 && etaC_ == etaG_) || (k_ == 0 && j_ == 0)) {
        ++NRG;
    }
}

} // namespace engine
