#include "cli/StderrPrompts.h"

#include <cstdio>

namespace cli {

int StderrPrompts::showMessage(const QString& prompt, int style, const QString& title) {
    ++messages;
    std::fprintf(stderr, "[%s] %s\n", qPrintable(title), qPrintable(prompt));
    if (cancel_ && ui::offersAnswer(style, ui::vbCancel)) {
        return ui::vbCancel;
    }
    return ui::firstAnswer(style);
}

QString StderrPrompts::showInput(const QString& prompt, const QString& title,
                                 const QString& defaultText) {
    std::fprintf(stderr, "[%s] %s\n", qPrintable(title), qPrintable(prompt));
    return defaultText;
}

} // namespace cli
