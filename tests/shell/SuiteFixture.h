// A suite installation in a temporary folder: program folder with its template, archive and
// defaults databases with the user's ADMIN row, and a project with its database. Every source
// the shell asks (program folder, user, locale, settings) points into it.
#pragma once

#include "platform/db/Connection.h"
#include "platform/env/Environment.h"
#include "platform/env/Files.h"
#include "platform/env/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

struct SuiteOptions {
    QString programFolderName = QStringLiteral("ZAB");
    QString language = QStringLiteral("de");
    bool adminRow = true;
    bool projectFolder = true;
    bool templateDatabase = true;
};

class Suite {
public:
    explicit Suite(const SuiteOptions& options = {})
        : root_(dir_.path() + QStringLiteral("/suite")),
          programFolder_(root_ + QLatin1Char('/') + options.programFolderName),
          settings_(dir_.path() + QStringLiteral("/config")), user_(QStringLiteral("meier")),
          locale_(env::LocaleInfo{options.language,
                                  options.language == QLatin1String("en") ? "." : ","}),
          program_(programFolder_) {
        QDir().mkpath(programFolder_);
        QDir().mkpath(databaseFolder());
        QDir().mkpath(projectsFolder());
        const QString templates = qEnvironmentVariable("ZAB_PROGRAM_DIR");
        if (options.templateDatabase) {
            env::copyFile(templates + QStringLiteral("/ZAB.mdb"), programFolder_ + "/ZAB.mdb");
        }
        env::copyFile(templates + QStringLiteral("/ARCHIV.mdb"), databaseFolder() + "/ARCHIV.mdb");
        env::copyFile(templates + QStringLiteral("/VORGABE.mdb"),
                      databaseFolder() + "/VORGABE.mdb");
        env::SaveSetting("Karnolt", "Extras", "Datenbankpfad", databaseFolder());
        if (options.adminRow) {
            archive()->execute("INSERT INTO ADMIN (BENUTZER,PROG,PROJEKTSPFAD,PROJEKT,BEARBEITER) "
                               "VALUES ('MEIER','Karnolt',?,'HANG01','Dr. Meier')",
                               {vb::Variant(projectsFolder())});
        }
        if (options.projectFolder) {
            QDir().mkpath(projectFolder());
            env::copyFile(templates + QStringLiteral("/ZAB.mdb"), projectDatabase());
        }
    }

    QString root() const { return root_; }
    QString programFolder() const { return programFolder_; }
    QString databaseFolder() const { return root_ + QStringLiteral("/DATEN"); }
    QString projectsFolder() const { return root_ + QStringLiteral("/PROJEKTE"); }
    QString projectFolder() const { return projectsFolder() + QStringLiteral("/HANG01"); }
    QString projectDatabase() const { return projectFolder() + QStringLiteral("/ZAB.mdb"); }
    QString userFolder() const { return root_ + QStringLiteral("/BENUTZER/MEIER"); }
    QString workingCopy() const { return userFolder() + QStringLiteral("/ZAB.mdb"); }
    // Beside the working copy: the lock of a running program, and the name of the project
    // database the working copy was made from.
    QString userFolderLock() const { return workingCopy() + QStringLiteral(".lock"); }
    QString projectMarker() const { return workingCopy() + QStringLiteral(".project"); }
    QString frameProgram() const { return root_ + QStringLiteral("/Karnolt"); }

    std::shared_ptr<db::Connection> archive() const {
        return db::Connection::open(databaseFolder() + QStringLiteral("/ARCHIV.mdb"));
    }
    QString prog() const {
        const vb::Variant value =
            archive()->scalar(QStringLiteral("SELECT PROG FROM ADMIN WHERE BENUTZER='MEIER'"));
        return value.isNull() ? QString() : value.toString();
    }
    // Number of data sets named `name` in a database file.
    static int dataSets(const QString& database, const QString& name) {
        return db::Connection::open(database)
            ->scalar(QStringLiteral("SELECT count(*) FROM E1 WHERE KEN=?"), {vb::Variant(name)})
            .toLong();
    }

    // The database of another project beside HANG01, made from the template when missing.
    QString projectDatabaseOf(const QString& project) const {
        const QString database = projectsFolder() + QLatin1Char('/') + project + "/ZAB.mdb";
        if (!QFile::exists(database)) {
            QDir().mkpath(projectsFolder() + QLatin1Char('/') + project);
            env::copyFile(qEnvironmentVariable("ZAB_PROGRAM_DIR") + QStringLiteral("/ZAB.mdb"),
                          database);
        }
        return database;
    }
    // The frame program hands the user another project.
    void switchProject(const QString& project) const {
        archive()->execute("UPDATE ADMIN SET PROJEKT=? WHERE BENUTZER='MEIER'",
                           {vb::Variant(project)});
    }
    // A working copy laid out by hand names its project as the program's own do.
    void markWorkingCopy(const QString& project = QStringLiteral("HANG01")) const {
        QDir().mkpath(userFolder());
        QFile marker(projectMarker());
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.write(QFile::encodeName(projectsFolder() + QLatin1Char('/') + project +
                                       QStringLiteral("/ZAB.mdb\n")));
    }

    void installFrameProgram() const {
        QFile file(frameProgram());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(file.permissions() | QFile::ExeOwner);
    }

private:
    QTemporaryDir dir_;
    QString root_;
    QString programFolder_;
    env::ScopedSettingsFolder settings_;
    env::ScopedUserName user_;
    env::ScopedUserLocale locale_;
    env::ScopedProgramFolder program_;
};
