#include "grid/ImportLayouts.h"

#include "grid/ImportText.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Variant.h"

#include <exception>

namespace grid {

namespace {

enum class SingleValue {
    IsLast,  // layout B: a cycle of one value is cut like a last value
    IsFirst, // layout C: like a first value, and the first separator in either letter case
};

CycleCut cutValues(const QString& text, const QString& TZS, int ZL, SingleValue single) {
    CycleCut cut;
    const int separator = int(TZS.size());
    const int length = int(text.size());
    int k = 1; // the separator found last
    for (int L = 0; L < ZL; ++L) {
        const bool first = L == 0;
        const bool last = L == ZL - 1;
        if (first && (!last || single == SingleValue::IsFirst)) {
            const Qt::CaseSensitivity cs =
                single == SingleValue::IsFirst ? Qt::CaseInsensitive : Qt::CaseSensitive;
            k = instr(text, TZS, cs);
            if (k == 0) {
                cut.damaged = true;
                return cut;
            }
            cut.values.push_back(left(text, k - 1));
            continue;
        }
        const int p = k + separator;
        if (last) {
            try {
                cut.values.push_back(mid(text, p, length - p - 1));
            } catch (const vb::RuntimeError& error) {
                cut.failure = error.error();
            }
            return cut;
        }
        k = instr(p, text, TZS);
        if (k == 0) {
            cut.damaged = true;
            return cut;
        }
        cut.values.push_back(mid(text, p, k - p));
    }
    return cut;
}

} // namespace

CycleCut cutLineCycle(const QString& line, const QString& TZS, int ZL) {
    return cutValues(line, TZS, ZL, SingleValue::IsLast);
}

CycleCut cutTextCycle(const QString& cycle, const QString& TZS, int ZL) {
    return cutValues(cycle, TZS, ZL, SingleValue::IsFirst);
}

OneLineStart oneLineStart(const QString& line, const QString& KENZ1NR, const QString& KENZ1KZ,
                          const QString& TZZ) {
    OneLineStart start;
    const int separator = int(TZZ.size());
    if (!KENZ1NR.isEmpty()) {
        start.counter = vb::CInt(vb::Variant(KENZ1NR));
        int p = 1;
        // A search that finds no further separator gives 0, and the next one starts at the front
        // again: from the first such miss on, the positions go round and round. The rounds after
        // the second miss are skipped, so the work stays linear in the line whatever the count.
        int firstMiss = -1;
        for (int i = 0; i < start.counter; ++i) {
            p = i == 0 ? instr(1, line, TZZ) : instr(p + separator, line, TZZ);
            if (p == 0 && firstMiss < 0) {
                firstMiss = i;
            } else if (p == 0) {
                const int round = i - firstMiss;
                i += (start.counter - 1 - i) / round * round;
            }
        }
        start.position = p + separator;
    } else if (!KENZ1KZ.isEmpty()) {
        start.position = instr(line, KENZ1KZ) + int(KENZ1KZ.size()) + 1;
    } else {
        vb::raise(vb::InvalidProcedureCall);
    }
    return start;
}

std::optional<TextCycle> textCycleAt(const QString& line, int start, const QString& TZZ) {
    const int p = instr(start + 1, line, TZZ);
    if (p == 0) {
        return std::nullopt;
    }
    return TextCycle{mid(line, start, p - start), p + int(TZZ.size())};
}

} // namespace grid
