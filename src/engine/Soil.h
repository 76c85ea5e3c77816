#pragma once

// The design values of a layer (DesignSoil in Input.h): the values of the slice calculation,
// computed from the layer as read (angles in radians).
//
//   design value     deterministic run           probabilistic run
//   gamma above      GAOH * GAGA                 GAOH
//   gamma below      GAUH * GAGA                 GAUH
//   c1, c2           C1H / GACC, C2H / GACC      C1H, C2H
//   phi1, phi2       atan(tan PH1H / GAPHC) ...  atan(tan PH1H) ...
//   cr, phi r        CRH / GACRC, atan(tan PHRH / GAPHRC)
//   a, c (Mohr)      atan(tan ASH / GAAM), atan(tan CSH / GACM)
//   ar, cr (Mohr)    atan(tan ASRH / GAARM), atan(tan CSRH / GACRM)
//
// With the methods of local mobilisation (BVERF 5 and 6) and no softening (ENT 0) c1, phi1, a
// and the Mohr c are then replaced by their residual counterparts, in every run.

#include "engine/Input.h"

namespace engine {

class Trap;

// Every design value is first set to its probabilistic form; in a deterministic run each is
// then replaced by its factored form in a step of its own, so that a factor of 0 shows the
// error box for that value and, after OK, leaves it unfactored.
DesignSoil designValues(const Layer& layer, const PartialFactors& factors, bool deterministic,
                        bool residualInstead, Trap& trap);

} // namespace engine
