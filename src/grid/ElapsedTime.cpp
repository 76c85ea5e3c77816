/*
 * Works out the text of a row's elapsed-time cell. referenceRow picks the row to measure from.
 * elapsedText reads the date and time cells of both rows, lets timeDifference judge them, turns
 * seconds into the chosen unit, and formats the result as text.
 */
#include "grid/ElapsedTime.h"

#include "grid/DateTexts.h"
#include "platform/controls/GridModel.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"

namespace grid {

int referenceRow(const controls::GridModel& cells, int row, int reference) {
    if (reference < 0) {
        // Any negative reference means the row above. For row 1 that is the header, row 0.
        return row - 1;
    }
    if (reference == 0) {
        return 1;
    }
    const QString& group = cells.text(row, reference);
    // The loop starts at `row` itself, which always equals the group, and returns the first row
    // above that differs. For example, with "A", "A", "B" in rows 1 to 3, row 3 gives 2 and row 2
    // gives 1.
    for (int k = row; k > 0; --k) {
        if (cells.text(k, reference) != group) {
            return k;
        }
    }
    return 1;
}

std::optional<QString> elapsedText(const controls::GridModel& cells, int row,
                                   const ElapsedTimeSettings& settings) {
    const int dateCol = settings.dateColumn;
    const int timeCol = settings.timeColumn;
    // Only the columns that exist are checked; a row with both cells empty keeps its elapsed text.
    const bool filled = (dateCol >= 0 && !cells.text(row, dateCol).isEmpty()) ||
                        (timeCol >= 0 && !cells.text(row, timeCol).isEmpty());
    if (!filled) {
        return std::nullopt;
    }
    const int k = referenceRow(cells, row, settings.reference);
    // A missing column gives an empty text, which readMoment rejects.
    const auto cell = [&](int r, int c) { return c >= 0 ? cells.text(r, c) : QString(); };
    const TimeDifference difference =
        timeDifference(cell(k, dateCol), cell(k, timeCol), cell(row, dateCol), cell(row, timeCol));

    float elapsed = static_cast<float>(difference.value);
    // Without a time column the value stays in whole days (or 0), and the unit is not applied.
    if (timeCol >= 0) {
        // Two valid dates whose times are not both valid: a missing time is midnight.
        const double seconds = difference.kind == TimeDifference::Days
                                   ? difference.value * 24 * 60 * 60 +
                                         secondOfDay(cell(row, timeCol)) -
                                         secondOfDay(cell(k, timeCol))
                                   : double(elapsed);
        if (settings.unit == QLatin1String("hh")) {
            elapsed = static_cast<float>(seconds / 3600);
        } else if (settings.unit == QLatin1String("mm")) {
            elapsed = static_cast<float>(seconds / 60);
        } else {
            elapsed = static_cast<float>(seconds);
        }
    }
    // With no format pattern, CStr writes the float as it stands.
    return settings.format ? vb::Format(elapsed, *settings.format) : vb::CStr(elapsed);
}

} // namespace grid
