// Text positions as the measurement-file import counts them: 1-based, the way the presets and
// the file layouts describe where a value stands, and 16-bit row and cycle counters.
#pragma once

#include <QString>
#include <cstdint>

namespace grid {

// Position (from 1) of the first `what` in `text` at or after position `start`; 0 when there is
// none or when `start` lies beyond the end. An empty `what` is found at `start`. Error 5 for a
// start below 1.
int instr(int start, const QString& text, const QString& what,
          Qt::CaseSensitivity cs = Qt::CaseSensitive);
inline int instr(const QString& text, const QString& what,
                 Qt::CaseSensitivity cs = Qt::CaseSensitive) {
    return instr(1, text, what, cs);
}

// `length` characters of `text` from position `start` (from 1); fewer where the text ends, none
// from beyond its end. Error 5 for a start below 1 or a negative length.
QString mid(const QString& text, int start, int length);
// The text from position `start` to its end.
QString mid(const QString& text, int start);
// The first `length` characters; error 5 for a negative length.
QString left(const QString& text, int length);

// a + b as a 16-bit counter: error 6 (overflow) beyond −32768 … 32767.
std::int16_t add16(int a, int b);

} // namespace grid
