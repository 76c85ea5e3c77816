#include "engine/SliceTables.h"

#include "engine/Numeric.h"

#include <limits>

namespace engine {

void SliceGeometry::size(int slices, int lastPolygon) {
    const int last = slices - 1;
    Yc.resize(0, last, 0, lastPolygon);
    Yb.resize(-1, last, 0, lastPolygon);
    yS.resize(0, last);
    ySB.resize(-1, last);
    for (Table<float>* t : {&alpha, &sinAlpha, &cosAlpha, &VG, &HG, &MW}) {
        t->resize(0, last);
    }
    Wc.resize(0, last, 0, 1);
    Wr.resize(0, last, 0, 1);
}

float SliceGeometry::centreX(int k) const {
    return single(double(XA) + (double(k) + 0.5) * double(b));
}

float SliceGeometry::boundaryX(int j) const {
    return single(double(XA) + (double(j) + 1.0) * double(b));
}

void SliceWater::size(int slices, bool sections, int lastPoint) {
    uBase.resize(0, slices - 1);
    u.resize(0, slices - 1);
    du.resize(0, slices - 1);
    W.resize(-1, slices - 1);
    const int lastSection = sections ? slices - 2 : -1;
    for (Table2<float>* t : {&yV, &uV, &duO, &duU}) {
        t->resize(0, lastSection, 0, lastPoint);
    }
}

void SliceForces::size(int slices) {
    const int last = slices - 1;
    layer.resize(0, last);
    KSCH.resize(0, last);
    for (Table<float>* t : {&c,   &phi, &cR, &phiR, &aM, &cM, &sigma0, &sigmaB, &arM, &crM, &B, &G,
                            &EQH, &EQV, &PV, &PH,   &ZV, &ZH, &TD,     &ND,     &V0,  &H0,  &M}) {
        t->resize(0, last);
    }
    for (Table<float>* t : {&EH, &EV, &delta}) {
        t->resize(-1, last);
    }
    share.resize(0, last, std::numeric_limits<double>::quiet_NaN());
}

void SliceResults::size(int slices) {
    const int last = slices - 1;
    for (Table<float>* t : {&N, &TF, &T, &eta, &muB, &muZS, &theta, &psi}) {
        t->resize(0, last);
    }
    NSI.resize(0, last);
}

} // namespace engine
