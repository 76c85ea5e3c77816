#include "zabdemo/DemoSuite.h"

#include "data/DataSet.h"
#include "platform/db/Connection.h"
#include "platform/env/Environment.h"
#include "platform/env/Files.h"
#include "platform/env/Settings.h"
#include "samples/SampleDataSets.h"
#include "samples/Templates.h"

namespace demo {

namespace {

int layoutVersion(const QString& database) {
    return db::Connection::open(database)->scalar(QStringLiteral("PRAGMA user_version")).toLong();
}

// Copies a template database unless the target exists with the template's layout. A target of
// an older layout is kept beside it as <name>_ALT.mdb. Returns true when the target is new.
bool copyTemplate(const DemoSuite& suite, const QString& templateName, const QString& target) {
    const QString source = env::joinPath(suite.programFolder, templateName);
    if (env::fileExists(target)) {
        if (layoutVersion(target) >= layoutVersion(source)) {
            return false;
        }
        const QString aside = env::joinPath(env::parentFolder(target),
                                            env::baseName(target) + QStringLiteral("_ALT.mdb"));
        if (env::fileExists(aside)) {
            env::deleteFile(aside);
        }
        env::moveFile(target, aside);
    }
    samples::copyTemplate(templateName, target, suite.programFolder);
    return true;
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

// The sample data sets; the first one becomes the current data set.
void writeSampleDataSets(const QString& projectDatabase, std::int32_t boreholeId) {
    const auto connection = db::Connection::open(projectDatabase);
    std::int32_t first = 0;
    for (const data::DataSet& set : samples::demoDataSets(boreholeId)) {
        const std::int32_t id = data::writeDataSet(*connection, set);
        if (first == 0) {
            first = id;
        }
    }
    data::makeCurrent(*connection, first);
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

QString DemoSuite::projectFolder() const {
    return env::joinPath(projectsFolder, project);
}

void install(const DemoSuite& suite) {
    env::createFolders(suite.databaseFolder);
    const QString projectFolder = suite.projectFolder();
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

    const samples::Borehole borehole = samples::cuttingBorehole();
    const QString profiles = env::joinPath(projectFolder, QStringLiteral("PROFILE.mdb"));
    if (copyTemplate(suite, QStringLiteral("PROFILE.mdb"), profiles)) {
        samples::writeBorehole(*db::Connection::open(profiles), borehole);
    }
    const QString project = env::joinPath(projectFolder, QStringLiteral("ZAB.mdb"));
    if (copyTemplate(suite, QStringLiteral("ZAB.mdb"), project)) {
        writeSampleDataSets(project, borehole.ID);
    }
}

} // namespace demo
