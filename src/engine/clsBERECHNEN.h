#pragma once

#include "engine/Table.h"

#include <cstdint>
#include <optional>
#include <span>

namespace ui {
class ProgressSink;
}

namespace engine {

// The calculation engine: one object per calculation run of the current data set (E1.AKT) of
// the working copy that the project context names.
//
//     clsBERECHNEN run(&progressBar);
//     if (run.BERECHNUNG()) { ... show the result pages ... }
//
// The run asks its questions and shows its messages through ui::prompts(), reports progress
// from 0 to 100 to the sink it was given (at most about ten values a second; 0 and 100 always
// pass) and draws its random numbers from a generator seeded once. It writes
// its result rows in one transaction that is committed at every end, so what was written
// before an early end stays. No widget is involved: tests, the headless runner and the
// benchmarks use it as the program does.
class clsBERECHNEN {
public:
    // progress: receives the progress values; nobody watches when null. seed: the seed of the
    // random generator; the clock's when none is given.
    explicit clsBERECHNEN(ui::ProgressSink* progress = nullptr,
                          std::optional<std::uint64_t> seed = std::nullopt);
    ~clsBERECHNEN();
    clsBERECHNEN(const clsBERECHNEN&) = delete;
    clsBERECHNEN& operator=(const clsBERECHNEN&) = delete;

    // Reads and checks the input, walks the prescribed slip surfaces and writes the results.
    // True when the run reached its end; false when it ended early (Cancel at a check, a
    // question or the error box, or a run check).
    bool BERECHNUNG();

    // The triangle net of hydraulic heads (see Water.h): the nodal field F interpolated at
    // (XP, YP) in the net whose elements 0 ... INE have the node numbers NR(element, corner);
    // 0 outside the net. Shows its own message on an error and gives the value so far.
    static float NETZPUNKT(int INE, const Table2<std::int16_t>& NR, const Table<float>& X,
                           const Table<float>& Y, const Table<float>& F, float XP, float YP);
    // The area of the polygon of the first N points of X, Y into F.
    static void FLAECHE(std::span<const float> X, std::span<const float> Y, float& F, int N);

private:
    ui::ProgressSink* progress_;
    std::optional<std::uint64_t> seed_;
};

} // namespace engine
