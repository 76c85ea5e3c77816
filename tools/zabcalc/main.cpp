// zabcalc [--cancel] DATABASE DATASET
//
// Makes DATASET (an ID or a name) the only current data set of the project database DATABASE,
// which is written in place, and runs its calculation. Every message box goes to stderr and is
// answered with OK (with --cancel: Cancel wherever the box offers it). Prints on stdout, one
// per line: result=true|false; when a critical surface exists eta=, nrg=, nrgl= and, for
// circles, xm=, ym=, r=; and seconds= (wall time of the calculation).
// Exit status: 0 result true, 1 result false, 2 usage or file error.
#include "platform/ui/PromptService.h"
#include "platform/vb/Error.h"
#include "zabcalc/Runner.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

void print(const char* name, double value) {
    std::printf("%s=%s\n", name, qPrintable(QString::number(value, 'g', 7)));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool cancel = arguments.removeAll(QStringLiteral("--cancel")) > 0;
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: zabcalc [--cancel] DATABASE DATASET\n");
        return 2;
    }

    zabcalc::StderrPromptService prompts(cancel);
    ui::ScopedPromptService promptScope(prompts);
    zabcalc::Outcome outcome;
    try {
        outcome = zabcalc::calculate(arguments[0], arguments[1]);
    } catch (const vb::RuntimeError& error) {
        std::fprintf(stderr, "zabcalc: %s: %d %s\n", qPrintable(arguments[0]), error.number(),
                     qPrintable(error.error().english));
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zabcalc: %s: %s\n", qPrintable(arguments[0]), error.what());
        return 2;
    }

    std::printf("result=%s\n", outcome.result ? "true" : "false");
    if (const auto& surface = outcome.critical) {
        print("eta", surface->ETA);
        std::printf("nrg=%d\nnrgl=%d\n", int(surface->NRG), int(surface->NRGL));
        if (surface->circle) {
            print("xm", surface->XM);
            print("ym", surface->YM);
            print("r", surface->R);
        }
    }
    // Qt's number texts: a point whatever the user's locale.
    std::printf("seconds=%s\n", qPrintable(QString::number(outcome.seconds, 'f', 3)));
    return outcome.result ? 0 : 1;
}
