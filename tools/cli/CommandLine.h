#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <variant>

namespace cli {

// What a developer tool accepts on its command line.
struct CommandLineSyntax {
    QString tool;             // the tool's name, for its messages
    QString usage;            // the usage text, one or more lines, printed as it is
    QStringList switches;     // options without a value ("--cancel")
    QStringList valued;       // options that take the next argument as their value ("--seed")
    int operands = 0;         // how many operands (paths, names) the tool needs
    int optionalOperands = 0; // how many more it may take after them
};

// A command line that passed: the switches given, the values of the valued options, and the
// operands in their order.
struct Arguments {
    QSet<QString> switches;
    QHash<QString, QString> values;
    QStringList operands;

    bool has(const QString& option) const {
        return switches.contains(option) || values.contains(option);
    }
};

// Reads the arguments after the program's name. `--help` or `-h` prints the usage on stdout and
// gives exit status 0; a wrong call (an unknown option, a valued option without its value, a
// wrong number of operands) prints the reason and the usage on stderr and gives exit status 2.
// Options may stand before, between or after the operands; anything that begins with '-' is an
// option, never a path, unless it follows "--", which ends the options.
std::variant<Arguments, int> parseCommandLine(const CommandLineSyntax& syntax,
                                              const QStringList& arguments);

} // namespace cli
