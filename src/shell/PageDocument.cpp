#include "shell/PageDocument.h"

#include "pages/PageFrame.h"
#include "platform/draw/PictureBox.h"
#include "platform/env/Files.h"
#include "platform/vb/Error.h"
#include "platform/vb/FileError.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QUrl>

namespace shell {

std::unique_ptr<QTextDocument> pageDocument(pages::PageFrame* page) {
    auto document = std::make_unique<QTextDocument>();
    if (page == nullptr) {
        return document;
    }
    QTextCursor cursor(document.get());
    bool first = true;
    // The controls in the order the page made them.
    for (QObject* child : page->children()) {
        auto* box = dynamic_cast<draw::PictureBox*>(child);
        if (box == nullptr || !box->isVisibleTo(page)) {
            continue;
        }
        if (!first) {
            cursor.insertBlock();
        }
        first = false;
        cursor.insertText(box->objectName());
        cursor.insertBlock();
        const QImage image = box->surface().image();
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setImage(image);
        const QUrl name(box->objectName() + QStringLiteral(".png"));
        document->addResource(QTextDocument::ImageResource, name, image);
        cursor.insertImage(name.toString());
    }
    if (!first) {
        cursor.insertBlock();
    }
    return document;
}

QString writePageDocument(pages::PageFrame* page, const QString& folder) {
    const QString stem = QStringLiteral("Seite") +
                         (page != nullptr ? QString::number(page->frame().sheet) : QString()) +
                         QLatin1Char('-');
    QString path;
    for (int k = 1;; ++k) {
        path = env::joinPath(folder, stem + QString::number(k) + QStringLiteral(".odt"));
        if (!env::fileExists(path)) {
            break;
        }
    }
    const std::unique_ptr<QTextDocument> document = pageDocument(page);
    // The document is made in memory and saved whole: a file that cannot be written leaves
    // nothing half-written (and Qt's document writer leaks its zip writer when its file fails).
    QBuffer odf;
    odf.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&odf, "odf");
    QSaveFile file(path);
    if (!writer.write(document.get()) || !file.open(QIODevice::WriteOnly) ||
        file.write(odf.data()) != odf.size() || !file.commit()) {
        vb::raiseFileError(
            vb::PathFileAccessError, path,
            vb::Phrase{QStringLiteral("The document %1 cannot be written"),
                       QStringLiteral("Das Dokument %1 kann nicht geschrieben werden")}
                .arg(path));
    }
    return path;
}

} // namespace shell
