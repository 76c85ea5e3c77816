// A written drawing file read by python3-ezdxf (tests/cad/audit_dxf.py): its audit, tables,
// header and entities, as JSON.
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <optional>

// The interpreter that has ezdxf (the system's, where the package installs it); nothing when
// none has.
inline std::optional<QString> ezdxfPython() {
    for (const QString& candidate :
         {QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")}),
          QStandardPaths::findExecutable(QStringLiteral("python3"))}) {
        if (candidate.isEmpty()) {
            continue;
        }
        QProcess probe;
        probe.start(candidate, {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
        if (probe.waitForFinished(30000) && probe.exitCode() == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

inline QJsonObject auditDxf(const QString& python, const QString& file) {
    QProcess process;
    process.start(python, {QStringLiteral(CAD_TEST_DIR "/audit_dxf.py"), file});
    process.waitForFinished(60000);
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}
