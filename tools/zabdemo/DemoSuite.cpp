#include "zabdemo/DemoSuite.h"

#include "platform/db/Connection.h"
#include "platform/env/Environment.h"
#include "platform/env/Files.h"
#include "platform/env/Settings.h"
#include "platform/vb/Error.h"

namespace demo {

namespace {

// Copies a template database unless the target already exists.
void copyTemplate(const DemoSuite& suite, const QString& templateName, const QString& target) {
    if (env::fileExists(target)) {
        return;
    }
    const QString source = env::joinPath(suite.programFolder, templateName);
    if (!env::fileExists(source)) {
        vb::raise(vb::FileNotFound, QStringLiteral("Template database missing: ") + source);
    }
    env::copyFile(source, target);
}

void writeAdminRow(const QString& archive, const DemoSuite& suite) {
    const auto connection = db::Connection::open(archive);
    const QString user = env::userName();
    connection->execute(QStringLiteral("DELETE FROM [ADMIN] WHERE [BENUTZER]=?"),
                        {vb::Variant(user)});
    connection->execute(QStringLiteral("INSERT INTO [ADMIN] ([BENUTZER],[PROG],[PROJEKTSPFAD],"
                                       "[PROJEKT],[BEARBEITER]) VALUES (?,?,?,?,?)"),
                        {vb::Variant(user), vb::Variant("Karnolt"),
                         vb::Variant(suite.projectsFolder), vb::Variant(suite.project),
                         vb::Variant(user)});
}

} // namespace

DemoSuite DemoSuite::at(const QString& suite) {
    DemoSuite s;
    s.suite = suite;
    s.programFolder = env::joinPath(suite, QStringLiteral("ZAB"));
    s.configFolder = env::joinPath(suite, QStringLiteral("config"));
    s.databaseFolder = env::joinPath(suite, QStringLiteral("DATEN"));
    s.projectsFolder = env::joinPath(suite, QStringLiteral("PROJEKTE"));
    s.project = QStringLiteral("BEISPIEL");
    return s;
}

void install(const DemoSuite& suite) {
    env::createFolders(suite.databaseFolder);
    const QString projectFolder = env::joinPath(suite.projectsFolder, suite.project);
    env::createFolders(projectFolder);
    env::createFolders(env::joinPath(projectFolder, QStringLiteral("GRAFIK")));
    env::createFolders(env::joinPath(projectFolder, QStringLiteral("JPG")));

    env::SaveSetting(QStringLiteral("Karnolt"), QStringLiteral("Extras"),
                     QStringLiteral("Datenbankpfad"), suite.databaseFolder);

    const QString archive = env::joinPath(suite.databaseFolder, QStringLiteral("ARCHIV.mdb"));
    copyTemplate(suite, QStringLiteral("ARCHIV.mdb"), archive);
    writeAdminRow(archive, suite);
    copyTemplate(suite, QStringLiteral("VORGABE.mdb"),
                 env::joinPath(suite.databaseFolder, QStringLiteral("VORGABE.mdb")));
    copyTemplate(suite, QStringLiteral("ZAB.mdb"),
                 env::joinPath(projectFolder, QStringLiteral("ZAB.mdb")));
}

} // namespace demo
