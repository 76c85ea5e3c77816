#include "grid/MeasurementReader.h"

#include "data/ProjectContext.h"
#include "grid/EditorBoxes.h"
#include "grid/ImportLayouts.h"
#include "grid/ImportText.h"
#include "grid/ImportValues.h"
#include "grid/MeasurementLines.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/ui/PromptService.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Variant.h"

#include <cmath>
#include <limits>

namespace grid {

namespace {

// A start or number line of layout A as a number; error 13 when it is none.
double numberOf(const QString& trimmed) {
    return vb::CDbl(vb::Variant(trimmed));
}

// Raises the cycle counter to the number a cycle's number line holds. Counting up never
// reaches a number below the counter (or one that is not whole): the counter would pass
// 32767, a run-time failure.
std::int16_t raisedTo(std::int16_t counter, double number) {
    if (number == counter) {
        return counter;
    }
    if (number < counter || number != std::floor(number) ||
        number > std::numeric_limits<std::int16_t>::max()) {
        vb::raise(vb::Overflow);
    }
    return std::int16_t(number);
}

QString number(int n) {
    return QString::number(n);
}

} // namespace

MeasurementReader::MeasurementReader(controls::MSFlexGrid& grid, const ImportPreset& preset,
                                     std::vector<int> targets, Codes types)
    : grid_(grid), preset_(preset), targets_(std::move(targets)), types_(std::move(types)) {
    const int rows = grid_.Rows();
    const int fixed = grid_.FixedRows();
    if (layoutOf(preset_.TZS, preset_.TZZ) == FileLayout::LinePerValue) {
        // The last row, never a fixed one.
        firstRow_ = std::max(rows - 1, fixed);
    } else {
        firstRow_ = rows - fixed == 1 ? rows - 1 : rows;
    }
    // The import changes no row above the first one it writes.
    beforeImport_ = keep(firstRow_);
}

MeasurementReader::KeptRow MeasurementReader::keep(int row) const {
    KeptRow kept{row, grid_.Rows(), {}};
    if (row < kept.rows) {
        for (int c = 0; c < grid_.Cols(); ++c) {
            kept.texts << grid_.TextMatrix(row, c);
        }
    }
    return kept;
}

void MeasurementReader::putBack(const KeptRow& kept) {
    if (kept.row < 0) {
        return;
    }
    if (kept.row < kept.rows) {
        for (int c = 0; c < kept.texts.size() && c < grid_.Cols(); ++c) {
            grid_.TextMatrix(kept.row, c, kept.texts[c]);
        }
    }
    if (grid_.Rows() > kept.rows) {
        grid_.Rows(kept.rows);
    }
}

void MeasurementReader::tell(const QString& german, const QString& english) {
    ui::prompts().MsgBox(data::projectContext().SPRACHE() == 1 ? english : german,
                         ui::vbOKOnly | ui::vbExclamation, editorTitle("Importieren"));
}

void MeasurementReader::countFaults() {
    if (faultsCounted_ || mode_ == Mode::Count) {
        return;
    }
    faultsCounted_ = true;
    MeasurementReader counting(grid_, preset_, targets_, types_);
    counting.mode_ = Mode::Count;
    MeasurementLines again = lines_->fromStart();
    try {
        counting.read(again);
    } catch (const vb::RuntimeError&) {
        // The import ends at the same failure; the cycles before it are counted.
    }
    if (counting.faults_ > faultyCyclesTold) {
        putBack(beforeImport_);
        throw TooManyFaults{counting.faults_};
    }
}

bool MeasurementReader::goOn(const QString& message) {
    if (mode_ == Mode::Count) {
        ++faults_;
        return true;
    }
    countFaults();
    return ui::prompts().MsgBox(message, ui::vbOKCancel | ui::vbExclamation,
                                editorTitle("Importieren")) == ui::vbOK;
}

bool MeasurementReader::write(int index, const QString& value) {
    for (int m = 0; m < preset_.count; ++m) {
        const ImportMeasurement& measurement = element(preset_.measurements, m);
        const std::optional<double>& position = measurement.POSITION;
        if (!position || *position != index) {
            continue;
        }
        const int col = element(targets_, m);
        if (mode_ == Mode::Count) {
            if (importRefusal(value, measurement, element(types_, col), counter_)) {
                ++faults_;
                return false;
            }
            continue;
        }
        if (beforeCycle_.row != row_) {
            beforeCycle_ = keep(row_);
        }
        if (const std::optional<vb::Error> refusal =
                importRefusal(value, measurement, element(types_, col), counter_)) {
            // Nothing of the cycle stays: the import ends on it as on any invalid number.
            countFaults();
            putBack(beforeCycle_);
            throw vb::RuntimeError(*refusal);
        }
        if (grid_.Rows() == row_) {
            grid_.Rows(add16(grid_.Rows(), 1));
        }
        grid_.TextMatrix(row_, col, vb::Trim(value));
        wroteValue_ = true;
    }
    return true;
}

bool MeasurementReader::writeCycle(const CycleCut& cut) {
    for (std::size_t L = 0; L < cut.values.size(); ++L) {
        if (!write(int(L), cut.values[L])) {
            return true; // counted; the rest of the cycle is dropped
        }
    }
    if (cut.failure) {
        if (mode_ == Mode::Count) {
            ++faults_;
            return true;
        }
        countFaults();
        throw vb::RuntimeError(*cut.failure);
    }
    if (cut.damaged) {
        return goOn(QStringLiteral("ZyklusNr. ") + number(counter_) +
                    QStringLiteral(" ist beschädigt!"));
    }
    return true;
}

bool MeasurementReader::read(MeasurementLines& lines) {
    lines_ = &lines;
    try {
        if (!readLayout(lines)) {
            return false;
        }
    } catch (const EndOfMeasurements&) {
        // A line was asked for at the end of the file: reading is complete.
    } catch (const TooManyFaults& faults) {
        tell(QStringLiteral("%1 Zyklen der Elektronikdatei sind beschädigt! Die Datei wurde "
                            "nicht importiert.")
                 .arg(faults.count),
             QStringLiteral("%1 cycles of the electronics file are damaged! The file was not "
                            "imported.")
                 .arg(faults.count));
        return false;
    }
    if (mode_ == Mode::Import && !wroteValue_) {
        // Nothing to finish: the finishing steps would rewrite the grid's own first row.
        tell(QStringLiteral("Die Elektronikdatei enthält keine Messwerte!"),
             QStringLiteral("The electronics file holds no measured values!"));
        return false;
    }
    return true;
}

bool MeasurementReader::readLayout(MeasurementLines& lines) {
    switch (layoutOf(preset_.TZS, preset_.TZZ)) {
    case FileLayout::LinePerValue:
        return readLinePerValue(lines);
    case FileLayout::LinePerCycle:
        return readLinePerCycle(lines);
    case FileLayout::OneLine:
        return readOneLine(lines);
    }
    return true;
}

// Layout A. A cycle is ZL lines: the start line holding ZL − 1, the line with the cycle's
// running number (cycles count from 0 at the start of the file), then the values; the start
// and number lines count as the values 0 and 1.
bool MeasurementReader::readLinePerValue(MeasurementLines& lines) {
    const int ZL = preset_.ZL;
    const double startLine = ZL - 1;
    int index = 0; // line within the cycle
    if (!preset_.KENZ1NR.isEmpty()) {
        counter_ = vb::CInt(vb::Variant(preset_.KENZ1NR));
        // counter × ZL lines, a 16-bit product
        const int skipped = counter_ * ZL;
        if (skipped != std::int16_t(skipped)) {
            vb::raise(vb::Overflow);
        }
        for (int i = 0; i < skipped; ++i) {
            lines.next();
        }
    } else if (!preset_.KENZ1KZ.isEmpty()) {
        // Lines before the mark are counted off in cycles, so that the first cycle read
        // continues at the line where the mark stands.
        for (int k = 1; vb::Trim(lines.next()) != preset_.KENZ1KZ; ++k) {
            if (k % ZL == 0) {
                counter_ = add16(counter_, 1);
                index = 0;
            } else {
                index = add16(index, 1);
            }
        }
        index = add16(index, 1);
    }

    row_ = firstRow_;
    const int fixed = grid_.FixedRows();
    for (;;) {
        // Only the first cycle of a grid with one data row keeps the line that skipping left.
        if (row_ > fixed) {
            index = 0;
        }
        while (index < ZL) {
            QString t = vb::Trim(lines.next());
            if (index == 0 && numberOf(t) != startLine) {
                const QString message =
                    row_ == firstRow_
                        ? QStringLiteral(
                              "Elektronikvorgaben passen nicht zur Struktur der Elektronikdatei!")
                        : QStringLiteral("ZyklusNr. ") + number(counter_ - 1) +
                              QStringLiteral(" der Elektronikdatei ist beschädigt!");
                if (!goOn(message)) {
                    return false;
                }
                counter_ = add16(counter_, 1);
                // The cycle found next replaces the damaged one before it; the rows above the
                // first imported row are the grid's own and stay.
                if (row_ > firstRow_) {
                    row_ = add16(row_, -1);
                }
                // The next start line; lines that are no number are values, not starts.
                for (;;) {
                    const auto value = vb::parseNumber(vb::Trim(lines.next()));
                    if (value && *value == startLine) {
                        break;
                    }
                }
                index = 1;
                t = vb::Trim(lines.next());
                counter_ = raisedTo(counter_, numberOf(t));
            }
            if (index == 1 && numberOf(t) != counter_) {
                if (!goOn(QStringLiteral("Es fehlen ein oder mehrere Zyklen nach ZyklusNr. ") +
                          number(counter_ - 1) + QStringLiteral(" !"))) {
                    return false;
                }
                counter_ = raisedTo(counter_, numberOf(t));
            }
            write(index, t);
            index = add16(index, 1);
        }
        row_ = add16(row_, 1);
        counter_ = add16(counter_, 1);
    }
}

// Layout B: one cycle per line.
bool MeasurementReader::readLinePerCycle(MeasurementLines& lines) {
    if (!preset_.KENZ1NR.isEmpty()) {
        const std::int16_t skipped = vb::CInt(vb::Variant(preset_.KENZ1NR));
        for (int i = 0; i < skipped; ++i) {
            lines.next();
        }
    } else if (!preset_.KENZ1KZ.isEmpty()) {
        while (!lines.next().contains(preset_.KENZ1KZ)) {
        }
    }
    counter_ = 0;
    row_ = firstRow_;
    for (;;) {
        const CycleCut cut = cutLineCycle(lines.next(), preset_.TZS, preset_.ZL);
        if (!writeCycle(cut)) {
            return false;
        }
        // The line after a damaged one overwrites what it left in its row.
        if (!cut.damaged) {
            row_ = add16(row_, 1);
        }
        counter_ = add16(counter_, 1);
    }
}

// Layout C: every cycle in one line; nothing after that line is read.
bool MeasurementReader::readOneLine(MeasurementLines& lines) {
    const QString line = lines.next();
    const OneLineStart start = oneLineStart(line, preset_.KENZ1NR, preset_.KENZ1KZ, preset_.TZZ);
    counter_ = start.counter;
    row_ = firstRow_;
    int position = start.position;
    while (const auto cycle = textCycleAt(line, position, preset_.TZZ)) {
        const CycleCut cut = cutTextCycle(cycle->text, preset_.TZS, preset_.ZL);
        if (!writeCycle(cut)) {
            return false;
        }
        position = cycle->next;
        if (!cut.damaged) {
            row_ = add16(row_, 1);
        }
        counter_ = add16(counter_, 1);
    }
    return true;
}

} // namespace grid
