// The grid editor: the row filter.
#include "grid/EditorBoxes.h"
#include "grid/GridRules.h"
#include "grid/clsFLX.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"

namespace grid {

namespace {

const QString filterTitle = QStringLiteral("Zeilenfilter");

// Asks until the answer is accepted; nothing when the user cancels at the message about an
// invalid answer.
template <class Accept>
std::optional<std::int16_t> askFilterNumber(const QString& prompt, const QString& defaultAnswer,
                                            const QString& invalid, Accept accept) {
    for (;;) {
        const auto number =
            filterNumber(ui::prompts().InputBox(prompt, filterTitle, defaultAnswer));
        if (number && accept(*number)) {
            return number;
        }
        if (ui::prompts().MsgBox(invalid, ui::vbOKCancel | ui::vbExclamation,
                                 editorTitle(filterTitle)) != ui::vbOK) {
            return std::nullopt;
        }
    }
}

} // namespace

void clsFLX::ZEILENFILTER() {
    ui::StepRunner run(editorBox(filterTitle));
    const auto any = [](std::int16_t) { return true; };
    const QString lastInvalid =
        QStringLiteral("Ungültige Angabe für die Nummer der letzten Zeile!");
    std::int16_t first = 0;
    std::int16_t last = 0;
    std::int16_t count = 0;
    std::int16_t step = 0;

    // Cancel at a message leaves the filter before any row is removed.
    const auto take = [&](std::int16_t& target, const std::optional<std::int16_t>& answer) {
        if (!answer) {
            return run.leave();
        }
        target = *answer;
        return ui::Flow::Next;
    };
    run.step([&] {
        return take(first,
                    askFilterNumber(
                        QStringLiteral("Erste Zeile: "), QStringLiteral("0"),
                        QStringLiteral("Ungültige Angabe für die Nummer der ersten Zeile!"), any));
    });
    run.step([&] {
        const QString lastRow = QString::number(grid().Rows() - 2);
        return take(last,
                    askFilterNumber(QStringLiteral("Letzte Zeile: "), lastRow, lastInvalid, any));
    });
    run.step([&] {
        const std::int16_t range = vb::CInt(double(last - first));
        return take(count, askFilterNumber(QStringLiteral("Reduzierte Zeilenanzahl: "),
                                           QString::number(range), lastInvalid,
                                           [&](std::int16_t n) { return n >= 1 && n <= range; }));
    });
    run.step([&] { step = filterStep(last - first, count); });
    // From the bottom up, so that the rows still to be looked at keep their numbers; the rows
    // before the first and after the last stay.
    for (int r = last; r >= first && !run.left(); --r) {
        run.step([&] {
            if (step == 0) {
                vb::raise(vb::DivisionByZero);
            }
            if (r % step != 0) {
                grid().RemoveItem(r);
            }
        });
    }
    run.step([&] { AKTUALISIEREN(); });
    run.step([&] { NUMMERIEREN(); });
}

} // namespace grid
