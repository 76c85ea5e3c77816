// The grid editor: the overlay editors, the commit of a cell with its check, the clipboard and
// filling a dragged selection.
#include "grid/CellCheck.h"
#include "grid/EditorBoxes.h"
#include "grid/GridRules.h"
#include "grid/clsFLX.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/controls/TextBox.h"
#include "platform/draw/PlainTitle.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"
#include "platform/vb/Units.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPoint>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace grid {

namespace {

// Key and command codes passed in BOB and BOE. Copy and paste share -1 and are told apart by which
// method receives them, BEARBEITEN or EINFUEGEN.
constexpr int enterKey = 13;
constexpr int copyCommand = -1;
constexpr int pasteCommand = -1;
constexpr int fillCommand = -2;

} // namespace

// Runs checkCell. On a fault it shows the message with a title built from titlePart and returns
// false; otherwise it returns true.
bool clsFLX::PRUEFEN(QString& value, float lower, float upper, bool wholeNumber, bool date,
                     const QString& titlePart) {
    if (const auto message = checkCell(value, lower, upper, wholeNumber, date)) {
        ui::prompts().MsgBox(*message, ui::vbOKOnly | ui::vbExclamation, editorTitle(titlePart));
        return false;
    }
    return true;
}

// Dispatches on BOB. Enter may append a row, copyCommand copies the selection, fillCommand arms a
// fill, and 0 or a code above 32 opens an overlay editor. Any other value, space included, does
// nothing. X is used only for the fill-corner test.
void clsFLX::BEARBEITEN(int BOB, float X) {
    ui::StepRunner run(editorBox("Bearbeiten"));
    if (BOB == enterKey) {
        const auto lastCell = run.value([&] {
            const controls::MSFlexGrid& g = grid();
            return g.Col() == g.Cols() - 1 && g.Row() == g.Rows() - 1;
        });
        // Enter appends a row only when the current cell is the last column of the last row and
        // appending is switched on. An empty result from the step also ends here.
        if (!lastCell || !*lastCell || !appendOnEnter_) {
            return;
        }
        controls::MSFlexGrid& g = *grid_;
        // The new row becomes current with the first non-fixed column shown at the left edge, so
        // typing goes on at the start of the new row.
        run.step([&] { g.Rows(g.Rows() + 1); });
        run.step([&] { g.Row(g.Rows() - 1); });
        run.step([&] { g.Col(g.FixedCols()); });
        run.step([&] { g.LeftCol(g.FixedCols()); });
        // A coupled grid gets a row too and is renumbered, so both grids keep the same number of
        // rows.
        if (coupledGridSet()) {
            controls::MSFlexGrid& k = *coupled_->grid_;
            run.step([&] { k.Rows(k.Rows() + 1); });
            run.step([&] { k.Row(k.Rows() - 1); });
            run.step([&] { k.Col(k.FixedCols()); });
            run.step([&] { coupled_->NUMMERIEREN(); });
        }
        run.step([&] { NUMMERIEREN(); });
    } else if (BOB == copyCommand) {
        // Rows end in CR LF on the clipboard, which other programs read as line breaks.
        run.step([&] {
            QString text = grid().Clip();
            text.replace(QLatin1Char('\r'), QStringLiteral("\r\n"));
            QClipboard* clipboard = QGuiApplication::clipboard();
            clipboard->clear();
            clipboard->setText(text);
        });
    } else if (BOB == fillCommand) {
        // Fill mode is set only when the current column is visible and X lies in its fill corner.
        // Frame adds the viewport offset so that the column position, counted from the model, is
        // measured like X. EINFUEGEN with fillCommand later reads this flag.
        run.step([&] {
            // The current cell as it lies now; reading CellLeft would scroll it into view
            // under the pointer.
            const controls::MSFlexGrid& g = grid();
            const std::optional<int> left = g.model().colLeft(g.Col());
            const double frame = units::pixelsToTwips(g.viewport()->x());
            fillMode_ = left && g.model().colIsVisible(g.Col()) &&
                        inFillCorner(*left + frame, g.CellWidth(), X);
        });
    } else if (BOB == 0 || BOB > 32) {
        openOverlay(BOB);
    }
}

// Shows the text box for column types below PickListColumn and the combo box for pick-list
// columns, placed over the current cell. An overlay that is already visible is left as it is.
void clsFLX::openOverlay(int BOB) {
    ui::StepRunner run(editorBox("Bearbeiten"));
    const auto type = run.value([&] { return element(types_, grid().Col()); });
    if (!type) {
        return;
    }
    controls::MSFlexGrid& g = *grid_;
    const auto remember = [&] {
        run.step([&] {
            // The cell being edited is stored here, and commitOverlay writes to this cell rather
            // than to whatever cell is current at commit time.
            editRow_ = vb::CInt(double(g.Row()));
            editCol_ = vb::CInt(double(g.Col()));
        });
    };
    if (textBox_ && *type < PickListColumn && !textBox_->Visible()) {
        controls::TextBox& t = *textBox_;
        run.step([&] {
            t.Move(g.Left() + g.CellLeft(), g.Top() + g.CellTop(), g.CellWidth(), g.CellHeight());
        });
        run.step([&] {
            t.Visible(true);
            t.raise();
        });
        run.step([&] { t.SetFocus(); });
        // Numeric cell text is right-aligned (1) and other text left-aligned (0).
        run.step([&] { t.Alignment(vb::IsNumeric(vb::Variant(g.Text())) ? 1 : 0); });
        run.step([&] {
            // Opened by 0, the overlay shows the cell text wholly selected, so typing replaces it.
            // Opened by a key, the text box starts with just that character and the caret after
            // it: cell text 12 and key 5 give 5.
            if (BOB == 0) {
                t.Text(g.Text());
                t.SelStart(0);
                t.SelLength(int(t.Text().size()));
            } else {
                t.Text(QString(QChar(BOB)));
                t.SelStart(1);
            }
        });
        remember();
    }
    if (comboBox_ && *type == PickListColumn && !comboBox_->Visible()) {
        controls::ComboBox& box = *comboBox_;
        run.step([&] {
            box.Clear();
            // A pick-list column without a list offers no entries.
            for (const QString& entry : element(pickLists_, g.Col()).value_or(PickList())) {
                box.AddItem(entry);
            }
        });
        // The combo box takes the cell's position and width but keeps its own height.
        run.step([&] { box.Move(g.Left() + g.CellLeft(), g.Top() + g.CellTop(), g.CellWidth()); });
        run.step([&] {
            box.Visible(true);
            box.raise();
        });
        run.step([&] { box.SetFocus(); });
        run.step([&] {
            if (BOB == 0) {
                box.Text(g.Text());
                box.SelStart(0);
                box.SelLength(int(box.Text().size()));
            } else {
                // Unlike the text box, the combo box appends the typed character to the cell text:
                // cell text ab and key c give abc, with the caret at the end.
                box.Text(g.Text() + QChar(BOB));
                box.SelStart(int(box.Text().size()));
            }
        });
        remember();
    }
}

// 0 or Enter commits the open overlay, pasteCommand pastes clipboard text into the selection, and
// fillCommand fills. Any other code is ignored.
void clsFLX::EINFUEGEN(int BOE) {
    if (BOE == 0 || BOE == enterKey) {
        commitOverlay();
    } else if (BOE == pasteCommand) {
        ui::StepRunner run(editorBox("Einfügen"));
        run.step([&] {
            const QMimeData* data = QGuiApplication::clipboard()->mimeData();
            // Clipboard content without text leaves the grid unchanged.
            if (data != nullptr && data->hasText()) {
                paste(data->text());
            }
        });
    } else if (BOE == fillCommand) {
        fill();
    }
}

// Writes the open overlay's text into the cell remembered by openOverlay, after checking and
// formatting it. The column checked is editCol_, not the current column.
void clsFLX::commitOverlay() {
    ui::StepRunner run(editorBox("Einfügen"));
    const int c = editCol_;
    const auto type = run.value([&] { return element(types_, c); });
    if (!type) {
        return;
    }
    // Either overlay: its text, its clearing.
    const auto commit = [&](QWidget& overlay, const std::function<QString()>& text,
                            const std::function<void(const QString&)>& setText,
                            const std::function<void()>& clear) {
        // Empty text is not checked. It is written as it is, and so clears the cell.
        if (!text().isEmpty()) {
            bool accepted = true;
            run.step([&] {
                QString value = text();
                if (const std::optional<CellFault> fault = cellFault(c, value)) {
                    ui::prompts().MsgBox(fault->message, ui::vbOKOnly | ui::vbExclamation,
                                         editorTitle(fault->titlePart));
                    accepted = false;
                }
            });
            if (!accepted) {
                return; // the overlay stays open with its text; the cell keeps its own
            }
        }
        // For a column with a format pattern, the text is reformatted in the overlay first, and
        // that formatted text is what reaches the cell.
        run.step([&] {
            const std::optional<QString>& pattern = element(formats_, c);
            if (pattern && !text().isEmpty()) {
                setText(vb::Format(vb::Variant(text()), *pattern));
            }
        });
        // Order matters: the overlay's text is written to the cell before the overlay is cleared.
        // Then the overlay is hidden and focus goes back to the grid.
        run.step([&] { grid().TextMatrix(editRow_, editCol_, text()); });
        run.step([&] { clear(); });
        run.step([&] { overlay.setVisible(false); });
        run.step([&] { grid().SetFocus(); });
    };

    // Only an overlay that is visible and matches the column type is committed. A text box left
    // open on a pick-list column stays open.
    if (textBox_ && textBox_->Visible() && *type < PickListColumn) {
        controls::TextBox& t = *textBox_;
        commit(
            t, [&] { return t.Text(); }, [&](const QString& s) { t.Text(s); },
            [&] { t.Text(QString()); });
    }
    if (comboBox_ && comboBox_->Visible() && *type == PickListColumn) {
        controls::ComboBox& box = *comboBox_;
        commit(
            box, [&] { return box.Text(); }, [&](const QString& s) { box.Text(s); },
            [&] { clearComboText(box); });
    }
}

// Picks the check for column c by its type and returns the message and title part to show, or
// nothing when the value is accepted. Bounds count only when both are set and lower is below
// upper; otherwise index and ordinary columns take any value.
std::optional<clsFLX::CellFault> clsFLX::cellFault(int c, QString& value) const {
    const int type = element(types_, c);
    float lower = 0.0f;
    float upper = 0.0f;
    const std::optional<double>& lo = element(lower_, c);
    const std::optional<double>& hi = element(upper_, c);
    if (lo && hi) {
        lower = vb::CSng(*lo);
        upper = vb::CSng(*hi);
    }
    const QString heading = headings1_ ? element(*headings1_, c) : QString();
    const auto checked = [&](float lo, float hi, bool whole, bool date,
                             const QString& titlePart) -> std::optional<CellFault> {
        if (auto message = checkCell(value, lo, hi, whole, date)) {
            return CellFault{*message, titlePart};
        }
        return std::nullopt;
    };
    switch (type) {
    case IndexLevel1:
    case IndexLevel2:
    case IndexLevel3:
        if (lower < upper) {
            return checked(lower, upper, true, false, QStringLiteral("Indexspalte ") + heading);
        }
        return std::nullopt;
    // Date and time columns both run the date check, with no bounds.
    case DateColumn:
        return checked(0, 0, false, true, QStringLiteral("Datumsspalte ") + heading);
    case TimeColumn:
        return checked(0, 0, false, true, QStringLiteral("Uhrzeitspalte ") + heading);
    case PickListColumn: {
        // A column with a list takes only its entries, as they are written (the codes behind
        // them are told apart by the exact text).
        value = vb::Trim(value);
        const PickList entries = element(pickLists_, c).value_or(PickList());
        // An empty value, or a column without entries, is accepted. With entries A and B, the
        // value " C " trims to C, is not found, and the message lists A; B.
        if (value.isEmpty() || entries.empty() ||
            std::find(entries.begin(), entries.end(), value) != entries.end()) {
            return std::nullopt;
        }
        QStringList names;
        for (const QString& entry : entries) {
            names << entry;
        }
        return CellFault{QStringLiteral("Eingegebener Wert ist kein Eintrag der Auswahlliste (") +
                             names.join(QStringLiteral("; ")) + QStringLiteral(")!"),
                         QStringLiteral("Spalte ") + heading};
    }
    default:
        if (lower < upper) {
            return checked(lower, upper, false, false, QStringLiteral("Spalte ") + heading);
        }
        return std::nullopt;
    }
}

void clsFLX::paste(const QString& text) {
    controls::MSFlexGrid& g = grid();
    QString lines = text;
    // Line ends become single CRs, and one trailing CR is dropped so that a closing line break
    // adds no empty row.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    lines.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    if (lines.endsWith(QLatin1Char('\r'))) {
        lines.chop(1);
    }
    // Every value the selection takes is checked as if it were typed into its cell; a refused
    // one is replaced by the cell's own text, so the cell keeps it.
    const controls::CellRange range = g.model().selection();
    QStringList rows = lines.split(QLatin1Char('\r'));
    std::optional<std::pair<QPoint, CellFault>> first;
    // Only values that land inside the selection are checked; the rest of the text is passed on
    // unchanged.
    for (int i = 0; i < rows.size() && range.top + i <= range.bottom; ++i) {
        QStringList cells = rows[i].split(QLatin1Char('\t'));
        for (int j = 0; j < cells.size() && range.left + j <= range.right; ++j) {
            const int r = range.top + i;
            const int c = range.left + j;
            QString value = cells[j];
            if (const std::optional<CellFault> fault = cellFault(c, value)) {
                // Only the first refused value is kept, with its grid column and row, so a paste
                // with many faults shows one message.
                if (!first) {
                    first.emplace(QPoint(c, r), *fault);
                }
                cells[j] = g.TextMatrix(r, c);
            }
        }
        rows[i] = cells.join(QLatin1Char('\t'));
    }
    // The checked text goes into the grid as one block through Clip.
    g.Clip(rows.join(QLatin1Char('\r')));
    if (first) {
        // The column is named by its heading as the box's title shows it, without mark-up.
        ui::prompts().MsgBox(QStringLiteral("Zeile ") + QString::number(first->first.y()) +
                                 QStringLiteral(", ") + draw::plainTitle(first->second.titlePart) +
                                 QStringLiteral(":\n") + first->second.message,
                             ui::vbOKOnly | ui::vbExclamation,
                             editorTitle(first->second.titlePart));
    }
}

bool clsFLX::overlayOpen() const {
    return openOverlayEditor() != nullptr;
}

// The text box is tested first, so if both overlays were visible the text box is returned.
QWidget* clsFLX::openOverlayEditor() const {
    if (textBox_ && textBox_->Visible()) {
        return textBox_;
    }
    if (comboBox_ && comboBox_->Visible()) {
        return comboBox_;
    }
    return nullptr;
}

// Copies the current cell's text into every cell from the current cell through RowSel and ColSel.
// This happens only after a fillCommand in BEARBEITEN has set fillMode_.
void clsFLX::fill() {
    if (!fillMode_) {
        return;
    }
    ui::StepRunner run(editorBox("Einfügen"));
    // Only towards larger row and column numbers: a selection dragged up or left stays as it is.
    run.step([&] {
        controls::MSFlexGrid& g = grid();
        const QString text = g.Text();
        for (int r = g.Row(); r <= g.RowSel(); ++r) {
            for (int c = g.Col(); c <= g.ColSel(); ++c) {
                g.TextMatrix(r, c, text);
            }
        }
    });
    // The flag is cleared after each fill, so the next fill needs a fresh press in the fill
    // corner.
    run.step([&] { fillMode_ = false; });
}

} // namespace grid
