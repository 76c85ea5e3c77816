#pragma once

#include <QDialog>

class QTextBrowser;

namespace shell {

// The program's help: the HTML documents beside the program (the manual, the readme, the notes)
// in a window of its own.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    void setFile(const QString& path);

    // Shows the file in the one help window of the program (made on first use), titled `title`.
    static void showFile(const QString& path, QWidget* parent,
                         const QString& title = QStringLiteral("?/Hilfe"));

private:
    QTextBrowser* browser_;
};

} // namespace shell
