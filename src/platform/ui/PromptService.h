#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ui {

// Message-box style codes: buttons + icon + default button, added together.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;

inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;

inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;

// A Help button beside the others; it runs the help handler in force and leaves the box open.
inline constexpr int vbMsgBoxHelpButton = 16384;

// Answers of a message box.
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

// The parts of a style code. Bits beyond these (modality, help button) are ignored.
constexpr int buttonsOf(int style) {
    return style & 0x0F;
}
constexpr int iconOf(int style) {
    return style & 0x70;
}
constexpr int defaultButtonOf(int style) {
    return style & 0xF00;
}

// The answers a box of that style offers, in the order its buttons appear. An unknown buttons
// code shows OK alone.
std::vector<int> answersOf(int style);
bool offersAnswer(int style, int answer);
// The answer of the first button: what a box gives when nobody is there to choose.
int firstAnswer(int style);

// The program title, shown by every box that has no title of its own.
inline const QString applicationTitle = QStringLiteral("ZAB");

// The print dialog: page range limits and the range it starts with.
struct PrintRequest {
    int flags = 0; // cdlPD* flags, see below
    int minPage = 1;
    int maxPage = 1;
    int fromPage = 1;
    int toPage = 1;
};

// Print dialog flags the program uses.
inline constexpr int cdlPDAllPages = 0x0;
inline constexpr int cdlPDPageNums = 0x2;   // start with the page range selected
inline constexpr int cdlPDNoPageNums = 0x8; // no page range choice

// What the user chose in the print dialog. An empty output file means a printer.
struct PrintChoice {
    int fromPage = 1;
    int toPage = 1;
    bool allPages = true;
    int copies = 1;
    QString printerName;
    QString outputFile;
};

// Open, save and folder dialogs. The filter is either Qt's ("Bilder (*.bmp *.jpg);;Alle (*)")
// or the classic one ("Bilder|*.bmp;*.jpg|Alle|*.*").
struct FileRequest {
    QString title;
    QString folder;
    QString filter;
    QString defaultName;
};

// Every question the program asks the user goes through one service, so that a test can
// answer it and a headless tool can run without anybody at the screen.
//
// The public members normalise their arguments (an empty title becomes the program title) and
// hand them to the implementation; a common dialog answers nullopt when the user cancelled.
class PromptService {
public:
    virtual ~PromptService() = default;

    int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {});
    // The text typed, or the empty text on Cancel.
    QString InputBox(const QString& prompt, const QString& title = {},
                     const QString& defaultText = {});
    std::optional<PrintChoice> ShowPrinter(const PrintRequest& request);
    // Colours as QRgb (0xAARRGGBB); the dialog answers opaque colours.
    std::optional<std::uint32_t> ShowColor(std::uint32_t initial);
    std::optional<QString> ShowOpen(const FileRequest& request);
    std::optional<QString> ShowSave(const FileRequest& request);
    std::optional<QString> BrowseFolder(const QString& title, const QString& startFolder);

protected:
    virtual int showMessage(const QString& prompt, int style, const QString& title) = 0;
    virtual QString showInput(const QString& prompt, const QString& title,
                              const QString& defaultText) = 0;
    virtual std::optional<PrintChoice> showPrinter(const PrintRequest& request) = 0;
    virtual std::optional<std::uint32_t> showColor(std::uint32_t initial) = 0;
    virtual std::optional<QString> showOpen(const FileRequest& request) = 0;
    virtual std::optional<QString> showSave(const FileRequest& request) = 0;
    virtual std::optional<QString> showFolder(const QString& title, const QString& startFolder) = 0;
};

// The service without a screen: writes every prompt to stderr and answers with the box's first
// button (OK, Yes, Abort, Retry); the input box answers its default text. The common dialogs
// are cancelled, since nobody can choose a printer, colour or file.
class ConsolePromptService : public PromptService {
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

// What the Help button of a message box shows; set by the caller around the question.
using HelpHandler = std::function<void()>;
const HelpHandler& helpHandler();

class ScopedHelpHandler {
public:
    explicit ScopedHelpHandler(HelpHandler handler);
    ~ScopedHelpHandler();
    ScopedHelpHandler(const ScopedHelpHandler&) = delete;
    ScopedHelpHandler& operator=(const ScopedHelpHandler&) = delete;

private:
    HelpHandler previous_;
};

// The service in force: the installed one, or a console service when none is installed.
PromptService& prompts();
// Installs a service for the rest of the run (nullptr: back to the console service); returns
// the previous one. The caller keeps the service alive while it is installed.
PromptService* setPromptService(PromptService* service);

// Installs a service for the lifetime of the guard and then restores the previous one.
class ScopedPromptService {
public:
    explicit ScopedPromptService(PromptService& service);
    ~ScopedPromptService();
    ScopedPromptService(const ScopedPromptService&) = delete;
    ScopedPromptService& operator=(const ScopedPromptService&) = delete;

private:
    PromptService* previous_;
};

} // namespace ui
