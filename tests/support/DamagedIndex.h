// A database whose page structure is sound but one of whose indexes disagrees with its table: an
// entry that points at the wrong key (one byte written into the index's page, as a failing disk
// or a foreign writer leaves it), or rows missing from the index.
#pragma once

#include <QFile>
#include <QString>
#include <memory>
#include <sqlite3.h>

namespace dbfiles {

// Changes the entry of key 1 in `index` (a one-column index over whole numbers, small enough to
// be its own root page, as the key of E1 in a project of a few data sets) to key 0.
// The structural check (quick_check) still passes; the index no longer matches its table.
// Returns false when the file does not look like that.
inline bool setIndexKeyOneToZero(const QString& path, const char* index) {
    int root = 0;
    int pageSize = 0;
    {
        sqlite3* raw = nullptr;
        sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(raw,
                           "SELECT rootpage, (SELECT page_size FROM pragma_page_size) "
                           "FROM sqlite_schema WHERE type='index' AND name=?",
                           -1, &st, nullptr);
        sqlite3_bind_text(st, 1, index, -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) {
            root = sqlite3_column_int(st, 0);
            pageSize = sqlite3_column_int(st, 1);
        }
        sqlite3_finalize(st);
    }
    if (root < 2 || pageSize < 512) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        return false;
    }
    const qint64 start = qint64(root - 1) * pageSize;
    file.seek(start);
    QByteArray page = file.read(pageSize);
    // A leaf page of an index (0x0a): its cells, found through the pointer array at offset 8.
    if (page.size() != pageSize || quint8(page[0]) != 0x0a) {
        return false;
    }
    const int cells = (quint8(page[3]) << 8) | quint8(page[4]);
    qint64 at = -1;
    char zero = 0;
    for (int i = 0; i < cells && at < 0; ++i) {
        const int cell = (quint8(page[8 + 2 * i]) << 8) | quint8(page[9 + 2 * i]);
        // The cell: the payload size (one byte for so small a record), then the record: its
        // header size, the serial type of the key, the serial type of the rowid, the values.
        const int header = cell + 1;
        if (cell <= 0 || header + 2 >= pageSize || quint8(page[cell]) >= 0x80) {
            return false;
        }
        const int headerSize = quint8(page[header]);
        const int keyType = quint8(page[header + 1]);
        if (keyType == 9) { // the constant 1
            at = start + header + 1;
            zero = 8; // the constant 0
        } else if (keyType == 1 && quint8(page[header + headerSize]) == 1) {
            at = start + header + headerSize; // a one-byte integer 1 after the header
        }
    }
    if (at < 0) {
        return false;
    }
    file.seek(at);
    return file.write(&zero, 1) == 1;
}

// Builds `index` anew over only the rows of its table for which `kept` holds (an SQL condition),
// under the schema entry of the whole index: the structural check still passes, the others are
// missing from the index, and a query through it misses them (a polygon read through the index
// of its points lacks a point). Returns false when the index cannot be found or built.
inline bool leaveRowsOutOfIndex(const QString& path, const char* index, const char* kept) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, "SELECT sql FROM sqlite_schema WHERE type='index' AND name=?", -1, &st,
                       nullptr);
    sqlite3_bind_text(st, 1, index, -1, SQLITE_TRANSIENT);
    QString whole;
    if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0) != nullptr) {
        whole = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
    if (whole.isEmpty()) {
        return false;
    }
    const QString sql = QStringLiteral("DROP INDEX \"%1\"; %2 WHERE %3; PRAGMA writable_schema=ON; "
                                       "UPDATE sqlite_schema SET sql='%4' WHERE name='%1';")
                            .arg(QString::fromUtf8(index), whole, QString::fromUtf8(kept),
                                 QString(whole).replace(QLatin1Char('\''), QStringLiteral("''")));
    return sqlite3_exec(raw, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace dbfiles
