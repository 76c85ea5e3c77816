/*
 * Gives Qt's 0-based text functions the 1-based positions the presets use. Bad arguments raise
 * run-time error 5, and 16-bit counters are added with an overflow check.
 */
#include "grid/ImportText.h"

#include "platform/vb/Error.h"

#include <limits>

namespace grid {

int instr(int start, const QString& text, const QString& what, Qt::CaseSensitivity cs) {
    if (start < 1) {
        vb::raise(vb::InvalidProcedureCall);
    }
    // For example, with text "abc", start 4 with an empty what gives 4, while start 4 with "c", or
    // start 5, gives 0.
    if (start > text.size() + 1 || (start > text.size() && !what.isEmpty())) {
        return 0;
    }
    const qsizetype at = text.indexOf(what, start - 1, cs);
    return at < 0 ? 0 : int(at) + 1;
}

QString mid(const QString& text, int start, int length) {
    if (start < 1 || length < 0) {
        vb::raise(vb::InvalidProcedureCall);
    }
    return text.mid(start - 1, length);
}

QString mid(const QString& text, int start) {
    if (start < 1) {
        vb::raise(vb::InvalidProcedureCall);
    }
    return text.mid(start - 1);
}

QString left(const QString& text, int length) {
    if (length < 0) {
        vb::raise(vb::InvalidProcedureCall);
    }
    return text.left(length);
}

std::int16_t add16(int a, int b) {
    const long sum = long(a) + long(b);
    if (sum < std::numeric_limits<std::int16_t>::min() ||
        sum > std::numeric_limits<std::int16_t>::max()) {
        vb::raise(vb::Overflow);
    }
    return std::int16_t(sum);
}

} // namespace grid
