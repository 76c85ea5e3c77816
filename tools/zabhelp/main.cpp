// zabhelp SOURCES PROGRAM_FOLDER
// Writes the help documents of the program into its program folder: the manual ZAB.html (from
// SOURCES/ZAB.html) with its pictures in ZAB-Hilfe/, drawn by the program's own windows on a
// small sample installation, and the readme ZAB.odt and the notes ZAB_H.odt (from
// SOURCES/ReadMe.md and SOURCES/Hinweise.md), each also as a page of the help window
// (ZAB_ReadMe.html, ZAB_Hinweise.html). The template databases must be in PROGRAM_FOLDER.
#include "cli/CommandLine.h"
#include "zabhelp/HelpPictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <cstdio>
#include <variant>

namespace {

bool fail(const QString& message) {
    std::fprintf(stderr, "zabhelp: %s\n", qPrintable(message));
    return false;
}

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// A document from a Markdown source, twice: as a word-processor document (`odt`) and as a
// page for the program's help window (`html`), titled by its first heading.
bool writeDocument(const QString& source, const QString& odt, const QString& html) {
    const QString text = readText(source);
    if (text.isEmpty()) {
        return fail(QStringLiteral("cannot read ") + source);
    }
    QTextDocument document;
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(11);
    document.setDefaultFont(font);
    document.setMarkdown(text);
    const QString firstLine = text.section(QLatin1Char('\n'), 0, 0);
    if (firstLine.startsWith(QLatin1String("# "))) {
        document.setMetaInformation(QTextDocument::DocumentTitle, firstLine.mid(2).trimmed());
    }
    QTextDocumentWriter writer(odt, "odf");
    if (!writer.write(&document)) {
        return fail(QStringLiteral("cannot write ") + odt);
    }
    QFile page(html);
    if (!page.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        page.write(document.toHtml().toUtf8()) < 0 || !page.flush()) {
        return fail(QStringLiteral("cannot write ") + html);
    }
    return true;
}

bool copyManual(const QString& source, const QString& target) {
    QFile::remove(target);
    if (!QFile::copy(source, target)) {
        return fail(QStringLiteral("cannot copy ") + source + QStringLiteral(" to ") + target);
    }
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                 QFile::ReadOther);
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const cli::CommandLineSyntax syntax{
        QStringLiteral("zabhelp"),
        QStringLiteral("usage: zabhelp SOURCES PROGRAM_FOLDER\n"
                       "Writes the manual ZAB.html with its pictures (ZAB-Hilfe/), the readme\n"
                       "ZAB.odt and the notes ZAB_H.odt, both also as HTML (ZAB_ReadMe.html,\n"
                       "ZAB_Hinweise.html), from the sources in SOURCES into the program\n"
                       "folder, which must hold the template databases.\n"),
        {},
        {},
        2};
    const auto parsed = cli::parseCommandLine(syntax, QCoreApplication::arguments().mid(1));
    if (const int* exitCode = std::get_if<int>(&parsed)) {
        return *exitCode;
    }
    const QStringList& operands = std::get<cli::Arguments>(parsed).operands;
    const QDir sources(operands[0]);
    const QDir program(operands[1]);
    const QString pictures = program.filePath(QStringLiteral("ZAB-Hilfe"));
    if (!QDir().mkpath(pictures)) {
        fail(QStringLiteral("cannot make ") + pictures);
        return 1;
    }
    const bool written = copyManual(sources.filePath(QStringLiteral("ZAB.html")),
                                    program.filePath(QStringLiteral("ZAB.html"))) &&
                         writeDocument(sources.filePath(QStringLiteral("ReadMe.md")),
                                       program.filePath(QStringLiteral("ZAB.odt")),
                                       program.filePath(QStringLiteral("ZAB_ReadMe.html"))) &&
                         writeDocument(sources.filePath(QStringLiteral("Hinweise.md")),
                                       program.filePath(QStringLiteral("ZAB_H.odt")),
                                       program.filePath(QStringLiteral("ZAB_Hinweise.html")));
    if (!written) {
        return 1;
    }
    const QString failure = zabhelp::drawPictures(program.absolutePath(), pictures);
    if (!failure.isEmpty()) {
        fail(failure);
        return 1;
    }
    return 0;
}
