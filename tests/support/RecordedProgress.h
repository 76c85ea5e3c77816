#pragma once

// A progress sink that keeps every percentage it is given, in order.

#include "platform/ui/Progress.h"

#include <vector>

struct RecordedProgress : ui::ProgressSink {
    void setProgress(float percent) override { values.push_back(percent); }
    std::vector<float> values;
};
