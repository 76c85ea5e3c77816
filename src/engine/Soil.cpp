#include "engine/Soil.h"

#include "engine/Numeric.h"
#include "engine/Trap.h"

#include <cmath>

namespace engine {

namespace {

float angle(float radians) {
    return single(std::atan(std::tan(double(radians))));
}
float factoredAngle(float radians, float factor) {
    return single(std::atan(divide(std::tan(double(radians)), factor)));
}
float factored(float value, float factor) {
    return single(divide(value, factor));
}

} // namespace

DesignSoil designValues(const Layer& layer, const PartialFactors& f, bool deterministic,
                        bool residualInstead, Trap& trap) {
    DesignSoil d;
    trap.step([&] {
        d.gammaAbove = layer.GAOH;
        d.gammaBelow = layer.GAUH;
        d.c1 = layer.C1H;
        d.c2 = layer.C2H;
        d.phi1 = angle(layer.PH1H);
        d.phi2 = angle(layer.PH2H);
        d.residualCohesion = layer.CRH;
        d.residualPhi = angle(layer.PHRH);
        d.mohrA = angle(layer.ASH);
        d.mohrC = angle(layer.CSH);
        d.mohrAr = angle(layer.ASRH);
        d.mohrCr = angle(layer.CSRH);
    });
    if (deterministic) {
        trap.step([&] { d.gammaAbove = single(double(layer.GAOH) * double(f.GAGA)); });
        trap.step([&] { d.gammaBelow = single(double(layer.GAUH) * double(f.GAGA)); });
        trap.step([&] { d.c1 = factored(layer.C1H, f.GACC); });
        trap.step([&] { d.c2 = factored(layer.C2H, f.GACC); });
        trap.step([&] { d.phi1 = factoredAngle(layer.PH1H, f.GAPHC); });
        trap.step([&] { d.phi2 = factoredAngle(layer.PH2H, f.GAPHC); });
        trap.step([&] { d.residualCohesion = factored(layer.CRH, f.GACRC); });
        trap.step([&] { d.residualPhi = factoredAngle(layer.PHRH, f.GAPHRC); });
        trap.step([&] { d.mohrA = factoredAngle(layer.ASH, f.GAAM); });
        trap.step([&] { d.mohrC = factoredAngle(layer.CSH, f.GACM); });
        trap.step([&] { d.mohrAr = factoredAngle(layer.ASRH, f.GAARM); });
        trap.step([&] { d.mohrCr = factoredAngle(layer.CSRH, f.GACRM); });
    }
    if (residualInstead) {
        trap.step([&] {
            d.c1 = d.residualCohesion;
            d.phi1 = d.residualPhi;
            d.mohrA = d.mohrAr;
            d.mohrC = d.mohrCr;
        });
    }
    return d;
}

} // namespace engine
