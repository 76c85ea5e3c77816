// A file layer for the database engine that passes everything to the default one and calls a
// hook before every operation that changes a file: a write, a truncation, a sync, a removal.
// Tests use it to stop a process at an exact point of a write, or to look at the files there.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <sqlite3.h>

namespace shimvfs {

enum class Op { Write, Truncate, Sync, Delete };

// Called before the operation on the file `path` (empty for the engine's nameless temporary
// files). Runs on the thread that does the operation; the engine is inside the call.
using Hook = std::function<void(Op op, const QString& path)>;

inline constexpr const char* name = "zab-shim";

namespace detail {

inline Hook& hook() {
    static Hook h;
    return h;
}

inline sqlite3_vfs*& real() {
    static sqlite3_vfs* vfs = nullptr;
    return vfs;
}

inline void before(Op op, const char* path) {
    if (hook()) {
        hook()(op, path != nullptr ? QString::fromUtf8(path) : QString());
    }
}

// A file of the shim: its own methods, then the name, then the real file's storage.
struct File {
    sqlite3_file base;
    const char* path;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

inline File* shim(sqlite3_file* f) {
    return reinterpret_cast<File*>(f);
}
inline sqlite3_file* realOf(sqlite3_file* f) {
    return shim(f)->real();
}

inline int xClose(sqlite3_file* f) {
    return realOf(f)->pMethods->xClose(realOf(f));
}
inline int xRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return realOf(f)->pMethods->xRead(realOf(f), buffer, amount, offset);
}
inline int xWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    before(Op::Write, shim(f)->path);
    return realOf(f)->pMethods->xWrite(realOf(f), buffer, amount, offset);
}
inline int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    before(Op::Truncate, shim(f)->path);
    return realOf(f)->pMethods->xTruncate(realOf(f), size);
}
inline int xSync(sqlite3_file* f, int flags) {
    before(Op::Sync, shim(f)->path);
    return realOf(f)->pMethods->xSync(realOf(f), flags);
}
inline int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return realOf(f)->pMethods->xFileSize(realOf(f), size);
}
inline int xLock(sqlite3_file* f, int lock) {
    return realOf(f)->pMethods->xLock(realOf(f), lock);
}
inline int xUnlock(sqlite3_file* f, int lock) {
    return realOf(f)->pMethods->xUnlock(realOf(f), lock);
}
inline int xCheckReservedLock(sqlite3_file* f, int* out) {
    return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
inline int xFileControl(sqlite3_file* f, int op, void* arg) {
    return realOf(f)->pMethods->xFileControl(realOf(f), op, arg);
}
inline int xSectorSize(sqlite3_file* f) {
    return realOf(f)->pMethods->xSectorSize(realOf(f));
}
inline int xDeviceCharacteristics(sqlite3_file* f) {
    return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}

// Rollback journals only: the shared-memory methods of WAL are left out (version 1).
inline const sqlite3_io_methods methods = {1,
                                           xClose,
                                           xRead,
                                           xWrite,
                                           xTruncate,
                                           xSync,
                                           xFileSize,
                                           xLock,
                                           xUnlock,
                                           xCheckReservedLock,
                                           xFileControl,
                                           xSectorSize,
                                           xDeviceCharacteristics,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr};

inline int xOpen(sqlite3_vfs*, sqlite3_filename path, sqlite3_file* f, int flags, int* outFlags) {
    File* file = shim(f);
    file->base.pMethods = nullptr;
    file->path = path;
    const int rc = real()->xOpen(real(), path, file->real(), flags, outFlags);
    if (file->real()->pMethods != nullptr) {
        file->base.pMethods = &methods;
    }
    return rc;
}

inline int xDelete(sqlite3_vfs*, const char* path, int syncDir) {
    before(Op::Delete, path);
    return real()->xDelete(real(), path, syncDir);
}

inline int xAccess(sqlite3_vfs*, const char* path, int flags, int* out) {
    return real()->xAccess(real(), path, flags, out);
}
inline int xFullPathname(sqlite3_vfs*, const char* path, int size, char* out) {
    return real()->xFullPathname(real(), path, size, out);
}
inline int xRandomness(sqlite3_vfs*, int size, char* out) {
    return real()->xRandomness(real(), size, out);
}
inline int xSleep(sqlite3_vfs*, int microseconds) {
    return real()->xSleep(real(), microseconds);
}
inline int xCurrentTime(sqlite3_vfs*, double* out) {
    return real()->xCurrentTime(real(), out);
}
inline int xGetLastError(sqlite3_vfs*, int size, char* out) {
    return real()->xGetLastError(real(), size, out);
}
inline int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return real()->xCurrentTimeInt64(real(), out);
}

} // namespace detail

// Registers the shim once (as the default file layer when asked; it stays so for the process).
inline void install(bool asDefault) {
    static sqlite3_vfs vfs{};
    if (detail::real() == nullptr) {
        detail::real() = sqlite3_vfs_find(nullptr);
        vfs.iVersion = 2;
        vfs.szOsFile = int(sizeof(detail::File)) + detail::real()->szOsFile;
        vfs.mxPathname = detail::real()->mxPathname;
        vfs.zName = name;
        vfs.xOpen = detail::xOpen;
        vfs.xDelete = detail::xDelete;
        vfs.xAccess = detail::xAccess;
        vfs.xFullPathname = detail::xFullPathname;
        vfs.xDlOpen = nullptr;
        vfs.xDlError = nullptr;
        vfs.xDlSym = nullptr;
        vfs.xDlClose = nullptr;
        vfs.xRandomness = detail::xRandomness;
        vfs.xSleep = detail::xSleep;
        vfs.xCurrentTime = detail::xCurrentTime;
        vfs.xGetLastError = detail::xGetLastError;
        vfs.xCurrentTimeInt64 = detail::xCurrentTimeInt64;
        sqlite3_vfs_register(&vfs, asDefault ? 1 : 0);
    } else if (asDefault) {
        sqlite3_vfs_register(&vfs, 1);
    }
}

// Installs `hook` for its lifetime.
class ScopedHook {
public:
    explicit ScopedHook(Hook hook) { detail::hook() = std::move(hook); }
    ~ScopedHook() { detail::hook() = nullptr; }
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;
};

} // namespace shimvfs
