#pragma once

// The prompt service of the headless tools.

#include "platform/ui/PromptService.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace cli {

// Writes every message box to stderr ("[title] text") and answers it with OK (or the box's
// first button), or, when told to cancel, with Cancel wherever the box offers it. The input
// box answers its default text; the common dialogs are cancelled. Counts the message boxes.
class StderrPrompts : public ui::PromptService {
public:
    explicit StderrPrompts(bool cancel = false) : cancel_(cancel) {}
    int messages = 0;

protected:
    int showMessage(const QString& prompt, int style, const QString& title) override;
    QString showInput(const QString& prompt, const QString& title,
                      const QString& defaultText) override;
    std::optional<ui::PrintChoice> showPrinter(const ui::PrintRequest&) override { return {}; }
    std::optional<std::uint32_t> showColor(std::uint32_t) override { return {}; }
    std::optional<QString> showOpen(const ui::FileRequest&) override { return {}; }
    std::optional<QString> showSave(const ui::FileRequest&) override { return {}; }
    std::optional<QString> showFolder(const QString&, const QString&) override { return {}; }

private:
    bool cancel_;
};

} // namespace cli
