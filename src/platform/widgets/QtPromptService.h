#pragma once

#include "platform/ui/PromptService.h"

namespace ui {

// The prompt service on the screen: QMessageBox, QInputDialog and Qt's print, colour, file and
// folder dialogs, modal to the active window (else the open modal dialog, else the main window)
// and centred on it. A box without a title of its own shows the application's display name.
// While a prompt is open the hourglass gives way to the arrow.
class QtPromptService : public PromptService {
protected:
    int showMessage(const QString& prompt, int style, const QString& title) override;
    QString showInput(const QString& prompt, const QString& title,
                      const QString& defaultText) override;
    std::optional<PrintChoice> showPrinter(const PrintRequest& request) override;
    std::optional<std::uint32_t> showColor(std::uint32_t initial) override;
    std::optional<QString> showOpen(const FileRequest& request) override;
    std::optional<QString> showSave(const FileRequest& request) override;
    std::optional<QString> showFolder(const QString& title, const QString& startFolder) override;
};

} // namespace ui
