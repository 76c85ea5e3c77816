// The help window on the manual, the readme and the notes that the build lays beside the
// program.
#include "shell/HelpWindow.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// The pictures the document names, in their order.
QStringList pictureNames(const QTextDocument& document) {
    // Walks every block and every fragment in it, so a picture that occurs twice in the text is
    // listed twice. The count checked below therefore counts occurrences, not distinct files.
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) {
                names << format.toImageFormat().name();
            }
        }
    }
    return names;
}

// A resource counts as a picture if its bytes decode to an image, or if it already holds a QImage
// or a QPixmap. This lets both raw file contents and decoded images pass.
bool isPicture(const QVariant& resource) {
    if (resource.canConvert<QByteArray>() && !QImage::fromData(resource.toByteArray()).isNull()) {
        return true;
    }
    return !resource.value<QImage>().isNull() || !resource.value<QPixmap>().isNull();
}

TEST(HelpWindow, shows_the_manual_beside_the_program_with_its_pictures) {
    // The manual is expected in the folder named by ZAB_PROGRAM_DIR. The ASSERT stops the test and
    // prints the path if the build did not put it there, before any window is made.
    const QString manual = qEnvironmentVariable("ZAB_PROGRAM_DIR") + "/ZAB.html";
    ASSERT_TRUE(QFile::exists(manual)) << manual.toStdString();
    shell::HelpWindow help;
    help.setFile(manual);
    // findChild returns the first QTextBrowser below the window, so every check reads the document
    // of that browser.
    const auto* browser = help.findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    const QTextDocument& document = *browser->document();
    EXPECT_EQ(document.metaInformation(QTextDocument::DocumentTitle), "ZAB – Handbuch");
    EXPECT_TRUE(document.toPlainText().contains("Projekte und Datensätze"));
    const QStringList pictures = pictureNames(document);
    // Four image occurrences. Each must then resolve through document.resource to real picture
    // data, not only be named in the HTML.
    EXPECT_EQ(pictures.size(), 4);
    for (const QString& name : pictures) {
        EXPECT_TRUE(isPicture(document.resource(QTextDocument::ImageResource, QUrl(name))))
            << name.toStdString();
    }
}

TEST(HelpWindow, shows_the_readme_and_the_notes_that_the_build_writes_as_pages) {
    struct Page {
        const char* file;
        const char* title;
        const char* text;
    };
    // Each entry pairs a file with its title and a phrase from its body, and the same checks run
    // for both. SCOPED_TRACE tags any failure with the file name.
    for (const Page page : {Page{"ZAB_ReadMe.html", "ZAB – ReadMe", "Standsicherheit"},
                            Page{"ZAB_Hinweise.html", "ZAB – Hinweise", "Stand dieser Ausgabe"}}) {
        SCOPED_TRACE(page.file);
        const QString path = qEnvironmentVariable("ZAB_PROGRAM_DIR") + "/" + page.file;
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        shell::HelpWindow help;
        help.setFile(path);
        const auto* browser = help.findChild<QTextBrowser*>();
        ASSERT_NE(browser, nullptr);
        const QTextDocument& document = *browser->document();
        EXPECT_EQ(document.metaInformation(QTextDocument::DocumentTitle),
                  QString::fromUtf8(page.title));
        // Besides the metadata, the visible text itself must begin with the title.
        EXPECT_TRUE(document.toPlainText().startsWith(QString::fromUtf8(page.title)));
        EXPECT_TRUE(document.toPlainText().contains(QString::fromUtf8(page.text)));
    }
}

} // namespace
