#pragma once

#include <QString>
#include <functional>
#include <utility>

namespace db {

class Connection;

// Whole database files: copies, replacement, removal and the structural check. A database file
// is never copied or replaced byte by byte around the engine: a rollback journal beside it may
// hold the only good version of some of its pages (a write that was cut off), and only the
// engine knows how to put them back. So every copy reads the source through a connection
// (which first rolls back what such a journal holds), and a file that takes the place of
// another never meets the other one's journal.

// The rollback journal of a database file.
QString journalPath(const QString& database);

enum class CopyMethod {
    Pages,     // page by page through the online backup: the database as it is
    Compacted, // rebuilt without its free pages (VACUUM INTO)
};

// An advisory lock of a file of its own (flock, apart from the engine's record locks), held
// while the object lives. The kernel drops it with the process, so a run that was killed holds
// nothing any more; a run that ends in order lets it go (and may remove the file) itself.
class FileLock {
public:
    FileLock() = default;
    // Lets the lock go; the file stays.
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock of the file `path` without waiting, making the file when it is missing.
    // The result is not held() when another run holds it. On a file system without such locks
    // the lock counts as taken. Raises the system's error when the file can neither be made
    // nor opened (70 without permission, 76 without its folder).
    static FileLock take(const QString& path);

    bool held() const { return fd_ >= 0; }
    // Removes the file `path` (the one locked) while the lock is still held, then lets it go,
    // so that no other run ever takes a lock on a file that is about to disappear. Nothing
    // happens when no lock is held.
    void removeAndRelease(const QString& path);

private:
    friend class ScratchHold;
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// A scratch file that this run is writing or about to put in place. While the object lives,
// the file is locked (an advisory lock of its own, apart from the engine's), so that another
// run that finds it leaves it alone (removeLeftScratch); the lock goes with the process, so the
// file of a run that was killed is free at once.
class ScratchHold {
public:
    ScratchHold() = default;
    ~ScratchHold();
    ScratchHold(ScratchHold&& other) noexcept;
    ScratchHold& operator=(ScratchHold&& other) noexcept;
    ScratchHold(const ScratchHold&) = delete;
    ScratchHold& operator=(const ScratchHold&) = delete;

    // Creates `path` as a new, empty, locked file. A file of that name left by another run is
    // removed first when no running copy holds it; one that is held is waited for as long as a
    // connection waits for a lock. Raises the system's error (70 without permission, 75 when
    // another run keeps holding the name).
    static ScratchHold create(const QString& path);

private:
    explicit ScratchHold(FileLock lock) : lock_(std::move(lock)) {}
    FileLock lock_;
};

// Removes a scratch file of a copy or compaction (and its journal) that an earlier run left,
// once it is sure that no running copy writes it: no run holds its lock (or, on a file system
// without such locks, the file is older than a day). Returns whether the name is free
// afterwards; a file that cannot be removed (no permission) is no failure here and counts as
// not free.
bool removeLeftScratch(const QString& path);

// Writes a consistent copy of the database open on `source` into the new file `scratch` and
// syncs it to disk. A file or journal of that name left by a copy that was cut off is removed
// first (ScratchHold::create); a copy that fails removes what it wrote. The source must not be
// inside a transaction (its uncommitted state is no database to copy). Raises the engine's
// error, or 75 when the file cannot be synced. The file stays held until the result goes: keep
// it until the copy is in place (replaceDatabase).
ScratchHold writeDatabaseCopy(Connection& source, const QString& scratch, CopyMethod method);

// Puts the finished copy `scratch` in the place of the database file `target` with one rename,
// so that the target is at every moment either the old file or the new one. A journal (or a
// write-ahead log another program left) beside the target belongs to the old file: it is
// rolled back into the old file first (so a cut-off replacement still leaves a sound old file)
// and otherwise removed, always before the rename, so that no connection ever plays it into the
// new file. No connection may be open on the target. 53 when `scratch` is missing, 70 without
// permission, 75 for other failures.
void replaceDatabase(const QString& scratch, const QString& target);

// Both in one: the copy of `source` goes through the scratch file scratchPath(target), held
// until it is in place. `beforePlacing`, when given, runs once the copy is whole and before it
// takes the target's place (a run cut off in it leaves the target as it was); what it raises
// ends the copy there.
void copyDatabase(Connection& source, const QString& target, CopyMethod method = CopyMethod::Pages,
                  const std::function<void()>& beforePlacing = {});
QString scratchPath(const QString& target);

// Removes a database file and its journal, the journal first (a journal without its file could
// otherwise meet a new file of the same name). Missing files are fine; 70 when one cannot be
// removed.
void removeDatabase(const QString& path);

// The engine's structural check of the whole file (PRAGMA quick_check): empty when the file is
// sound, otherwise the first problem found. A file too damaged to be checked at all reports the
// engine's error as its problem.
QString quickCheck(Connection& connection);

// The full check (PRAGMA integrity_check): the structure as quickCheck sees it, and besides
// every index compared with its table, so that an index entry that points at the wrong row
// (a query through it finds another row or none) is found too. It reads every index once more
// against its table, so it is meant for the moments when a file is taken over whole.
QString integrityCheck(Connection& connection);

// A file format that the engine reads but cannot write (the header names a newer writer): empty
// when the file can be written like any other database. A copy would keep that format, so such
// a file is no database for the program to work on.
QString formatProblem(const QString& path);

} // namespace db
