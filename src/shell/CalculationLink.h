#pragma once

#include <cstdint>

namespace ui {
class ProgressSink;
}

namespace shell {

// The calculation behind Recalculate. `recalculate` runs the calculation service on data set
// `id` of the working copy with the window's prompts and `progress` (the start page's progress
// bar, which it sets from 0 to 100 and never shows or hides): the preparation of the data set
// and the run are one transaction. True only when the run completed and its results are
// stored; a run that ended early has shown its reason and left the results stored before.
class CalculationLink {
public:
    virtual ~CalculationLink() = default;
    virtual bool recalculate(std::int32_t id, ui::ProgressSink& progress) = 0;
};

} // namespace shell
