#pragma once

#include <memory>

namespace ui {
class ProgressSink;
}

namespace shell {

// One run of the calculation: BERECHNUNG calculates the current data set, writes its result
// tables and returns true only when it ran to its end; every earlier end returns false after
// the calculation's own message. It sets the progress from 0 to 100 and never shows or hides
// the bar.
class CalculationLink {
public:
    virtual ~CalculationLink() = default;
    virtual bool BERECHNUNG() = 0;
};

// Makes a fresh calculation object for every run; `progress` is the start page's progress bar
// and outlives the object.
class CalculationFactory {
public:
    virtual ~CalculationFactory() = default;
    virtual std::unique_ptr<CalculationLink> create(ui::ProgressSink& progress) = 0;
};

} // namespace shell
