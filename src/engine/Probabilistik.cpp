#include "engine/Probabilistik.h"

#include "engine/Evaluation.h"
#include "engine/Numeric.h"
#include "engine/Random.h"
#include "engine/SafetyFactor.h"
#include "engine/Sampling.h"
#include "platform/ui/PromptService.h"
#include "platform/vb/Error.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

using schema::P2::KZPZ;

void SampleStatistics::reset(int classes, std::size_t variables) {
    const std::size_t k = std::size_t(std::max(classes, 0));
    samples = NVU = NF = 0;
    sumR = sumR2 = sumS = sumS2 = sumZ = sumZ2 = sumM = sumM2 = 0;
    constexpr float none = std::numeric_limits<float>::max();
    minR = minS = minZ = minM = none;
    for (std::vector<std::int64_t>* counts : {&countR, &countS, &countZ, &countM}) {
        counts->assign(k, 0);
    }
    GFR.assign(k, -1.0f);
    GFS.assign(k, -1.0f);
    dmin = distanceNone;
    designPoint.assign(variables, {});
}

double SampleStatistics::meanUtilisation() const {
    return valid() > 0 ? sumM / double(valid()) : 0.0;
}

int classOf(float value, float lower, float width, int classes) {
    const auto bound = [&](int k) { return float(double(lower) + double(k + 1) * width); };
    const int last = classes - 1;
    int k = 0;
    if (width > 0.0f) {
        // A first guess; the bounds as Singles decide.
        const double guess = std::ceil((double(value) - lower) / width) - 1.0;
        k = int(std::clamp(guess, 0.0, double(std::max(last, 0))));
    }
    while (k > 0 && value <= bound(k - 1)) {
        --k;
    }
    while (k < last && value > bound(k)) {
        ++k;
    }
    return k;
}

void accountSample(SampleStatistics& s, const Input& in, const RandomVariables& variables,
                   bool valid, float R, float S, float eta) {
    ++s.samples;
    if (!valid) {
        ++s.NVU;
        return;
    }
    const float Z = single(double(R) - S);
    const float M = utilisation(eta, R, S);
    const int classes = int(s.countS.size());
    int classS = -1;
    if (classes > 0) {
        classS = classOf(S, in.MINS, in.classWidthS, classes);
        ++s.countS[std::size_t(classS)];
        ++s.countR[std::size_t(classOf(R, in.MINR, in.classWidthR, classes))];
        ++s.countZ[std::size_t(classOf(Z, in.MINZ, in.classWidthZ, classes))];
        ++s.countM[std::size_t(classOf(M, in.MINM, in.classWidthM, classes))];
    }
    if (Z <= 0.0f) {
        // Every failing sample counts, also one whose S lies above the range (its limit-state
        // point belongs to the last class).
        ++s.NF;
        if (classS >= 0 && R > s.GFR[std::size_t(classS)]) {
            s.GFR[std::size_t(classS)] = R;
            s.GFS[std::size_t(classS)] = S;
        }
        double sum = 0;
        for (const RandomVariable& v : variables) {
            const double u = standardisedValue(v);
            sum += u * u;
        }
        const float d = single(std::sqrt(sum));
        if (d < s.dmin) {
            s.dmin = d;
            for (std::size_t j = 0; j < variables.size() && j < s.designPoint.size(); ++j) {
                const RandomVariable& v = variables[j];
                // At the mean point itself there is no direction.
                s.designPoint[j] = {d > 0.0f ? single(-standardisedValue(v) / d) : 0.0f, v.x, v.p};
            }
        }
    }
    s.sumR += R;
    s.sumR2 += double(R) * R;
    s.sumS += S;
    s.sumS2 += double(S) * S;
    s.sumZ += Z;
    s.sumZ2 += double(Z) * Z;
    s.sumM += M;
    s.sumM2 += double(M) * M;
    s.minR = std::min(s.minR, R);
    s.minS = std::min(s.minS, S);
    s.minZ = std::min(s.minZ, Z);
    s.minM = std::min(s.minM, M);
}

QString inconsistencyText(Quantity quantity) {
    switch (quantity) {
    case Quantity::Z:
        return QStringLiteral("Physikalische Inkonsistenz: Standardabweichung von Z ");
    case Quantity::M:
        return QStringLiteral("Physikalische Inkonsistenz: Standardabweichung von M ");
    case Quantity::R:
        return QStringLiteral("Physikalische Inkonsistenz: Standardabweichung von R");
    case Quantity::S:
        return QStringLiteral("Physikalische Inkonsistenz: Standardabweichung von S ");
    }
    return {};
}

namespace {

// The normal distribution function of an argument formed in double; arguments beyond the
// Single range (a fit of almost no scatter) are the limits 0 and 1.
float F(double x) {
    return NORMVERT(float(std::clamp(x, -1e7, 1e7)));
}

// Mean and standard deviation from the sums over n valid samples; false after Cancel at the
// inconsistency question. The variance term sum x^2 - n mean^2 is formed in double precision
// with the mean unrounded. Samples that are all equal (a quantity that the random variables do
// not change) leave only the rounding of the sums, far below 1e-9 of sum x^2 on either side:
// that is no scatter. Only a single sample (or a term truly below 0) asks the question.
bool moments(Quantity quantity, double sum, double sumSquares, std::int64_t n, float& mean,
             float& deviation) {
    mean = single(sum / double(n));
    double term = sumSquares - sum / double(n) * sum;
    if (std::fabs(term) <= 1e-9 * sumSquares) {
        term = 0.0;
    }
    if (term >= 0.0 && n >= 2) {
        deviation = single(std::sqrt(term / double(n - 1)));
        return true;
    }
    const int answer =
        ui::prompts().MsgBox(inconsistencyText(quantity), ui::vbOKCancel | ui::vbInformation,
                             QStringLiteral("Probabilistik"));
    if (answer != ui::vbOK) {
        return false;
    }
    deviation = 1.0f;
    return true;
}

// The shifted log-normal fit: the quantity minus x0 log-normal with lambda and zeta. False,
// and both 0, when the samples do not spread above their minimum.
bool logNormal(float mean, float deviation, float x0, float& zeta, float& lambda) {
    const double spread = double(mean) - x0;
    if (!(spread > 0.0)) {
        return false;
    }
    const double ratio = deviation / spread;
    const float zeta2 = single(std::log(ratio * ratio + 1.0));
    lambda = single(std::log(spread) - double(zeta2) / 2.0);
    zeta = single(std::sqrt(double(zeta2)));
    return zeta > 0.0f;
}

// The log-normal fit of a standardised quantity whose smallest value is `standardMin`.
void standardLogNormal(float standardMin, float& zeta, float& lambda) {
    if (standardMin == 0.0f) {
        return; // no spread below the mean
    }
    const double inverse = 1.0 / double(standardMin);
    const float zeta2 = single(std::log(inverse * inverse + 1.0));
    lambda = single(std::log(std::fabs(double(standardMin))) - double(zeta2) / 2.0);
    zeta = single(std::sqrt(double(zeta2)));
}

float standardised(float value, float mean, float deviation) {
    return single((double(value) - mean) / deviation);
}

// The density of a class: count / n / width (0 for a class of no width).
float density(std::int64_t count, std::int64_t n, float width) {
    return width > 0.0f ? single(double(count) / double(n) / width) : 0.0f;
}

float midpoint(float lower, int i, float width) {
    return single(double(lower) + (i + 0.5) * width);
}

} // namespace

std::optional<ProbabilisticResults> evaluateSamples(const SampleStatistics& s, const Input& in,
                                                    const RandomVariables& variables) {
    ProbabilisticResults out;
    Statistics& p = out.statistics;
    p.BEP = distanceNone; // until a limit-state point is found
    out.MAXS = in.MAXS;
    const std::int64_t n = s.valid();
    if (n > std::numeric_limits<std::int32_t>::max() ||
        s.NVU > std::numeric_limits<std::int32_t>::max()) {
        vb::raise(vb::Overflow);
    }
    p.NV = std::int32_t(n);
    p.NVU = std::int32_t(s.NVU);

    const int classes = int(s.countS.size());
    out.classes.resize(std::size_t(classes));
    for (int i = 0; i < classes; ++i) {
        ClassRow& c = out.classes[std::size_t(i)];
        c.SX = midpoint(in.MINS, i, in.classWidthS);
        c.RX = midpoint(in.MINR, i, in.classWidthR);
        c.ZX = midpoint(in.MINZ, i, in.classWidthZ);
        c.MX = midpoint(in.MINM, i, in.classWidthM);
        c.GFR = s.GFR[std::size_t(i)];
        c.GFS = s.GFS[std::size_t(i)];
    }

    if (n >= 1) {
        if (!moments(Quantity::Z, s.sumZ, s.sumZ2, n, p.ZQ, p.STZ) ||
            !moments(Quantity::M, s.sumM, s.sumM2, n, p.MQ, p.STM) ||
            !moments(Quantity::R, s.sumR, s.sumR2, n, p.RQ, p.STR) ||
            !moments(Quantity::S, s.sumS, s.sumS2, n, p.SQ, p.STS)) {
            return std::nullopt;
        }

        // Normal fits. Without scatter Z and M are certain: no failure unless the mean fails.
        constexpr double certain = 1e7;
        if (in.KZPZ == code(KZPZ::Normal)) {
            const double beta =
                p.STZ < tiny ? (p.ZQ >= 0.0f ? certain : -certain) : double(p.ZQ) / p.STZ;
            p.PFZ = F(-beta);
        }
        if (in.KZPM == code(KZPZ::Normal)) {
            const double b =
                p.STM < tiny ? (p.MQ <= 1.0f ? certain : -certain) : (1.0 - double(p.MQ)) / p.STM;
            p.PFM = single(1.0 - double(F(b)));
        }

        // Symmetric triangles of the same standard deviation: half-width sqrt(6) sigma.
        const double w = std::sqrt(6.0);
        const auto triangle = [&](float mean, float deviation, float& low, float& high) {
            low = single(double(mean) - double(deviation) * w);
            high = single(double(mean) + double(deviation) * w);
        };
        if (in.KZPZ == code(KZPZ::Triangular)) {
            triangle(p.ZQ, p.STZ, p.ZMIN, p.ZMAX);
            const double a = p.ZMIN, b = p.ZMAX;
            if (p.ZMIN >= 0.0f) {
                p.PFZ = 0.0f;
            } else if (p.ZMAX <= 0.0f) {
                p.PFZ = 1.0f;
            } else if (p.ZQ >= 0.0f) {
                p.PFZ = single(2.0 * std::pow(a / (a - b), 2));
            } else {
                p.PFZ = single(1.0 - 2.0 * std::pow(b / (b - a), 2));
            }
        }
        if (in.KZPM == code(KZPZ::Triangular)) {
            triangle(p.MQ, p.STM, p.MMIN, p.MMAX);
            const double a = p.MMIN, b = p.MMAX;
            if (p.MMIN >= 1.0f) {
                p.PFM = 1.0f;
            } else if (p.MMAX <= 1.0f) {
                p.PFM = 0.0f;
            } else if (p.MQ >= 1.0f) {
                p.PFM = single(1.0 - 2.0 * std::pow((1.0 - a) / (b - a), 2));
            } else {
                p.PFM = single(2.0 * std::pow((b - 1.0) / (b - a), 2));
            }
        }
        if (in.KZPR == code(KZPZ::Triangular)) {
            triangle(p.RQ, p.STR, p.RMIN, p.RMAX);
        }
        if (in.KZPS == code(KZPZ::Triangular)) {
            triangle(p.SQ, p.STS, p.SMIN, p.SMAX);
        }

        // Shifted log-normal fits from the smallest sample. A fit without spread stands for
        // the certain value, its mean.
        if (in.KZPR == code(KZPZ::LogNormal)) {
            p.RMIN = s.minR;
            logNormal(p.RQ, p.STR, p.RMIN, p.ZETAR, p.LAMBDAR);
        }
        if (in.KZPS == code(KZPZ::LogNormal)) {
            p.SMIN = s.minS;
            logNormal(p.SQ, p.STS, p.SMIN, p.ZETAS, p.LAMBDAS);
        }
        if (in.KZPZ == code(KZPZ::LogNormal)) {
            p.ZMIN = s.minZ;
            const bool fitted = logNormal(p.ZQ, p.STZ, p.ZMIN, p.ZETAZ, p.LAMBDAZ);
            if (p.ZMIN >= 0.0f) {
                p.PFZ = 0.0f;
            } else if (fitted) {
                p.PFZ = F((std::log(-double(p.ZMIN)) - p.LAMBDAZ) / p.ZETAZ);
            } else {
                p.PFZ = p.ZQ < 0.0f ? 1.0f : 0.0f;
            }
        }
        if (in.KZPM == code(KZPZ::LogNormal)) {
            p.MMIN = s.minM;
            const bool fitted = logNormal(p.MQ, p.STM, p.MMIN, p.ZETAM, p.LAMBDAM);
            if (p.MMIN >= 1.0f) {
                p.PFM = 1.0f;
            } else if (fitted) {
                p.PFM =
                    single(1.0 - double(F((std::log(1.0 - double(p.MMIN)) - p.LAMBDAM) / p.ZETAM)));
            } else {
                p.PFM = p.MQ > 1.0f ? 1.0f : 0.0f;
            }
        }

        // The smallest R and S standardised, and their log-normal fits.
        p.NSMIN = p.STS == 0.0f ? p.SMIN : standardised(p.SMIN, p.SQ, p.STS);
        p.NRMIN = p.STR == 0.0f ? p.RMIN : standardised(p.RMIN, p.RQ, p.STR);
        if (in.KZPR == code(KZPZ::LogNormal)) {
            standardLogNormal(p.NRMIN, p.NZETAR, p.NLAMBDAR);
        }
        if (in.KZPS == code(KZPZ::LogNormal)) {
            standardLogNormal(p.NSMIN, p.NZETAS, p.NLAMBDAS);
        }

        // Classes, standardised classes and limit-state points.
        for (int i = 0; i < classes; ++i) {
            ClassRow& c = out.classes[std::size_t(i)];
            const std::size_t k = std::size_t(i);
            c.HS = density(s.countS[k], n, in.classWidthS);
            c.HR = density(s.countR[k], n, in.classWidthR);
            c.HZ = density(s.countZ[k], n, in.classWidthZ);
            c.HM = density(s.countM[k], n, in.classWidthM);
            if (p.STS != 0.0f) {
                c.NSX = standardised(c.SX, p.SQ, p.STS);
                c.NHS = single(double(c.HS) * p.STS);
            }
            if (p.STR != 0.0f) {
                c.NRX = standardised(c.RX, p.RQ, p.STR);
                c.NHR = single(double(c.HR) * p.STR);
            }
            if (c.GFR >= 0.0f && p.STR != 0.0f) {
                c.NGFR = standardised(c.GFR, p.RQ, p.STR);
            }
            if (c.GFS >= 0.0f) {
                if (p.STS != 0.0f) {
                    c.NGFS = standardised(c.GFS, p.SQ, p.STS);
                }
                const float d =
                    single(std::sqrt(double(c.NGFR) * c.NGFR + double(c.NGFS) * c.NGFS));
                if (d < p.BEP) {
                    p.BEP = d;
                }
            }
        }
        if (!(p.STR <= 0.0f && p.STS <= 0.0f)) {
            p.BEN = single((double(p.RQ) - p.SQ) /
                           std::sqrt(double(p.STS) * p.STS + double(p.STR) * p.STR));
            p.PFN = F(-double(p.BEN));
        }
        p.PF = single(double(s.NF) / double(n));
        p.PFX = F(-double(s.dmin));
        p.PFP = F(-double(p.BEP));
    }

    for (std::size_t j = 0; j < variables.size(); ++j) {
        const RandomVariable& v = variables[j];
        const SampleStatistics::DesignValue design =
            j < s.designPoint.size() ? s.designPoint[j] : SampleStatistics::DesignValue{};
        const bool angle = isAngleVariable(v.number);
        VariableRow row;
        row.IX = v.number;
        row.XQ = angle ? radiansToDegrees(v.mean) : v.mean;
        row.PXX = angle ? radiansToDegrees(design.x) : design.x;
        row.VX = v.V;
        row.ALXX = design.alpha;
        row.ZUXX = design.p;
        out.variables.push_back(row);
    }
    return out;
}

} // namespace engine
