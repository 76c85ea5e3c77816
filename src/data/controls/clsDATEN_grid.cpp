// The table-access object: grid columns to and from a table column (DFTF, DTFF). Both select the
// rows with DT like every transfer, but run their own row loop with their own error trap: a
// failing step shows "Werte der Spalte ..." with OK, which goes on with the next step, and
// Cancel, which ends the transfer with false. Nothing is rolled back.
#include "data/Texts.h"
#include "data/WriteScope.h"
#include "data/clsDATEN.h"
#include "data/controls/TransferKeys.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"

#include <optional>
#include <vector>

namespace data {

namespace {

// Grid rows and positions count in 16 bits: a row beyond is an overflow.
constexpr int lastRowNumber = 32767;

int gridRow(int row) {
    if (row > lastRowNumber) {
        vb::raise(vb::Overflow);
    }
    return row;
}

// The grid column a transfer names as decimal text; a text that is no number raises 13.
int gridColumn(const QString& SPNR) {
    return vb::CLng(vb::Variant(SPNR));
}

QString gridMessage(const QString& SPV, const QString& table, const QString& SPNR, int gridIndex,
                    const char* verb, const vb::Error& error) {
    return QStringLiteral("Werte der Spalte ") + SPV + QStringLiteral(" der Tabelle ") + table +
           QStringLiteral(" können nicht in die Spalte ") + SPNR + QLatin1Char('\n') +
           QStringLiteral("der FlexGrid-Tabelle ") + QString::number(gridIndex) + QLatin1Char(' ') +
           QString::fromUtf8(verb) + QStringLiteral(" werden!") + QLatin1Char('\n') +
           ui::errorBoxText(error, ui::ErrorPrefix::English);
}

} // namespace

bool clsDATEN::DFTF(const QString& SPV, const controls::MSFlexGrid& msgFLX, const QString& SPNR,
                    const Keys& keys) {
    // The binding as the call found it: an event handler that runs between two rows and changes
    // the object's keys affects its next call, not this one.
    const TableBinding binding = binding_;
    const Keys selection = orderingFourthKey(keys);
    ui::StepRunner steps(ui::ErrorBoxStyle::ownMessage(
        [&](const vb::Error& error) {
            return gridMessage(SPV, binding.table, SPNR, msgFLX.Index(), "geschrieben", error);
        },
        texts::dataError));

    // 1. The grid column, read completely before any row is selected. A disabled grid is an
    //    empty column, whatever its cells show.
    bool enabled = false;
    std::vector<QString> values;
    steps.step([&] { enabled = msgFLX.Enabled(); });
    if (enabled) {
        // A grid too long for the 16-bit row numbers ends the transfer before any row is
        // touched: going on would delete the rows that could not be read.
        const auto sized = steps.value([&] {
            gridRow(msgFLX.Rows() - 1);
            values.resize(std::size_t(std::max(0, msgFLX.Rows() - msgFLX.FixedRows())));
            return true;
        });
        if (!sized) {
            return false;
        }
        for (int r = msgFLX.FixedRows(); r < msgFLX.Rows() && !steps.cancelled(); ++r) {
            steps.step([&] {
                values[std::size_t(r - msgFLX.FixedRows())] =
                    vb::Trim(msgFLX.TextMatrix(r, gridColumn(SPNR)));
            });
        }
    }

    // 2. The rows under the keys. A selection that does not open ends the transfer after its
    //    message: every later step would fail in turn, and nothing can be written.
    std::optional<WriteScope> scope;
    std::optional<db::Recordset> rows;
    steps.step([&] {
        scope.emplace(requireConnection());
        rows.emplace(DT(SPV, selection));
    });
    if (!rows) {
        return false;
    }

    // 3. Position i into row i, in key order; missing rows are appended with the ID, the key
    //    values given and the text keys.
    for (std::size_t i = 0; i < values.size() && !steps.cancelled(); ++i) {
        steps.step([&] {
            if (rows->isEOF()) {
                rows->AddNew();
            } else if (i == 0) {
                rows->MoveFirst();
            }
        });
        steps.step([&] {
            // An empty or all-blank cell is Null; the database converts a text to the column's
            // type with the user's locale.
            rows->setValue(0, values[i].isEmpty() ? vb::Variant::null() : vb::Variant(values[i]));
        });
        steps.step([&] {
            if (!binding.idColumn.isEmpty()) {
                rows->setValue(binding.idColumn, vb::Variant(binding.id));
            }
        });
        for (int k = 0; k < 3; ++k) {
            steps.step([&] {
                if (!selection.name(k).isEmpty() && selection.value(k)) {
                    rows->setValue(selection.name(k), *selection.value(k));
                }
            });
        }
        for (std::size_t t = 0; t < binding.textKeys.size(); ++t) {
            steps.step([&] {
                // Written whenever the key is named, also with an empty value.
                if (!binding.textKeys[t].isEmpty()) {
                    rows->setValue(binding.textKeys[t], vb::Variant(binding.textValues[t]));
                }
            });
        }
        steps.step([&] {
            try {
                rows->Update();
            } catch (...) {
                rows->CancelUpdate(); // the next move must not try the same row again
                throw;
            }
        });
        steps.step([&] {
            if (!rows->isEOF()) {
                rows->MoveNext();
            }
        });
        pumpEventsThrottled();
    }

    // 4. The rows beyond the grid's length (every row under the keys for a disabled grid).
    for (int left = rows->RecordCount(); left > 0 && !rows->isEOF() && !steps.cancelled(); --left) {
        steps.step([&] { rows->Delete(); });
        steps.step([&] { rows->MoveNext(); });
    }

    // 5. Commit what was written; a commit that fails is one more error.
    if (scope) {
        steps.step([&] { scope->commit(); });
    }
    return !steps.cancelled();
}

bool clsDATEN::DFTFM(const QString& SPV, const controls::MSFlexGrid& msgFLX, const QString& SPNR,
                     const Keys& keys) {
    return DFTF(SPV, msgFLX, SPNR, keys);
}

bool clsDATEN::DTFF(const QString& SPV, controls::MSFlexGrid& msgFLX, const QString& SPNR,
                    const Keys& keys, std::int16_t ZNR) {
    const QString table = ETABELLE();
    ui::StepRunner steps(ui::ErrorBoxStyle::ownMessage(
        [&](const vb::Error& error) {
            return gridMessage(SPV, table, SPNR, msgFLX.Index(), "eingelesen", error);
        },
        texts::dataError));
    std::optional<db::Recordset> rows;
    steps.step([&] { rows.emplace(DT(SPV, orderingFourthKey(keys))); });
    if (!rows) {
        return false; // as in DFTF: nothing can be read after a selection that did not open
    }

    if (rows->isEOF()) {
        // An empty column: the grid is disabled in the colour of its fixed cells; its rows and
        // cells stay as they are.
        steps.step([&] { msgFLX.BackColor(msgFLX.BackColorFixed()); });
        steps.step([&] { msgFLX.Enabled(false); });
        return !steps.cancelled();
    }

    steps.step([&] { msgFLX.BackColor(controls::vbWindowBackground); });
    steps.step([&] { msgFLX.Enabled(true); });
    steps.step([&] { rows->MoveLast(); });
    // The first row filled: FixedRows, or the row after ZNR when ZNR lies below the fixed rows.
    int row = msgFLX.FixedRows();
    steps.step([&] { row = ZNR <= msgFLX.FixedRows() ? msgFLX.FixedRows() : ZNR + 1; });
    const int count = rows->RecordCount();
    steps.step([&] {
        // The grid grows to hold every row read; it never shrinks.
        if (msgFLX.Rows() - row < count) {
            gridRow(row + count - 1);
            msgFLX.Rows(row + count);
        }
    });
    steps.step([&] { rows->MoveFirst(); });
    for (int i = 0; i < count && !steps.cancelled(); ++i) {
        steps.step([&] {
            // A Null leaves the cell as it was; numbers and dates as the user's locale writes them.
            const vb::Variant value = rows->value(0);
            if (!value.isNull()) {
                msgFLX.TextMatrix(gridRow(row), gridColumn(SPNR), vb::roundTripText(value));
            }
        });
        steps.step([&] { rows->MoveNext(); });
        pumpEventsThrottled();
        ++row;
    }
    return !steps.cancelled();
}

bool clsDATEN::DTFFM(const QString& SPV, controls::MSFlexGrid& msgFLX, const QString& SPNR,
                     const Keys& keys) {
    return DTFF(SPV, msgFLX, SPNR, keys, 0);
}

} // namespace data
