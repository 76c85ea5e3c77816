// The grid editor: numbering, the update of a whole grid, row insertion and removal, tool tips.
#include "grid/EditorBoxes.h"
#include "grid/ElapsedTime.h"
#include "grid/GridRules.h"
#include "grid/clsFLX.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/draw/PictureBox.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"

namespace grid {

// Writes the numbers from numberRows into every index column of every data row; with no index
// levels nothing happens. An error from numberRows is raised only after all numbers have been
// written.
void clsFLX::NUMMERIEREN() {
    const IndexLevels& levels = columns_.index;
    const int count = levels.count();
    if (count == 0) {
        return;
    }
    controls::MSFlexGrid& g = grid();
    const int fixed = g.FixedRows();
    // Only data rows are counted: with 1 fixed row and 11 rows, 10 rows are numbered, starting at
    // grid row 1.
    const Numbers numbers = numberRows(g.Rows() - fixed, levels);
    for (std::size_t i = 0; i < numbers.rows.size(); ++i) {
        const int row = fixed + static_cast<int>(i);
        for (std::size_t level = 0; level < static_cast<std::size_t>(count); ++level) {
            g.TextMatrix(row, levels.column[level], QString::number(numbers.rows[i][level]));
        }
    }
    if (numbers.error) {
        throw vb::RuntimeError(*numbers.error);
    }
}

// Renumbers the rows, reformats every non-empty cell of each column that has a format pattern,
// then fills in the elapsed-time column.
void clsFLX::AKTUALISIEREN() {
    ui::StepRunner run(editorBox("Aktulisieren"));
    run.step([&] { NUMMERIEREN(); });
    if (!grid_) {
        return;
    }
    controls::MSFlexGrid& g = *grid_;
    const int fixed = g.FixedRows();
    for (int c = 0; c < g.Cols() && !run.left(); ++c) {
        const auto pattern = run.value([&] { return element(formats_, c); });
        // A column whose step yields nothing, or which has no pattern, is skipped.
        if (!pattern || !*pattern) {
            continue;
        }
        for (int r = fixed; r < g.Rows(); ++r) {
            run.step([&] {
                const QString text = g.TextMatrix(r, c);
                if (!text.isEmpty()) {
                    g.TextMatrix(r, c, vb::Format(vb::Variant(text), **pattern));
                }
            });
        }
    }

    ElapsedTimeSettings settings;
    run.step([&] {
        const TypedColumns found = typedColumns(types_);
        settings.dateColumn = found.date;
        settings.timeColumn = found.time;
        settings.elapsedColumn = found.elapsed;
        settings.reference = elapsedReference_;
        settings.unit = elapsedUnit_;
    });
    // Without an elapsed column or without data rows there is nothing to compute.
    if (settings.elapsedColumn < 0 || g.Rows() <= fixed) {
        return;
    }
    const int elapsed = settings.elapsedColumn;
    run.step([&] { settings.format = element(formats_, elapsed); });
    run.step([&] {
        // The first data row is the starting point: a non-numeric value there becomes 0.
        if (!vb::IsNumeric(vb::Variant(g.TextMatrix(fixed, elapsed)))) {
            g.TextMatrix(fixed, elapsed, QStringLiteral("0"));
        }
    });
    for (int r = fixed + 1; r < g.Rows(); ++r) {
        run.step([&] {
            // A row for which elapsedText gives nothing keeps its text.
            if (const auto text = elapsedText(g.model(), r, settings)) {
                g.TextMatrix(r, elapsed, *text);
            }
        });
    }
}

// onInsert decides by the grid's enabled state. A switched-off grid is switched back on with the
// window colour; otherwise an empty row is added at the current row. A coupled grid is moved to
// the same row and does the same.
void clsFLX::ZEILEEINFUEGEN() {
    ui::StepRunner run(editorBox("Zeile einfügen"));
    const auto change = run.value([&] { return onInsert(grid().Enabled()); });
    if (change == RowChange::SwitchOn) {
        run.step([&] { grid_->BackColor(controls::vbWindowBackground); });
        run.step([&] { grid_->Enabled(true); });
        run.step([&] { NUMMERIEREN(); });
    } else if (change == RowChange::InsertRow) {
        run.step([&] { grid_->AddItem(QString(), grid_->Row()); });
        run.step([&] { NUMMERIEREN(); });
    }
    if (coupledGridSet()) {
        run.step([&] { coupled_->grid_->Row(grid().Row()); });
        run.step([&] { coupled_->ZEILEEINFUEGEN(); });
    }
}

void clsFLX::ZEILEENTFERNEN() {
    ui::StepRunner run(editorBox("Zeile eintfernen"));
    // onRemove decides by the row count. Either the current row is removed, or the row after the
    // fixed rows is emptied, coloured like the fixed cells and disabled, which ZEILEEINFUEGEN
    // later reverses. A coupled grid follows.
    const auto change = run.value([&] { return onRemove(grid().Rows(), grid().FixedRows()); });
    if (change == RowChange::RemoveRow) {
        run.step([&] { grid_->RemoveItem(grid_->Row()); });
        run.step([&] { NUMMERIEREN(); });
    } else if (change == RowChange::EmptyAndSwitchOff) {
        controls::MSFlexGrid& g = *grid_;
        for (int c = 0; c < g.Cols(); ++c) {
            run.step([&] { g.TextMatrix(g.FixedRows(), c, QString()); });
        }
        run.step([&] { g.BackColor(g.BackColorFixed()); });
        run.step([&] { g.Enabled(false); });
    }
    if (coupledGridSet()) {
        run.step([&] { coupled_->grid_->Row(grid().Row()); });
        run.step([&] { coupled_->ZEILEENTFERNEN(); });
    }
}

// The tool tip of the column under X goes to the grid and the header picture. Outside any column,
// both get an empty tip.
void clsFLX::TOOLTIP(float X, float) {
    ui::StepRunner run(editorBox("ToolTip"));
    run.step([&] {
        controls::MSFlexGrid& g = grid();
        const std::optional<int> column = toolTipColumn(g.model(), X);
        const QString text = column ? element(toolTips_, *column) : QString();
        g.ToolTipText(text);
        if (picture_) {
            picture_->setToolTip(text);
        }
    });
}

} // namespace grid
