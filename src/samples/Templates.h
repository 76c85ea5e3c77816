#pragma once

// The template databases of the program folder, for whoever lays out databases of their own:
// the demo installer, the tests and the benchmarks.

#include <QString>

namespace samples {

// The program folder with the template databases: $ZAB_PROGRAM_DIR when it is set (the tests
// and benchmarks point it at the build's program folder), else the folder of the running
// executable.
QString templateFolder();

// Copies the template database `name` ("ZAB.mdb", "PROFILE.mdb", ...) from `folder` to
// `target`, replacing a file that is there. Raises vb::RuntimeError 53 when the template is
// missing.
void copyTemplate(const QString& name, const QString& target,
                  const QString& folder = templateFolder());

} // namespace samples
