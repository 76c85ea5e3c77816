#include "input/form/TabRandomVariables.h"

#include "input/form/FormGrids.h"
#include "platform/controls/Frame.h"

namespace input {

void TabRandomVariables::build(controls::Frame& f, FormGrids& grids) {
    // The 33 variables; no row buttons, the list is fixed.
    grids.create(0, f, {240, 240, 6600, GridPlacement::Buttons::Right});
}

} // namespace input
