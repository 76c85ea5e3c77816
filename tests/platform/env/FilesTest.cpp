#include "platform/env/Files.h"

#include "platform/vb/FileError.h"
#include "support/Printers.h"
#include "support/RuntimeErrors.h"
#include "support/WriteProtection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace env;

namespace {

class FilesTest : public ::testing::Test {
protected:
    QString path(const QString& relative) const { return root.filePath(relative); }

    void write(const QString& relative, const QByteArray& content) {
        QDir().mkpath(parentFolder(path(relative)));
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray read(const QString& relative) const {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void mkdir(const QString& relative) { QDir().mkpath(path(relative)); }

    QTemporaryDir root;
};

} // namespace

TEST_F(FilesTest, NamesMatchExistingEntriesWithoutRegardToCase) {
    write("Daten/PROJEKT/ZAB.mdb", "db");
    write("Daten/plan", "file");
    mkdir("Daten/PLAN");
    mkdir("X");
    write("x/b.txt", "b");
    write("X/a.txt", "a");

    struct Case {
        QString path;
        bool file;
        bool folder;
        QString resolved;
    };
    const Case cases[] = {
        {"Daten/PROJEKT/ZAB.mdb", true, false, "Daten/PROJEKT/ZAB.mdb"},
        {"daten/projekt/zab.MDB", true, false, "Daten/PROJEKT/ZAB.mdb"},
        {"DATEN/Projekt/", false, true, "Daten/PROJEKT"},
        {"daten/projekt/fehlt.mdb", false, false, "daten/projekt/fehlt.mdb"},
        // A file and a folder that differ only in case: each question finds its own kind.
        {"daten/Plan", true, true, "Daten/PLAN"},
        // The exact folder "x" has no a.txt, so its case variant "X" is searched as well.
        {"x/A.TXT", true, false, "X/a.txt"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.path.toStdString());
        EXPECT_EQ(fileExists(path(tc.path)), tc.file);
        EXPECT_EQ(folderExists(path(tc.path)), tc.folder);
        const QString expected =
            tc.file || tc.folder ? QDir::cleanPath(path(tc.resolved)) : path(tc.resolved);
        EXPECT_EQ(resolvePath(path(tc.path)), expected);
    }
}

TEST_F(FilesTest, CopyReplacesTheTargetWholeAndLeavesNoTemporaryFile) {
    write("quelle/ZAB.mdb", QByteArray(3 << 20, 'n')); // several copy chunks
    write("ziel/ZAB.MDB", "alt");
    write("ziel/andere.txt", "bleibt");

    copyFile(path("Quelle/zab.mdb"), path("ziel/zab.mdb"));
    copyFile(path("quelle/ZAB.mdb"), path("ziel/neu.mdb"), false);
    copyFile(path("quelle/ZAB.mdb"), path("ziel/"));

    EXPECT_EQ(read("ziel/ZAB.MDB"), QByteArray(3 << 20, 'n'));
    EXPECT_EQ(listFiles(path("ziel")), (QStringList{"andere.txt", "neu.mdb", "ZAB.MDB"}));
    EXPECT_EQ(fileSize(path("ziel/neu.mdb")), 3 << 20);
}

TEST_F(FilesTest, CopyErrorsLeaveTheTargetFolderAsItWas) {
    write("quelle/ZAB.mdb", "neu");
    write("ziel/ZAB.mdb", "alt");
    struct Case {
        const char* name;
        QString from;
        QString to;
        bool overwrite;
        int error;
    };
    const Case cases[] = {
        {"source missing", "quelle/fehlt.mdb", "ziel/ZAB.mdb", true, vb::FileNotFound},
        {"source is a folder", "quelle", "ziel/ZAB.mdb", true, vb::FileNotFound},
        {"target folder missing", "quelle/ZAB.mdb", "fehlt/ZAB.mdb", true, vb::PathNotFound},
        {"target exists", "quelle/ZAB.mdb", "ziel/zab.mdb", false, vb::FileAlreadyExists},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        EXPECT_EQ(errorOf([&] { copyFile(path(tc.from), path(tc.to), tc.overwrite); }), tc.error);
        EXPECT_EQ(listFiles(path("ziel")), QStringList{"ZAB.mdb"});
        EXPECT_EQ(read("ziel/ZAB.mdb"), "alt");
    }
}

TEST_F(FilesTest, FoldersAreCreatedOneLevelOrAllLevels) {
    mkdir("Benutzer");
    EXPECT_EQ(createFolder(path("benutzer/MUELLER")), path("Benutzer/MUELLER"));
    EXPECT_EQ(errorOf([&] { createFolder(path("BENUTZER/mueller")); }), vb::FileAlreadyExists);
    EXPECT_EQ(errorOf([&] { createFolder(path("fehlt/MUELLER")); }), vb::PathNotFound);

    EXPECT_EQ(createFolders(path("BENUTZER/SCHMIDT/JPG")), path("Benutzer/SCHMIDT/JPG"));
    EXPECT_EQ(createFolders(path("benutzer/schmidt/jpg")), path("Benutzer/SCHMIDT/JPG"));
    EXPECT_EQ(listFolders(path("Benutzer")), (QStringList{"MUELLER", "SCHMIDT"}));
    write("datei", "x");
    EXPECT_EQ(errorOf([&] { createFolders(path("Datei/unter")); }), vb::FileAlreadyExists);
}

TEST_F(FilesTest, MoveAndDelete) {
    write("a/ZAB.mdb", "inhalt");
    mkdir("b");
    moveFile(path("A/zab.MDB"), path("B/ZAB.mdb"));
    EXPECT_FALSE(fileExists(path("a/ZAB.mdb")));
    EXPECT_EQ(read("b/ZAB.mdb"), "inhalt");

    write("a/ZAB.mdb", "zweite");
    EXPECT_EQ(errorOf([&] { moveFile(path("a/ZAB.mdb"), path("b/zab.MDB")); }),
              vb::FileAlreadyExists);
    EXPECT_EQ(errorOf([&] { moveFile(path("a/fehlt"), path("b/x")); }), vb::FileNotFound);

    deleteFile(path("B/zab.mdb"));
    EXPECT_EQ(listFiles(path("b")), QStringList{});
    EXPECT_EQ(errorOf([&] { deleteFile(path("b/ZAB.mdb")); }), vb::FileNotFound);
    EXPECT_EQ(errorOf([&] { fileSize(path("b/ZAB.mdb")); }), vb::FileNotFound);
    EXPECT_EQ(errorOf([&] { listFiles(path("c")); }), vb::PathNotFound);
}

TEST_F(FilesTest, AFailureNamesWhatFailedTheFileAndTheSystemsReason) {
    write("quelle/ZAB.mdb", "db");
    mkdir("geschuetzt");
    write("geschuetzt/ALT.mdb", "alt");
    struct Case {
        const char* name;
        std::function<void()> action;
        int number;
        QString german;
        QString english;
    };
    const QString missing = path("quelle/fehlt.mdb");
    const QString protectedFolder = path("geschuetzt");
    const Case cases[] = {
        {"copy of a missing file", [&] { copyFile(missing, path("ziel.mdb")); }, vb::FileNotFound,
         "Die Datei " + missing + " kann nicht nach " + path("ziel.mdb") +
             " kopiert werden: die Datei existiert nicht.",
         "The file " + missing + " cannot be copied to " + path("ziel.mdb") +
             ": the file does not exist."},
        {"copy into a missing folder",
         [&] { copyFile(path("quelle/ZAB.mdb"), path("fehlt/ZAB.mdb")); }, vb::PathNotFound,
         "Die Datei " + path("quelle/ZAB.mdb") + " kann nicht nach " + path("fehlt/ZAB.mdb") +
             " kopiert werden: der Ordner existiert nicht.",
         "The file " + path("quelle/ZAB.mdb") + " cannot be copied to " + path("fehlt/ZAB.mdb") +
             ": the folder does not exist."},
        {"a folder in a write-protected folder", [&] { createFolder(protectedFolder + "/NEU"); },
         vb::PermissionDenied,
         "Der Ordner " + protectedFolder + "/NEU kann nicht angelegt werden: Zugriff verweigert.",
         "The folder " + protectedFolder + "/NEU cannot be created: permission denied."},
        {"a file in a write-protected folder", [&] { deleteFile(protectedFolder + "/ALT.mdb"); },
         vb::PermissionDenied,
         "Die Datei " + protectedFolder +
             "/ALT.mdb kann nicht gelöscht werden: Zugriff "
             "verweigert.",
         "The file " + protectedFolder + "/ALT.mdb cannot be deleted: permission denied."},
    };
    const WriteProtection readOnly(protectedFolder);
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        try {
            tc.action();
            ADD_FAILURE() << "no error";
        } catch (const vb::FileError& error) {
            EXPECT_EQ(error.number(), tc.number);
            EXPECT_EQ(error.error().german, tc.german);
            EXPECT_EQ(error.error().english, tc.english);
        }
    }
}

TEST(FilePaths, SplitAndJoinAsText) {
    struct Case {
        QString path;
        QString parent;
        QString name;
        QString base;
    };
    const Case cases[] = {
        {"/srv/projekte/TE0001/ZAB.mdb", "/srv/projekte/TE0001", "ZAB.mdb", "ZAB"},
        {"/srv/projekte/TE0001/", "/srv/projekte", "TE0001", "TE0001"},
        {"/ZAB.TEMP.mdb", "/", "ZAB.TEMP.mdb", "ZAB.TEMP"},
        {"ZAB", "", "ZAB", "ZAB"},
        {"/", "", "", ""},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.path.toStdString());
        EXPECT_EQ(parentFolder(tc.path), tc.parent);
        EXPECT_EQ(fileName(tc.path), tc.name);
        EXPECT_EQ(baseName(tc.path), tc.base);
    }
    EXPECT_EQ(joinPath("/srv/", "/ZAB.mdb"), "/srv/ZAB.mdb");
    EXPECT_EQ(joinPath("/", "srv"), "/srv");
    EXPECT_EQ(joinPath("", "srv"), "srv");
    EXPECT_EQ(joinPath("srv", "BENUTZER"), "srv/BENUTZER");
}
