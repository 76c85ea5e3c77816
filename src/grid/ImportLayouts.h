// Cutting the values out of a measurement file's cycles, for the layouts with separators.
#pragma once

#include "platform/vb/Error.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace grid {

// The values of one cycle, cut from its front, value L at index L.
struct CycleCut {
    std::vector<QString> values;
    // A separator was missing: the values before it were cut, the rest of the cycle is dropped.
    bool damaged = false;
    // The last value could not be cut (fewer than two characters after its start): a run-time
    // failure that comes after the values before it.
    std::optional<vb::Error> failure;

    bool operator==(const CycleCut&) const = default;
};

// Layout B, a line holding one cycle of ZL values separated by TZS. The last value runs to the
// end of the line without its last two characters (a device's check characters); with ZL 1 the
// single value is such a last value. A separator is found only in its own letter case.
CycleCut cutLineCycle(const QString& line, const QString& TZS, int ZL);

// Layout C, the text of one cycle (between two TZZ): as layout B, except that the first value
// ends at the first TZS in either letter case, and that with ZL 1 the single value is such a
// first value.
CycleCut cutTextCycle(const QString& cycle, const QString& TZS, int ZL);

// Layout C: where the first cycle starts in the line (1-based), and the cycle counter there.
// With KENZ1NR (a whole number n): after the n-th TZZ, and right after the length of TZZ for n
// 0 or 1; the counter is n. Otherwise with KENZ1KZ: one character after the first occurrence of
// the mark (a mark that does not occur counts as found at 0); the counter is 0. Without either
// there is no start: error 5. Error 13 when KENZ1NR is not a number.
struct OneLineStart {
    int position = 1;
    std::int16_t counter = 0;
};
OneLineStart oneLineStart(const QString& line, const QString& KENZ1NR, const QString& KENZ1KZ,
                          const QString& TZZ);

// Layout C: the cycle that starts at `start`, up to the next TZZ searched from the character
// after `start`, and the start of the cycle after it. Nothing when no TZZ follows: the text
// after the last TZZ is not read.
struct TextCycle {
    QString text;
    int next = 0;
};
std::optional<TextCycle> textCycleAt(const QString& line, int start, const QString& TZZ);

} // namespace grid
