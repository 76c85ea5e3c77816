#include "cli/CommandLine.h"

#include <cstdio>

namespace cli {

namespace {

int wrongCall(const CommandLineSyntax& syntax, const QString& reason) {
    std::fprintf(stderr, "%s: %s\n%s", qPrintable(syntax.tool), qPrintable(reason),
                 qPrintable(syntax.usage));
    return 2;
}

bool isOption(const QString& argument) {
    return argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
}

} // namespace

std::variant<Arguments, int> parseCommandLine(const CommandLineSyntax& syntax,
                                              const QStringList& arguments) {
    Arguments parsed;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnded || !isOption(argument)) {
            parsed.operands << argument;
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            std::fputs(qPrintable(syntax.usage), stdout);
            return 0;
        } else if (syntax.switches.contains(argument)) {
            parsed.switches.insert(argument);
        } else if (syntax.valued.contains(argument)) {
            if (i + 1 >= arguments.size() || isOption(arguments[i + 1])) {
                return wrongCall(syntax, argument + QStringLiteral(" needs a value"));
            }
            parsed.values.insert(argument, arguments[++i]);
        } else {
            return wrongCall(syntax, QStringLiteral("unknown option ") + argument);
        }
    }
    // --help counts wherever it stands, so the operands are checked only after all options.
    if (parsed.operands.size() < syntax.operands ||
        parsed.operands.size() > syntax.operands + syntax.optionalOperands) {
        return wrongCall(syntax, parsed.operands.size() < syntax.operands
                                     ? QStringLiteral("too few arguments")
                                     : QStringLiteral("too many arguments"));
    }
    return parsed;
}

} // namespace cli
