#pragma once

// Starts the headless calculation runner and collects what it prints.

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace enginetest {

struct ZabcalcOutcome {
    int exitCode = -1;
    QStringList out; // one line per value: result=..., eta=..., ...
    QString err;     // the message boxes

    // The value printed as name=value; empty when there is none.
    QString value(const QString& name) const {
        for (const QString& line : out) {
            if (line.startsWith(name + QLatin1Char('='))) {
                return line.mid(name.size() + 1);
            }
        }
        return {};
    }
};

inline ZabcalcOutcome zabcalc(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(ZABCALC_PATH), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    ZabcalcOutcome o;
    o.exitCode = process.exitCode();
    o.out = QString::fromLocal8Bit(process.readAllStandardOutput())
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    o.err = QString::fromLocal8Bit(process.readAllStandardError());
    return o;
}

} // namespace enginetest
