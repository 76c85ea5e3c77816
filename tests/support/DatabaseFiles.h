// Database files as the tests look at them from outside the program: the content of every
// table, the engine's full integrity check, and a file caught in the middle of a commit.
#pragma once

#include "support/ShimVfs.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>
#include <memory>
#include <sqlite3.h>

namespace dbfiles {

namespace detail {

struct Closer {
    void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
using Handle = std::unique_ptr<sqlite3, Closer>;

// Opens a file for reading and writing, as the program does, so that the engine rolls back a
// journal that a cut-off write left beside it.
inline Handle open(const QString& path) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    return Handle(raw);
}

} // namespace detail

// A digest of the schema and of every row of every table, in rowid order: two databases with
// the same digest hold the same data whatever their pages look like. Empty when the file does
// not open or cannot be read to its end.
inline QByteArray content(const QString& path) {
    const detail::Handle db = detail::open(path);
    if (!db) {
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const auto each = [&](const QByteArray& sql, auto&& row) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db.get(), sql.constData(), -1, &raw, nullptr) != SQLITE_OK) {
            return false;
        }
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> st(raw, sqlite3_finalize);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
            row(raw);
        }
        return rc == SQLITE_DONE;
    };
    QList<QByteArray> tables;
    const bool schema = each(
        "SELECT name, sql FROM sqlite_schema WHERE type='table' ORDER BY name",
        [&](sqlite3_stmt* st) {
            tables << QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            hash.addData(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
        });
    if (!schema) {
        return {};
    }
    for (const QByteArray& table : tables) {
        hash.addData("\ntable " + table);
        const bool rows =
            each("SELECT * FROM \"" + table + "\" ORDER BY rowid", [&](sqlite3_stmt* st) {
                hash.addData("\n");
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    const int type = sqlite3_column_type(st, c);
                    hash.addData(QByteArray::number(type) + ":");
                    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(st, c));
                    hash.addData(QByteArray(bytes, sqlite3_column_bytes(st, c)));
                    hash.addData("|");
                }
            });
        if (!rows) {
            return {};
        }
    }
    return hash.result().toHex();
}

// The engine's full check of the file: "ok", or the first problem found.
inline QString integrity(const QString& path) {
    const detail::Handle db = detail::open(path);
    if (!db) {
        return QStringLiteral("does not open");
    }
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db.get(), "PRAGMA integrity_check(1)", -1, &raw, nullptr) != SQLITE_OK) {
        return QString::fromUtf8(sqlite3_errmsg(db.get()));
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> st(raw, sqlite3_finalize);
    if (sqlite3_step(raw) != SQLITE_ROW) {
        return QString::fromUtf8(sqlite3_errmsg(db.get()));
    }
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)));
}

inline QByteArray bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Leaves at `target` what a process killed during a commit of `sql` into `source` leaves: the
// file with the new content already written, and beside it the hot journal with the pages of
// the old content (the moment before the engine removes the journal). The engine, opening the
// pair, rolls it back to the old content; the file alone holds the new one. `source` is not
// changed (the commit runs on a copy). Returns false when the pair could not be made.
inline bool makeTornCopy(const QString& source, const QString& target, const QByteArray& sql) {
    const QString work = target + ".work";
    QFile::remove(work);
    QFile::remove(work + "-journal");
    if (!QFile::copy(source, work)) {
        return false;
    }
    shimvfs::install(false);
    bool caught = false;
    {
        const shimvfs::ScopedHook snapshot([&](shimvfs::Op op, const QString& path) {
            if (op != shimvfs::Op::Delete || path != work + "-journal" || caught) {
                return;
            }
            QFile::remove(target);
            QFile::remove(target + "-journal");
            caught = QFile::copy(work, target) && QFile::copy(path, target + "-journal");
        });
        sqlite3* raw = nullptr;
        sqlite3_open_v2(QFile::encodeName(work).constData(), &raw, SQLITE_OPEN_READWRITE,
                        shimvfs::name);
        const detail::Handle db(raw);
        if (!db ||
            sqlite3_exec(db.get(), "PRAGMA journal_mode=DELETE; BEGIN IMMEDIATE", nullptr, nullptr,
                         nullptr) != SQLITE_OK ||
            sqlite3_exec(db.get(), sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            caught = false;
        }
    }
    QFile::remove(work);
    QFile::remove(work + "-journal");
    return caught;
}

// A statement for makeTornCopy that changes any database: a table with a row of its own.
inline const QByteArray uncommittedWrite =
    "CREATE TABLE torn (x); INSERT INTO torn VALUES (randomblob(5000))";

} // namespace dbfiles
