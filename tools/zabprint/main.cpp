// zabprint [--input] [--seed N] PROJECT.mdb ID OUT.pdf [FIRST[-LAST]] (--help prints the usage)
// zabprint [--input] [--seed N] --dxf OUT.dxf PROJECT.mdb ID
//
// Prints the report pages of data set ID (an ID or a name) of the project database PROJECT.mdb
// into the PDF file OUT.pdf, without a window: the sheets FIRST to LAST as their headers number
// them (input pages 1-3, result pages 4-8, probabilistic pages 9-11), every result sheet the
// data set has when no range is given; every row of every table, on continuation sheets where
// the rows do not fit. The result pages are loaded as Show results loads them; results that are
// not current are calculated first, as Recalculate does (a probabilistic run from the seed N).
// With --input the input pages are loaded instead, as Evaluate/Input graphics loads them,
// without calculating. The data set becomes the only current one; the database is written in
// place. The PDF is written beside OUT.pdf and renamed into place when complete; the temporary
// files that killed prints left beside OUT.pdf are removed first. With --dxf the
// cross-section of result page 1 (--input: of input page 1) is exported into the drawing file
// OUT.dxf instead, as panel 14 exports the whole picture.
//
// Every message box goes to stderr and is answered with OK. Prints on stdout one line per sheet
// printed (sheet=N; a continuation sheet sheet=N (K)). Exit status: 0 printed; 1 printed after a
// message (a check, an error box) or the calculation ended early; 2 usage, file or data-set
// error, a bad range, an output that cannot be written. A project database that is damaged (an
// index that disagrees with its table included) or none is exit status 2 with the message that
// names it, before anything is read from it or written into it.
#include "cli/CommandLine.h"
#include "cli/StderrPrompts.h"
#include "platform/ui/PromptService.h"
#include "platform/vb/Error.h"
#include "zabprint/ReportPrinter.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <variant>

namespace {

// A file that can be made or replaced: its folder exists and takes new files, and it is no
// folder itself.
bool writable(const QString& path) {
    const QFileInfo file(path);
    if (file.isDir() || (file.exists() && !file.isWritable())) {
        return false;
    }
    const QFileInfo folder(file.absolutePath());
    return folder.isDir() && folder.isWritable();
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const cli::CommandLineSyntax syntax{
        QStringLiteral("zabprint"),
        QStringLiteral(
            "usage: zabprint [--input] [--seed N] PROJECT.mdb ID OUT.pdf [FIRST[-LAST]]\n"
            "       zabprint [--input] [--seed N] --dxf OUT.dxf PROJECT.mdb ID\n"
            "Prints the report pages of data set ID (an ID or a name) of the project database\n"
            "PROJECT.mdb into OUT.pdf: the sheets FIRST to LAST (input pages 1-3, result pages\n"
            "4-8, probabilistic pages 9-11), every result sheet when no range is given.\n"
            "Every row of every table is printed: a page whose tables hold more rows than\n"
            "its sheet shows is followed by continuation sheets with the rows after them,\n"
            "\"Seite 7/8 (2)\", \"(3)\", ... in the header (the window prints the rows in view).\n"
            "Results that are not current are calculated first (the database is written).\n"
            "  --input   the input pages, without calculating\n"
            "  --dxf F   export the cross-section of page 1 into the drawing file F instead\n"
            "  --seed N  draw the random numbers of a probabilistic run from seed N\n"),
        {QStringLiteral("--input")},
        {QStringLiteral("--seed"), QStringLiteral("--dxf")},
        2,
        2};
    const auto parsed = cli::parseCommandLine(syntax, QCoreApplication::arguments().mid(1));
    if (const int* exitCode = std::get_if<int>(&parsed)) {
        return *exitCode;
    }
    const cli::Arguments& arguments = std::get<cli::Arguments>(parsed);
    zabprint::Request request;
    request.project = arguments.operands[0];
    request.dataSet = arguments.operands[1];
    request.dxf = arguments.values.value(QStringLiteral("--dxf"));
    const qsizetype outputs = request.dxf.isEmpty() ? 1 : 0;
    if (arguments.operands.size() < 2 + outputs || arguments.operands.size() > 3 + outputs) {
        std::fprintf(stderr, "zabprint: %s\n%s",
                     arguments.operands.size() < 2 + outputs ? "too few arguments"
                                                             : "too many arguments",
                     qPrintable(syntax.usage));
        return 2;
    }
    request.output = request.dxf.isEmpty() ? arguments.operands[2] : request.dxf;
    request.input = arguments.has(QStringLiteral("--input"));
    if (arguments.has(QStringLiteral("--seed"))) {
        bool ok = false;
        request.seed = arguments.values[QStringLiteral("--seed")].toULongLong(&ok);
        if (!ok) {
            std::fprintf(stderr, "zabprint: --seed needs a whole number from 0\n");
            return 2;
        }
    }
    if (arguments.operands.size() > 2 + outputs) {
        request.range = zabprint::parseRange(arguments.operands[2 + outputs]);
        if (!request.range) {
            std::fprintf(stderr,
                         "zabprint: %s is no range of sheets (FIRST or FIRST-LAST, 1 to 11)\n",
                         qPrintable(arguments.operands[2 + outputs]));
            return 2;
        }
    }
    if (!writable(request.output)) {
        std::fprintf(stderr, "zabprint: %s cannot be written\n", qPrintable(request.output));
        return 2;
    }

    // The messages on stderr, answered as zabcalc answers them, and counted.
    cli::StderrPrompts prompts;
    ui::ScopedPromptService promptScope(prompts);
    zabprint::Outcome outcome;
    try {
        outcome = zabprint::print(request);
    } catch (const vb::RuntimeError& error) {
        std::fprintf(stderr, "zabprint: %s: %d %s\n", qPrintable(request.project), error.number(),
                     qPrintable(error.error().english));
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zabprint: %s: %s\n", qPrintable(request.project), error.what());
        return 2;
    }
    if (!outcome.calculationCompleted) {
        if (!outcome.reason.isEmpty()) {
            std::fprintf(stderr, "zabprint: %s: %s\n", qPrintable(request.project),
                         qPrintable(outcome.reason));
        }
        std::fprintf(stderr, "zabprint: the calculation ended early; nothing was printed\n");
        return 1;
    }
    for (const zabprint::PrintedSheet& sheet : outcome.sheets) {
        if (sheet.continuation > 1) {
            std::printf("sheet=%d (%d)\n", sheet.sheet, sheet.continuation);
        } else {
            std::printf("sheet=%d\n", sheet.sheet);
        }
    }
    return prompts.messages > 0 ? 1 : 0;
}
