/*
 * Locates the template databases and copies one of them out, raising FileNotFound before any copy
 * when the source file does not exist.
 */
#include "samples/Templates.h"

#include "platform/env/Environment.h"
#include "platform/env/Files.h"
#include "platform/vb/Error.h"

#include <QtGlobal>

namespace samples {

QString templateFolder() {
    // An empty variable counts as unset.
    const QString fromEnvironment = qEnvironmentVariable("ZAB_PROGRAM_DIR");
    return fromEnvironment.isEmpty() ? env::programFolder() : fromEnvironment;
}

void copyTemplate(const QString& name, const QString& target, const QString& folder) {
    const QString source = env::joinPath(folder, name);
    if (!env::fileExists(source)) {
        vb::raise(vb::FileNotFound, QStringLiteral("Template database missing: ") + source);
    }
    env::copyFile(source, target, true);
}

} // namespace samples
