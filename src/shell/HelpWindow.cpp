#include "shell/HelpWindow.h"

#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace shell {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("cdlHILFE"));
    setWindowTitle(QStringLiteral("?/Hilfe"));
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(720, 600);
}

void HelpWindow::setFile(const QString& path) {
    browser_->setSource(QUrl::fromLocalFile(path));
}

void HelpWindow::showFile(const QString& path, QWidget* parent, const QString& title) {
    static QPointer<HelpWindow> window;
    if (window == nullptr) {
        window = new HelpWindow(parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->setWindowTitle(title);
    window->setFile(path);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace shell
