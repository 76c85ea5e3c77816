#pragma once

#include <QMessageBox>
#include <QString>
#include <vector>

namespace ui {

// How a message-box style code looks as a QMessageBox.
struct MessageBoxSetup {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<QMessageBox::StandardButton> buttons; // in the order they appear
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // The button that Escape and the close box stand for: Cancel, else No, else the single OK;
    // Abort for Abort/Retry/Ignore, which has no way out otherwise.
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;

    bool operator==(const MessageBoxSetup&) const = default;
};

MessageBoxSetup messageBoxSetup(int style);

QMessageBox::StandardButton standardButtonFor(int answer);
// vbOK, vbCancel, ... of a button; 0 for a button that is not a message-box answer.
int answerFor(QMessageBox::StandardButton button);

// A file-dialog filter in Qt's form. The classic form "Text|*.txt;*.csv|Alle|*.*" becomes
// "Text (*.txt *.csv);;Alle (*)"; a filter without '|' is already in Qt's form.
QString qtFileFilter(const QString& filter);

} // namespace ui
