#pragma once

// What the program would say about a data set before it calculates it, worked out here from
// the rules of the save and of the calculation's input checks, so that the sample data sets
// can be shown to pass them without the calculation engine. Also the geometry every trial
// surface must have for the calculation to run: both intersections with the ground surface
// and enough slices.

#include "fixtures/DataSet.h"

#include <QStringList>

namespace schematest {

// Messages of the save: construction elements whose end lies left of their start, random
// variables with a distribution but no variation, layer polygon, height line and prism points
// out of key order or twice.
QStringList saveCheckMessages(const fixtures::DataSet& set);

// Messages of the calculation's input checks, in their order, and the refusals of
// optimisations that cannot run (optimisation with prisms or a probabilistic run, too few
// steps per iteration group).
QStringList calculationCheckMessages(const fixtures::DataSet& set);

// One line per trial surface that would stop the calculation: no start or end point on the
// ground surface, fewer slices than the minimum, a base below the lowest layer boundary.
QStringList trialSurfaceFaults(const fixtures::DataSet& set);

// The number of trial surfaces the calculation would examine.
int trialSurfaceCount(const fixtures::DataSet& set);

} // namespace schematest
