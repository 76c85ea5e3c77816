#include "platform/widgets/MessageBoxStyle.h"

#include "platform/ui/PromptService.h"

#include <QStringList>
#include <algorithm>

namespace ui {

namespace {

QMessageBox::Icon iconFor(int style) {
    switch (iconOf(style)) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

bool has(const std::vector<QMessageBox::StandardButton>& buttons,
         QMessageBox::StandardButton button) {
    return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

} // namespace

MessageBoxSetup messageBoxSetup(int style) {
    MessageBoxSetup setup;
    setup.icon = iconFor(style);
    for (int answer : answersOf(style)) {
        setup.buttons.push_back(standardButtonFor(answer));
    }
    // A default button beyond the last button falls back to the first, as the classic box does.
    const auto index = static_cast<std::size_t>(defaultButtonOf(style) / vbDefaultButton2);
    setup.defaultButton = setup.buttons[index < setup.buttons.size() ? index : 0];

    if (has(setup.buttons, QMessageBox::Cancel)) {
        setup.escapeButton = QMessageBox::Cancel;
    } else if (has(setup.buttons, QMessageBox::No)) {
        setup.escapeButton = QMessageBox::No;
    } else if (has(setup.buttons, QMessageBox::Abort)) {
        setup.escapeButton = QMessageBox::Abort;
    } else {
        setup.escapeButton = setup.buttons.front();
    }
    return setup;
}

QMessageBox::StandardButton standardButtonFor(int answer) {
    switch (answer) {
    case vbOK:
        return QMessageBox::Ok;
    case vbCancel:
        return QMessageBox::Cancel;
    case vbAbort:
        return QMessageBox::Abort;
    case vbRetry:
        return QMessageBox::Retry;
    case vbIgnore:
        return QMessageBox::Ignore;
    case vbYes:
        return QMessageBox::Yes;
    case vbNo:
        return QMessageBox::No;
    default:
        return QMessageBox::NoButton;
    }
}

int answerFor(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Ok:
        return vbOK;
    case QMessageBox::Cancel:
        return vbCancel;
    case QMessageBox::Abort:
        return vbAbort;
    case QMessageBox::Retry:
        return vbRetry;
    case QMessageBox::Ignore:
        return vbIgnore;
    case QMessageBox::Yes:
        return vbYes;
    case QMessageBox::No:
        return vbNo;
    default:
        return 0;
    }
}

QString qtFileFilter(const QString& filter) {
    if (!filter.contains(QLatin1Char('|'))) {
        return filter;
    }
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == QLatin1String("*.*")) {
                pattern = QStringLiteral("*");
            }
        }
        filters << parts[i].trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace ui
