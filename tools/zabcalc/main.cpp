// zabcalc [--cancel] [--seed N] DATABASE DATASET (--help prints the usage)
//
// Makes DATASET (an ID or a name) the only current data set of the project database DATABASE,
// which is written in place, and runs its calculation through the program's calculation
// service. Every message box goes to stderr and is answered with OK (with --cancel: Cancel
// wherever the box offers it). A probabilistic run draws its random numbers from the seed N (a
// whole number from 0), else from the clock.
// Prints on stdout, one per line: result=true|false; when a critical surface exists eta=,
// nrg=, nrgl= and, for circles, xm=, ym=, r=; after a probabilistic run the statistics of P4:
// rq=, str=, sq=, sts=, zq=, stz=, mq=, stm=, pf=, pfz=, pfm=, pfn=, ben=, pfx=, pfp=, bep=,
// nv=, nvu=; and seconds= (wall time of the calculation).
// Exit status: 0 result true, 1 result false, 2 usage or file error; 0 after --help.
//
// result=true only when the run completed without showing any message box: a box during the
// reading or the run (a check, a value that its OK replaces, an error box) makes the result
// false with the first box's text as the reason on stderr. The file is written only for a
// result of true: the preparation (the data set made the only current one, its A1 row created
// anew, the rows of the earlier run removed) and the run's rows are one transaction, rolled
// back when the run ends early or shows a box, so the results stored before stay. Values are
// printed only as the result tables hold them, never made up: a run whose critical surface
// (A1 with its A2 or A3 row) or statistics (P4) cannot be read back whole prints result=false
// and the reason on stderr. A method or calculation code (E2.BVERF, E2.BTYP) that the
// calculation cannot read as a number is an input error: the run does not start and nothing is
// written. A file that is no sound project database (damaged, an index that disagrees with its
// table included, or without the tables and columns of a project) is a file error with the
// message that names it, found before anything is read from it: nothing is written into it, and
// a data set it seems to lack is not looked for. A commit that fails is a file error as well, and
// the file stays as it was.
#include "cli/CommandLine.h"
#include "cli/StderrPrompts.h"
#include "engine/CalculationService.h"
#include "platform/vb/Error.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>
#include <variant>

namespace {

void print(const char* name, double value) {
    std::printf("%s=%s\n", name, qPrintable(QString::number(value, 'g', 7)));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const cli::CommandLineSyntax syntax{
        QStringLiteral("zabcalc"),
        QStringLiteral(
            "usage: zabcalc [--cancel] [--seed N] DATABASE DATASET\n"
            "Runs the calculation of the data set DATASET (an ID or a name) of the project\n"
            "database DATABASE in place and prints the result.\n"
            "  --cancel  answer Cancel wherever a message box offers it (else OK)\n"
            "  --seed N  draw the random numbers of a probabilistic run from seed N\n"),
        {QStringLiteral("--cancel")},
        {QStringLiteral("--seed")},
        2};
    const auto parsed = cli::parseCommandLine(syntax, QCoreApplication::arguments().mid(1));
    if (const int* exitCode = std::get_if<int>(&parsed)) {
        return *exitCode;
    }
    const cli::Arguments& arguments = std::get<cli::Arguments>(parsed);
    const bool cancel = arguments.has(QStringLiteral("--cancel"));
    std::optional<std::uint64_t> seed;
    if (arguments.has(QStringLiteral("--seed"))) {
        bool ok = false;
        const qulonglong value = arguments.values[QStringLiteral("--seed")].toULongLong(&ok);
        if (!ok) {
            std::fprintf(stderr, "zabcalc: --seed needs a whole number from 0\n");
            return 2;
        }
        seed = value;
    }
    const QStringList& operands = arguments.operands;

    cli::StderrPrompts prompts(cancel);
    engine::CalculationOptions options;
    options.seed = seed;
    options.messageFails = true;
    engine::CalculationOutcome outcome;
    try {
        outcome = engine::calculate(operands[0], operands[1], prompts, nullptr, options);
    } catch (const vb::RuntimeError& error) {
        std::fprintf(stderr, "zabcalc: %s: %d %s\n", qPrintable(operands[0]), error.number(),
                     qPrintable(error.error().english));
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zabcalc: %s: %s\n", qPrintable(operands[0]), error.what());
        return 2;
    }

    if (!outcome.reason.isEmpty()) {
        std::fprintf(stderr, "zabcalc: %s: %s\n", qPrintable(operands[0]),
                     qPrintable(outcome.reason));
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
    if (const auto& p = outcome.probabilistic) {
        const std::pair<const char*, float> values[] = {
            {"rq", p->RQ},   {"str", p->STR}, {"sq", p->SQ},   {"sts", p->STS},
            {"zq", p->ZQ},   {"stz", p->STZ}, {"mq", p->MQ},   {"stm", p->STM},
            {"pf", p->PF},   {"pfz", p->PFZ}, {"pfm", p->PFM}, {"pfn", p->PFN},
            {"ben", p->BEN}, {"pfx", p->PFX}, {"pfp", p->PFP}, {"bep", p->BEP}};
        for (const auto& [name, value] : values) {
            print(name, value);
        }
        std::printf("nv=%d\nnvu=%d\n", int(p->NV), int(p->NVU));
    }
    // Qt's number texts: a point whatever the user's locale.
    std::printf("seconds=%s\n", qPrintable(QString::number(outcome.seconds, 'f', 3)));
    return outcome.result ? 0 : 1;
}
