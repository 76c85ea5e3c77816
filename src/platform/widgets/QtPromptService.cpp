#include "platform/widgets/QtPromptService.h"

#include "platform/widgets/MessageBoxStyle.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace ui {

namespace {

// A box stands centred on the window the user works in: the active window, else the open modal
// dialog, else the program's main window. Without an active window (the desktop gave the focus
// elsewhere, or has no window manager) it would otherwise stand in the middle of the screen.
QWidget* dialogParent() {
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(widget) != nullptr && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

QString boxTitle(const QString& title) {
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

// The hourglass of a running operation would otherwise stay over the box that asks the user.
class ArrowWhileAsking {
public:
    ArrowWhileAsking() : active_(QGuiApplication::overrideCursor() != nullptr) {
        if (active_) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
        }
    }
    ~ArrowWhileAsking() {
        if (active_) {
            QGuiApplication::restoreOverrideCursor();
        }
    }
    ArrowWhileAsking(const ArrowWhileAsking&) = delete;
    ArrowWhileAsking& operator=(const ArrowWhileAsking&) = delete;

private:
    bool active_;
};

QString startPath(const FileRequest& request) {
    if (request.defaultName.isEmpty()) {
        return request.folder;
    }
    return request.folder.isEmpty() ? request.defaultName
                                    : QDir(request.folder).filePath(request.defaultName);
}

std::optional<QString> chosen(const QString& path) {
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

} // namespace

int QtPromptService::showMessage(const QString& prompt, int style, const QString& title) {
    const MessageBoxSetup setup = messageBoxSetup(style);
    ArrowWhileAsking arrow;
    QMessageBox box(setup.icon, boxTitle(title), prompt, QMessageBox::NoButton, dialogParent());
    for (QMessageBox::StandardButton button : setup.buttons) {
        box.addButton(button);
    }
    QAbstractButton* help = nullptr;
    if ((style & vbMsgBoxHelpButton) != 0) {
        help = box.addButton(QMessageBox::Help);
    }
    box.setDefaultButton(setup.defaultButton);
    box.setEscapeButton(setup.escapeButton);
    box.exec();
    // The Help button shows help and asks again.
    while (help != nullptr && box.clickedButton() == help) {
        if (helpHandler()) {
            helpHandler()();
        }
        box.exec();
    }
    const int answer = answerFor(box.standardButton(box.clickedButton()));
    return answer != 0 ? answer : answerFor(setup.escapeButton);
}

QString QtPromptService::showInput(const QString& prompt, const QString& title,
                                   const QString& defaultText) {
    ArrowWhileAsking arrow;
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(boxTitle(title));
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.textValue();
}

std::optional<PrintChoice> QtPromptService::showPrinter(const PrintRequest& request) {
    ArrowWhileAsking arrow;
    QPrinter printer;
    QPrintDialog dialog(&printer, dialogParent());
    const int minPage = std::max(1, request.minPage);
    const int maxPage = std::max(minPage, request.maxPage);
    dialog.setMinMax(minPage, maxPage);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, (request.flags & cdlPDNoPageNums) == 0);
    if ((request.flags & cdlPDPageNums) != 0 && (request.flags & cdlPDNoPageNums) == 0) {
        dialog.setFromTo(std::clamp(request.fromPage, minPage, maxPage),
                         std::clamp(request.toPage, minPage, maxPage));
        dialog.setPrintRange(QAbstractPrintDialog::PageRange);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    PrintChoice choice;
    choice.allPages = dialog.printRange() != QAbstractPrintDialog::PageRange;
    choice.fromPage = choice.allPages ? minPage : printer.fromPage();
    choice.toPage = choice.allPages ? maxPage : printer.toPage();
    choice.copies = printer.copyCount();
    choice.printerName = printer.printerName();
    choice.outputFile = printer.outputFileName();
    return choice;
}

std::optional<std::uint32_t> QtPromptService::showColor(std::uint32_t initial) {
    ArrowWhileAsking arrow;
    const QColor color = QColorDialog::getColor(QColor::fromRgb(initial), dialogParent());
    if (!color.isValid()) {
        return std::nullopt;
    }
    return color.rgb();
}

std::optional<QString> QtPromptService::showOpen(const FileRequest& request) {
    ArrowWhileAsking arrow;
    return chosen(QFileDialog::getOpenFileName(dialogParent(), request.title, startPath(request),
                                               qtFileFilter(request.filter)));
}

std::optional<QString> QtPromptService::showSave(const FileRequest& request) {
    ArrowWhileAsking arrow;
    return chosen(QFileDialog::getSaveFileName(dialogParent(), request.title, startPath(request),
                                               qtFileFilter(request.filter)));
}

std::optional<QString> QtPromptService::showFolder(const QString& title,
                                                   const QString& startFolder) {
    ArrowWhileAsking arrow;
    return chosen(QFileDialog::getExistingDirectory(dialogParent(), title, startFolder));
}

} // namespace ui
