#pragma once

#include "data/Keys.h"

namespace data {

// The keys of the grid transfers and DTFMM: the first three as given, the fourth by its name
// only, so that it orders the rows but never restricts them (there is no fourth key value).
Keys orderingFourthKey(const Keys& keys);

} // namespace data
