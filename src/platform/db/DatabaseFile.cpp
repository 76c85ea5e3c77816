#include "platform/db/DatabaseFile.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/vb/FileError.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <iterator>
#include <memory>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace db {

namespace {

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

vb::Phrase copyFailure(const QString& source, const QString& target) {
    return vb::Phrase{QStringLiteral("The database %1 cannot be copied to %2"),
                      QStringLiteral("Die Datenbank %1 kann nicht nach %2 kopiert werden")}
        .arg(QFileInfo(source).absoluteFilePath(), QFileInfo(target).absoluteFilePath());
}

vb::Phrase replaceFailure(const QString& target) {
    return vb::Phrase{QStringLiteral("The database %1 cannot be replaced"),
                      QStringLiteral("Die Datenbank %1 kann nicht ersetzt werden")}
        .arg(QFileInfo(target).absoluteFilePath());
}

vb::Phrase deleteFailure(const QString& path) {
    return vb::Phrase{QStringLiteral("The database file %1 cannot be deleted"),
                      QStringLiteral("Die Datenbankdatei %1 kann nicht gelöscht werden")}
        .arg(QFileInfo(path).absoluteFilePath());
}

// Makes the content of a file durable.
void syncFile(const QString& path) {
    const int fd = ::open(encoded(path).constData(), O_RDONLY);
    if (fd < 0) {
        vb::raiseSystemError(errno, path, writeFailure(path));
    }
    const int rc = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (rc != 0) {
        vb::raiseSystemError(error, path, writeFailure(path));
    }
}

// Makes a rename in the folder durable. The rename is done when this runs, so a folder that
// cannot be synced (some file systems refuse it) is no failure of the replacement.
void syncFolder(const QString& folder) {
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QString folderOf(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    return folder.isEmpty() ? QStringLiteral(".") : folder;
}

void removeFile(const QString& path) {
    if (::unlink(encoded(path).constData()) != 0 && errno != ENOENT) {
        vb::raiseSystemError(errno, path, deleteFailure(path));
    }
}

bool exists(const QString& path) {
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

// How long a copy waits for a source that another process has locked, and how often it looks.
constexpr int lockWaitMs = 5000;
constexpr int lockRetryMs = 50;

struct HandleCloser {
    void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
using Handle = std::unique_ptr<sqlite3, HandleCloser>;

void exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        raiseSqlite(db, ProviderError, QString::fromUtf8(sql));
    }
}

// The page copy through the online backup into a new file. The scratch file needs neither a
// journal nor syncs of its own while it is written: it only counts once it is complete and
// synced, and a copy that is cut off is removed before the next one.
void backupInto(Connection& source, const QString& scratch) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(encoded(scratch).constData(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    Handle target(raw);
    if (rc != SQLITE_OK) {
        if (raw == nullptr) {
            vb::raise(vb::OutOfMemory);
        }
        raiseSqlite(raw, ProviderError, QString());
    }
    sqlite3_extended_result_codes(raw, 1);
    exec(raw, "PRAGMA journal_mode=OFF");
    exec(raw, "PRAGMA synchronous=OFF");
    sqlite3_backup* backup = sqlite3_backup_init(raw, "main", source.handle(), "main");
    if (backup == nullptr) {
        raiseSqlite(raw, ProviderError, QStringLiteral("backup"));
    }
    // The source may be locked for a moment by another process's commit: the copy waits as
    // long as a connection waits for a lock, and then gives up.
    int stepped = SQLITE_OK;
    for (int waited = 0;; waited += lockRetryMs) {
        stepped = sqlite3_backup_step(backup, -1);
        if ((stepped != SQLITE_BUSY && stepped != SQLITE_LOCKED) || waited >= lockWaitMs) {
            break;
        }
        sqlite3_sleep(lockRetryMs);
    }
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK) {
        raiseSqlite(raw, ProviderError, QStringLiteral("backup"));
    }
}

// Whether the file system keeps advisory locks at all.
bool locksUnsupported(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL || error == ENOSYS;
}

// What taking the lock of an open file found.
enum class Locking {
    Taken,   // the lock is ours (or the file system keeps no such locks)
    Held,    // another run holds it
    Renamed, // the name no longer means this file: another run removed it meanwhile
};

// Locks the open file `fd` without waiting, and makes sure afterwards that `name` still means
// it: a run that removes such a file does so while it holds the lock, so a file opened just
// before may be locked only once it has lost its name.
Locking lockNamedFile(int fd, const QByteArray& name) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && !locksUnsupported(errno)) {
        return Locking::Held;
    }
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::stat(name.constData(), &named) == 0 &&
                   held.st_ino == named.st_ino && held.st_dev == named.st_dev
               ? Locking::Taken
               : Locking::Renamed;
}

vb::Phrase lockFailure(const QString& path) {
    return vb::Phrase{QStringLiteral("The lock file %1 cannot be created"),
                      QStringLiteral("Die Sperrdatei %1 kann nicht angelegt werden")}
        .arg(QFileInfo(path).absoluteFilePath());
}

// A left scratch file counts as abandoned after this long where no lock can tell.
constexpr qint64 abandonedAfterSeconds = 24 * 60 * 60;

enum class Leftover { Removed, Held, Kept };

Leftover removeIfAbandoned(const QString& path) {
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (errno != ENOENT) {
            return Leftover::Kept;
        }
        // A journal without its file belongs to no copy (a copy makes its file first).
        return ::unlink(encoded(journalPath(path)).constData()) == 0 || errno == ENOENT
                   ? Leftover::Removed
                   : Leftover::Kept;
    }
    bool abandoned = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        abandoned = true;
    } else if (locksUnsupported(errno)) {
        struct stat st {};
        abandoned = ::fstat(fd, &st) == 0 &&
                    QDateTime::currentSecsSinceEpoch() - st.st_mtime > abandonedAfterSeconds;
    } else {
        ::close(fd);
        return Leftover::Held;
    }
    Leftover result = Leftover::Kept;
    if (abandoned) {
        // Removed while the lock is ours, the journal first.
        const bool journal =
            ::unlink(encoded(journalPath(path)).constData()) == 0 || errno == ENOENT;
        result = journal && (::unlink(encoded(path).constData()) == 0 || errno == ENOENT)
                     ? Leftover::Removed
                     : Leftover::Kept;
    }
    ::close(fd);
    return result;
}

ScratchHold copyInto(Connection& source, const QString& scratch, CopyMethod method) {
    ScratchHold hold = ScratchHold::create(scratch);
    try {
        if (method == CopyMethod::Pages) {
            backupInto(source, scratch);
        } else {
            source.execute(QStringLiteral("VACUUM INTO ?"), {vb::Variant(scratch)});
        }
        syncFile(scratch);
    } catch (...) {
        try {
            removeDatabase(scratch);
        } catch (const vb::RuntimeError&) {
            // The next copy removes it before it begins.
        }
        throw;
    }
    return hold;
}

void replaceWith(const QString& scratch, const QString& target) {
    if (!QFileInfo(scratch).isFile()) {
        vb::raiseFileError(vb::FileNotFound, scratch, replaceFailure(target));
    }
    // A link to the database is kept: its file is the one replaced.
    QString place = target;
    if (QFileInfo(target).isSymLink()) {
        const QString resolved = QFileInfo(target).canonicalFilePath();
        if (!resolved.isEmpty()) {
            place = resolved;
        }
    }
    // A write-protected database is not replaced behind its owner's back (the rename would only
    // need the folder's permission).
    const int writable = QFileInfo(place).isFile()
                             ? ::faccessat(AT_FDCWD, encoded(place).constData(), W_OK, AT_EACCESS)
                             : 0;
    const int refusal = writable != 0 ? errno : 0;
    if (refusal == EACCES || refusal == EPERM || refusal == EROFS) {
        throw vb::FileError(vb::PermissionDenied, place, replaceFailure(place),
                            refusal == EROFS
                                ? vb::systemReason(EROFS)
                                : vb::Phrase{QStringLiteral("the file is write-protected"),
                                             QStringLiteral("die Datei ist schreibgeschützt")});
    }
    // The files the engine keeps beside a database: the rollback journal, and the write-ahead
    // log with its index that another program may have left (this one never uses them).
    const QString companions[] = {journalPath(place), place + QStringLiteral("-wal"),
                                  place + QStringLiteral("-shm")};
    if (std::any_of(std::begin(companions), std::end(companions), exists)) {
        // Opening the old file rolls back what its journal holds and takes a log into it (the
        // file is sound again whatever happens next); what is still there afterwards was no
        // live part of it.
        try {
            Connection::open(place)->close();
        } catch (const vb::RuntimeError&) {
            // An old file that does not open is replaced all the same.
        }
        for (const QString& companion : companions) {
            removeFile(companion);
        }
    }
    if (std::rename(encoded(scratch).constData(), encoded(place).constData()) != 0) {
        vb::raiseSystemError(errno, place, replaceFailure(place));
    }
    syncFolder(folderOf(place));
}

} // namespace

FileLock::~FileLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileLock FileLock::take(const QString& path) {
    const QByteArray name = encoded(path);
    for (int waited = 0;; waited += lockRetryMs) {
        const int fd = ::open(name.constData(), O_CREAT | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) {
            // The file is made when it is missing: what is missing then is its folder.
            if (errno == ENOENT) {
                vb::raiseFileError(vb::PathNotFound, path, lockFailure(path));
            }
            vb::raiseSystemError(errno, path, lockFailure(path));
        }
        const Locking locking = lockNamedFile(fd, name);
        if (locking == Locking::Taken) {
            return FileLock(fd);
        }
        ::close(fd);
        if (locking == Locking::Held) {
            return {};
        }
        // The run that held it removed it as it ended: the next open makes the file anew.
        if (waited >= lockWaitMs) {
            vb::raiseSystemError(EBUSY, path, lockFailure(path));
        }
        sqlite3_sleep(lockRetryMs);
    }
}

void FileLock::removeAndRelease(const QString& path) {
    if (fd_ < 0) {
        return;
    }
    // A file that cannot be removed stays: the next run takes its lock all the same.
    ::unlink(encoded(path).constData());
    ::close(std::exchange(fd_, -1));
}

ScratchHold::~ScratchHold() = default;
ScratchHold::ScratchHold(ScratchHold&& other) noexcept = default;
ScratchHold& ScratchHold::operator=(ScratchHold&& other) noexcept = default;

ScratchHold ScratchHold::create(const QString& path) {
    const QByteArray name = encoded(path);
    for (int waited = 0;; waited += lockRetryMs) {
        const Leftover left = removeIfAbandoned(path);
        if (left == Leftover::Held) {
            // Another run is writing it: waited for as a lock is.
            if (waited >= lockWaitMs) {
                vb::raiseSystemError(EBUSY, path, createFailure(path));
            }
            sqlite3_sleep(lockRetryMs);
            continue;
        }
        if (left == Leftover::Kept) {
            // Not removed (no permission, say): removing it once more tells the system's reason.
            removeDatabase(path);
        }
        // The file is made here rather than by the engine, so that a folder that refuses it
        // gives the system's own number and reason (70 for a write-protected folder); the
        // engine takes an empty file as an empty database.
        const int fd = ::open(name.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST && waited < lockWaitMs) {
                continue; // another run made it in between
            }
            vb::raiseSystemError(errno, path, createFailure(path));
        }
        if (lockNamedFile(fd, name) == Locking::Taken) {
            return ScratchHold(FileLock(fd));
        }
        // Another run is removing it at this moment.
        ::close(fd);
        if (waited >= lockWaitMs) {
            vb::raiseSystemError(EBUSY, path, createFailure(path));
        }
        sqlite3_sleep(lockRetryMs);
    }
}

bool removeLeftScratch(const QString& path) {
    return removeIfAbandoned(path) == Leftover::Removed;
}

QString journalPath(const QString& database) {
    return database + QStringLiteral("-journal");
}

QString scratchPath(const QString& target) {
    return target + QStringLiteral(".new");
}

void removeDatabase(const QString& path) {
    removeFile(journalPath(path));
    removeFile(path);
}

ScratchHold writeDatabaseCopy(Connection& source, const QString& scratch, CopyMethod method) {
    if (!source.isOpen()) {
        throw Error(ProviderError, SQLITE_MISUSE,
                    QStringLiteral("the database connection is closed"), QStringLiteral("backup"),
                    source.path());
    }
    if (source.inTransaction()) {
        throw Error(ProviderError, SQLITE_MISUSE,
                    QStringLiteral("a database cannot be copied inside a transaction"),
                    QStringLiteral("backup"), source.path());
    }
    try {
        return copyInto(source, scratch, method);
    } catch (vb::FileError& error) {
        error.retell(copyFailure(source.path(), scratch), scratch);
        throw;
    }
}

void replaceDatabase(const QString& scratch, const QString& target) {
    try {
        replaceWith(scratch, target);
    } catch (vb::FileError& error) {
        error.retell(replaceFailure(target), target);
        throw;
    }
}

void copyDatabase(Connection& source, const QString& target, CopyMethod method,
                  const std::function<void()>& beforePlacing) {
    const QString scratch = scratchPath(target);
    try {
        const ScratchHold hold = writeDatabaseCopy(source, scratch, method);
        if (beforePlacing) {
            beforePlacing();
        }
        replaceDatabase(scratch, target);
    } catch (vb::FileError& error) {
        // The scratch file is the copy's own business: the message names the target.
        error.retell(copyFailure(source.path(), target), target);
        throw;
    }
}

QString formatProblem(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // Bytes 18 and 19 of the header: the versions that may write and read the file (1 rollback
    // journal, 2 write-ahead log); the engine opens a higher one for reading only.
    const QByteArray header = file.read(20);
    if (header.size() < 20 || quint8(header[18]) <= 2) {
        return {};
    }
    return QStringLiteral("the file format version %1 cannot be written")
        .arg(int(quint8(header[18])));
}

namespace {

// The first problem that a check pragma reports, empty for "ok".
QString checkProblem(Connection& connection, const char* pragma) {
    sqlite3* db = connection.handle();
    if (db == nullptr) {
        return QStringLiteral("the database connection is closed");
    }
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, pragma, -1, &raw, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
    if (rc != SQLITE_OK) {
        return QString::fromUtf8(sqlite3_errmsg(db));
    }
    rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW) {
        return QString::fromUtf8(sqlite3_errmsg(db));
    }
    QString result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)));
    if (result == QLatin1String("ok")) {
        return {};
    }
    // The report begins with a line that names the schema ("*** in database main ***").
    if (result.startsWith(QLatin1String("***")) && result.contains(QLatin1Char('\n'))) {
        result = result.mid(result.indexOf(QLatin1Char('\n')) + 1);
    }
    return result.simplified();
}

} // namespace

QString quickCheck(Connection& connection) {
    return checkProblem(connection, "PRAGMA quick_check(1)");
}

QString integrityCheck(Connection& connection) {
    return checkProblem(connection, "PRAGMA integrity_check(1)");
}

} // namespace db
