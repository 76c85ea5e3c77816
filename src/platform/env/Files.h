#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace env {

// Files and folders for a program whose users, stored paths and databases come from a world
// where file names ignore letter case, running on a file system where they do not.
//
// Every function that looks a path up accepts a name that matches an existing entry without
// regard to case, folder by folder ("/daten/Projekt/zab.MDB" finds "/Daten/PROJEKT/ZAB.mdb");
// an exact match wins, and several case variants are tried in name order. Failures raise
// vb::FileError with the run-time error numbers: 53 file not found, 58 file already exists,
// 61 disk full, 70 permission denied, 75 path/file access error, 76 path not found; its
// description says what failed with the full path and the system's reason ("Die Datei /a/b
// kann nicht gelöscht werden: Zugriff verweigert."). Paths use '/'.

// True for an existing file (folder), matched exactly or without regard to case.
bool fileExists(const QString& path);
bool folderExists(const QString& path);
// The real path of an existing entry matched without regard to case; the path unchanged when
// nothing matches (or when it exists as given).
QString resolvePath(const QString& path);
// True when both paths name one existing file, whatever links or letter case lead to it.
bool sameFile(const QString& a, const QString& b);

// Creates one folder: 76 when its parent is missing, 58 when the name exists. Returns the path
// created.
QString createFolder(const QString& path);
// Creates the folder and every missing folder above it; an existing folder is fine. Returns
// the real path. 58 when a file is in the way.
QString createFolders(const QString& path);

// Copies a file so that the target is never half-written: the copy goes to a temporary file in
// the target folder that replaces the target only once it is complete. A target that exists
// in another letter case is the one replaced. The new file gets the usual permissions for new
// files, not those of the source. 53 source missing, 58 target exists and !overwrite, 70 no
// permission, 76 target folder missing, 61/75 when writing fails.
void copyFile(const QString& from, const QString& to, bool overwrite = true);
// Writes `content` as the whole file, the same way: the file is the old one or the new one,
// never half-written. 76 folder missing, 70 no permission, 61/75 when writing fails.
void writeFile(const QString& path, const QByteArray& content);
// 53 when missing, 70 when it cannot be removed.
void deleteFile(const QString& path);
// Renames a file; across file systems copies it and then deletes the source. 53 source
// missing, 58 target exists, 76 target folder missing, 70 no permission.
void moveFile(const QString& from, const QString& to);
// Size in bytes; 53 when missing.
std::int64_t fileSize(const QString& path);

// Path text only, nothing is looked up: "/a/b/c.mdb" -> "/a/b", "c.mdb", "c".
QString parentFolder(const QString& path);
QString fileName(const QString& path);
// The file name without its last extension ("ZAB.TEMP.mdb" -> "ZAB.TEMP").
QString baseName(const QString& path);
// a + "/" + b with exactly one separator between them.
QString joinPath(const QString& a, const QString& b);

// Names of the files (folders) in a folder, hidden ones included, sorted without regard to
// case. 76 when the folder is missing.
QStringList listFiles(const QString& folder);
QStringList listFolders(const QString& folder);

} // namespace env
