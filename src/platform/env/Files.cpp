#include "platform/env/Files.h"

#include "platform/vb/FileError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace env {

namespace {

enum class Kind { Any, File, Folder };

// What failed, in the words of the messages: each names its file (and target) in full.
const vb::Phrase copyFailure{QStringLiteral("The file %1 cannot be copied to %2"),
                             QStringLiteral("Die Datei %1 kann nicht nach %2 kopiert werden")};
const vb::Phrase moveFailure{QStringLiteral("The file %1 cannot be moved to %2"),
                             QStringLiteral("Die Datei %1 kann nicht nach %2 verschoben werden")};
const vb::Phrase writeFailure{QStringLiteral("The file %1 cannot be written"),
                              QStringLiteral("Die Datei %1 kann nicht geschrieben werden")};
const vb::Phrase deleteFailure{QStringLiteral("The file %1 cannot be deleted"),
                               QStringLiteral("Die Datei %1 kann nicht gelöscht werden")};
const vb::Phrase sizeFailure{QStringLiteral("The size of the file %1 cannot be read"),
                             QStringLiteral("Die Größe der Datei %1 kann nicht ermittelt werden")};
const vb::Phrase createFolderFailure{QStringLiteral("The folder %1 cannot be created"),
                                     QStringLiteral("Der Ordner %1 kann nicht angelegt werden")};
const vb::Phrase listFailure{QStringLiteral("The folder %1 cannot be read"),
                             QStringLiteral("Der Ordner %1 kann nicht gelesen werden")};

bool isKind(const QFileInfo& info, Kind kind) {
    switch (kind) {
    case Kind::File:
        return info.isFile();
    case Kind::Folder:
        return info.isDir();
    case Kind::Any:
        return info.exists();
    }
    return false;
}

// Case-insensitive order with the exact spelling as tie-break, so listings and the order in
// which case variants are tried do not depend on the file system.
bool nameLess(const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

QString childPath(const QString& folder, const QString& name) {
    if (folder.isEmpty()) {
        return name;
    }
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QStringList entries(const QString& folder, QDir::Filters filters) {
    QStringList names =
        QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
            .entryList(filters | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    std::sort(names.begin(), names.end(), nameLess);
    return names;
}

// The names in the folder that stand for `name`: the exact one first, then its case variants.
QStringList candidates(const QString& folder, const QString& name) {
    QStringList found;
    if (QFileInfo::exists(childPath(folder, name))) {
        found << name;
    }
    if (name == QLatin1String(".") || name == QLatin1String("..")) {
        return found;
    }
    for (const QString& entry : entries(folder, QDir::AllEntries)) {
        if (entry != name && entry.compare(name, Qt::CaseInsensitive) == 0) {
            found << entry;
        }
    }
    return found;
}

std::optional<QString> search(const QString& base, const QStringList& parts, qsizetype index,
                              Kind kind) {
    const bool last = index == parts.size() - 1;
    for (const QString& name : candidates(base, parts[index])) {
        const QString path = childPath(base, name);
        const QFileInfo info(path);
        if (last) {
            if (isKind(info, kind)) {
                return path;
            }
        } else if (info.isDir()) {
            if (auto found = search(path, parts, index + 1, kind)) {
                return found;
            }
        }
    }
    return std::nullopt;
}

// The existing entry of that kind the path stands for.
std::optional<QString> find(const QString& path, Kind kind) {
    if (path.isEmpty()) {
        return std::nullopt;
    }
    if (isKind(QFileInfo(path), kind)) {
        return path;
    }
    const QString clean = QDir::cleanPath(path);
    const bool absolute = clean.startsWith(QLatin1Char('/'));
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        return std::nullopt;
    }
    return search(absolute ? QStringLiteral("/") : QString(), parts, 0, kind);
}

QString requireFile(const QString& path, const vb::Phrase& failure) {
    if (auto found = find(path, Kind::File)) {
        return *found;
    }
    vb::raiseFileError(vb::FileNotFound, path, failure);
}

// The real folder a new entry `path` goes into (empty: the current folder); 76 when it is
// missing.
QString requireParent(const QString& path, const vb::Phrase& failure) {
    const QString parent = parentFolder(path);
    if (parent.isEmpty() && !path.startsWith(QLatin1Char('/'))) {
        return {};
    }
    if (auto found = find(parent.isEmpty() ? QStringLiteral("/") : parent, Kind::Folder)) {
        return *found;
    }
    vb::raiseFileError(vb::PathNotFound, path, failure);
}

bool writableFolder(const QString& folder) {
    return QFileInfo(folder.isEmpty() ? QStringLiteral(".") : folder).isWritable();
}

// Where a copied or moved file goes: a path ending in '/' names the folder and keeps the
// source's name.
struct Destination {
    QString folder;
    QString name;
};

Destination destinationFor(const QString& source, const QString& to, const vb::Phrase& failure) {
    if (to.endsWith(QLatin1Char('/'))) {
        if (auto folder = find(to, Kind::Folder)) {
            return {*folder, fileName(source)};
        }
        vb::raiseFileError(vb::PathNotFound, to, failure);
    }
    return {requireParent(to, failure), fileName(to)};
}

// The existing entry in `folder` that `name` stands for, if any.
std::optional<QString> existingIn(const QString& folder, const QString& name) {
    const QStringList found = candidates(folder, name);
    if (found.isEmpty()) {
        return std::nullopt;
    }
    return childPath(folder, found.front());
}

int errorForWrite(QFileDevice::FileError error) {
    return error == QFileDevice::ResourceError ? vb::DiskFull : vb::PathFileAccessError;
}

// A file written whole: the temporary file in `folder` that replaces it once committed.
void openWhole(QSaveFile& out, const QString& folder, const vb::Phrase& failure) {
    if (!out.open(QIODevice::WriteOnly)) {
        vb::raiseFileError(writableFolder(folder) ? vb::PathFileAccessError : vb::PermissionDenied,
                           out.fileName(), failure);
    }
}

void writeWhole(QSaveFile& out, const QByteArray& data, const vb::Phrase& failure) {
    if (out.write(data) != data.size()) {
        const int number = errorForWrite(out.error());
        out.cancelWriting();
        vb::raiseFileError(number, out.fileName(), failure);
    }
}

// Until the commit the file is untouched; a failed commit removes the temporary file.
void commitWhole(QSaveFile& out, const vb::Phrase& failure) {
    if (!out.commit()) {
        vb::raiseFileError(errorForWrite(out.error()), out.fileName(), failure);
    }
}

} // namespace

bool fileExists(const QString& path) {
    return find(path, Kind::File).has_value();
}

bool folderExists(const QString& path) {
    return find(path, Kind::Folder).has_value();
}

QString resolvePath(const QString& path) {
    return find(path, Kind::Any).value_or(path);
}

bool sameFile(const QString& a, const QString& b) {
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

QString createFolder(const QString& path) {
    const vb::Phrase failure = createFolderFailure.arg(path);
    const QString parent = requireParent(path, failure);
    const QString name = fileName(path);
    if (name.isEmpty() || existingIn(parent, name)) {
        vb::raiseFileError(vb::FileAlreadyExists, path, failure);
    }
    const QString target = childPath(parent, name);
    if (::mkdir(QFile::encodeName(target).constData(), 0777) != 0) {
        const int error = errno;
        throw vb::FileError(error == EACCES || error == EPERM || error == EROFS
                                ? vb::PermissionDenied
                                : vb::PathFileAccessError,
                            path, failure, vb::systemReason(error));
    }
    return target;
}

QString createFolders(const QString& path) {
    if (auto found = find(path, Kind::Folder)) {
        return *found;
    }
    if (find(path, Kind::Any)) {
        vb::raiseFileError(vb::FileAlreadyExists, path, createFolderFailure.arg(path));
    }
    const QString parent = parentFolder(path);
    if (!parent.isEmpty()) {
        createFolders(parent);
    }
    return createFolder(path);
}

void copyFile(const QString& from, const QString& to, bool overwrite) {
    const vb::Phrase failure = copyFailure.arg(from, to);
    const QString source = requireFile(from, failure);
    const auto [folder, name] = destinationFor(source, to, failure);
    QString target = childPath(folder, name);
    if (auto existing = existingIn(folder, name)) {
        target = *existing;
        if (!overwrite || QFileInfo(target).isDir()) {
            vb::raiseFileError(vb::FileAlreadyExists, target, failure);
        }
        if (!QFileInfo(target).isWritable()) {
            vb::raiseFileError(vb::PermissionDenied, target, failure);
        }
    }

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        vb::raiseFileError(in.error() == QFileDevice::PermissionsError ? vb::PermissionDenied
                                                                       : vb::PathFileAccessError,
                           source, failure);
    }
    QSaveFile out(target);
    openWhole(out, folder, failure);
    constexpr qint64 chunk = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray data = in.read(chunk);
        if (data.isEmpty() && in.error() != QFileDevice::NoError) {
            out.cancelWriting();
            vb::raiseFileError(vb::PathFileAccessError, source, failure);
        }
        writeWhole(out, data, failure);
    }
    commitWhole(out, failure);
}

void writeFile(const QString& path, const QByteArray& content) {
    const vb::Phrase failure = writeFailure.arg(path);
    const QString folder = requireParent(path, failure);
    const QString name = fileName(path);
    QSaveFile out(existingIn(folder, name).value_or(childPath(folder, name)));
    openWhole(out, folder, failure);
    writeWhole(out, content, failure);
    commitWhole(out, failure);
}

void deleteFile(const QString& path) {
    const vb::Phrase failure = deleteFailure.arg(path);
    const QString file = requireFile(path, failure);
    if (::unlink(QFile::encodeName(file).constData()) != 0) {
        throw vb::FileError(vb::PermissionDenied, file, failure, vb::systemReason(errno));
    }
}

void moveFile(const QString& from, const QString& to) {
    const vb::Phrase failure = moveFailure.arg(from, to);
    const QString source = requireFile(from, failure);
    const auto [folder, name] = destinationFor(source, to, failure);
    if (const auto existing = existingIn(folder, name)) {
        vb::raiseFileError(vb::FileAlreadyExists, *existing, failure);
    }
    const QString target = childPath(folder, name);
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) ==
        0) {
        return;
    }
    const int error = errno;
    if (error == EXDEV) {
        copyFile(source, target, false);
        deleteFile(source);
        return;
    }
    throw vb::FileError(error == EACCES || error == EPERM || error == EROFS
                            ? vb::PermissionDenied
                            : vb::PathFileAccessError,
                        source, failure, vb::systemReason(error));
}

std::int64_t fileSize(const QString& path) {
    return QFileInfo(requireFile(path, sizeFailure.arg(path))).size();
}

QString parentFolder(const QString& path) {
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/'))) {
        p.chop(1);
    }
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || p == QLatin1String("/")) {
        return {};
    }
    return slash == 0 ? QStringLiteral("/") : p.left(slash);
}

QString fileName(const QString& path) {
    QString p = path;
    while (p.endsWith(QLatin1Char('/'))) {
        p.chop(1);
    }
    return p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
}

QString baseName(const QString& path) {
    const QString name = fileName(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString joinPath(const QString& a, const QString& b) {
    if (a.isEmpty()) {
        return b;
    }
    if (b.isEmpty()) {
        return a;
    }
    QString head = a;
    while (head.size() > 1 && head.endsWith(QLatin1Char('/'))) {
        head.chop(1);
    }
    qsizetype start = 0;
    while (start < b.size() && b[start] == QLatin1Char('/')) {
        ++start;
    }
    return head == QLatin1String("/") ? head + b.mid(start)
                                      : head + QLatin1Char('/') + b.mid(start);
}

namespace {

QString requireFolder(const QString& folder) {
    const auto found = find(folder, Kind::Folder);
    if (!found) {
        vb::raiseFileError(vb::PathNotFound, folder, listFailure.arg(folder));
    }
    return *found;
}

} // namespace

QStringList listFiles(const QString& folder) {
    return entries(requireFolder(folder), QDir::Files);
}

QStringList listFolders(const QString& folder) {
    return entries(requireFolder(folder), QDir::Dirs);
}

} // namespace env
