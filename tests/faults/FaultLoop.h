// Fault loops: an operation of the program runs in a child process that is killed at the n-th
// write of a database file or at a random moment; afterwards every database the operation
// touches must pass the engine's integrity check and hold either its old or its new content,
// never a mixture, and the next start-up must find the same.
#pragma once

#include "FaultLayout.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace faults {

struct Report {
    Operation operation = Operation::StartFresh;
    int writes = 0;         // the writes an uninterrupted run counts
    int killedAtWrite = 0;  // runs killed at the n-th write
    int killedAtRandom = 0; // runs killed at a random moment
    int ranThrough = 0;     // random kills that came after the end
    QStringList failures;   // what was found damaged, torn or mixed, one line per finding

    int kills() const { return killedAtWrite + killedAtRandom; }
};

// Runs `operation` once uninterrupted, then kills it at `atWrite` writes spread evenly over
// 1..writes (every one when atWrite >= writes) and at `atRandom` random moments (from `seed`),
// checking the databases after every run. The files live in a temporary folder of their own.
Report runLoop(Operation operation, int atWrite, int atRandom, quint32 seed);

// Runs `operation` once, killed the moment the file `file` names in its layout comes into being,
// and checks the files as runLoop does; then a start-up runs on what the kill left, which must
// be a clean start or one that asks about this project's changes.
Report runKilledWhen(Operation operation, const std::function<QString(const Layout&)>& file);

} // namespace faults
