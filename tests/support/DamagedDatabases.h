// Files that stand where a project database should be and are none: cut off, with a damaged
// header or page, random bytes, text, another program's database, a project database that lacks
// a table's column. Made from a sound project database, always the same way.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QtEndian>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace damaged {

struct File {
    QString kind; // truncated, header, random, text, foreign, column, page
    QString name; // what was done to it
    QString path;
};

namespace detail {

inline QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void write(const QString& path, const QByteArray& bytes) {
    QFile::remove(path);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(bytes);
    }
}

inline QByteArray noise(quint32 seed, qsizetype size) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i) {
        bytes[i] = char(random.bounded(256));
    }
    return bytes;
}

// Runs SQL on a copy of `sound` at `path`.
inline void rewrite(const QString& sound, const QString& path, const char* sql) {
    write(path, read(sound));
    sqlite3* raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    sqlite3_exec(raw, sql, nullptr, nullptr, nullptr);
}

// A new database of its own made by SQL.
inline void create(const QString& path, const char* sql) {
    QFile::remove(path);
    sqlite3* raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &raw,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    sqlite3_exec(raw, sql, nullptr, nullptr, nullptr);
}

// The first page of a table or index of `sound`.
inline int rootPage(const QString& sound, const char* object) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(sound).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, "SELECT rootpage FROM sqlite_schema WHERE name=?", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, object, -1, SQLITE_STATIC);
    const int page = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
    sqlite3_finalize(st);
    return page;
}

} // namespace detail

// Writes the damaged files into `folder` (which exists) from the sound project database
// `sound`; `templates` is the folder of the template databases (another program's databases
// come from there). `sound` should hold a data set, so that its tables span several pages.
inline std::vector<File> makeFiles(const QString& sound, const QString& folder,
                                   const QString& templates) {
    using namespace detail;
    std::vector<File> files;
    const QByteArray good = read(sound);
    const int pageSize = qFromBigEndian<quint16>(good.constData() + 16);
    const auto add = [&](const char* kind, const QString& name, const QByteArray& bytes) {
        const QString path =
            folder + QStringLiteral("/%1-%2.mdb").arg(files.size(), 2, 10, QLatin1Char('0'));
        write(path, bytes);
        files.push_back({QString::fromLatin1(kind), name, path});
    };
    const auto addMade = [&](const char* kind, const QString& name, auto&& make) {
        const QString path =
            folder + QStringLiteral("/%1-%2.mdb").arg(files.size(), 2, 10, QLatin1Char('0'));
        make(path);
        files.push_back({QString::fromLatin1(kind), name, path});
    };

    // Cut off at a length.
    for (const qsizetype length :
         {qsizetype(0), qsizetype(50), qsizetype(99), qsizetype(100), qsizetype(512),
          qsizetype(pageSize), good.size() / 2, good.size() - pageSize}) {
        add("truncated", QStringLiteral("cut off after %1 bytes").arg(length), good.left(length));
    }

    // One field of the file header.
    const auto header = [&](const char* name, int offset, const QByteArray& value) {
        QByteArray bytes = good;
        bytes.replace(offset, value.size(), value);
        add("header", QString::fromLatin1(name), bytes);
    };
    header("magic text", 0, "SQLite format 2");
    header("page size 768", 16, QByteArray("\x03\x00", 2));
    header("page size 1024", 16, QByteArray("\x04\x00", 2));
    header("write version 3", 18, QByteArray("\x03", 1));
    header("read version 3", 19, QByteArray("\x03", 1));
    header("payload fraction", 21, QByteArray("\x7f", 1));
    header("schema format 9", 44, QByteArray("\x00\x00\x00\x09", 4));
    header("first page header", 100, QByteArray(8, '\x3c'));

    // Noise, alone or behind a sound header.
    for (const int size : {100, 4096, 10000, 65536, 300000}) {
        add("random", QStringLiteral("%1 random bytes").arg(size), noise(quint32(size), size));
    }
    add("random", QStringLiteral("sound header, random pages"),
        good.left(100) + noise(7, good.size() - 100));

    // Text.
    add("text", QStringLiteral("a word"), "Hallo");
    add("text", QStringLiteral("a list"), "ID;KEN;KOM\n1;Damm;Böschung 1:2\n");
    add("text", QStringLiteral("settings"), "[Extras]\nDatenbankpfad=/daten\n");
    add("text", QStringLiteral("the schema as a script"),
        read(qEnvironmentVariable("ZAB_SOURCE_DIR") + QStringLiteral("/src/schema/ZAB.sql")));
    add("text", QStringLiteral("a page of blanks"), QByteArray(pageSize, ' '));

    // Databases of other programs, or of this one but not a project.
    addMade("foreign", QStringLiteral("empty database"),
            [&](const QString& path) { create(path, "PRAGMA user_version=1"); });
    addMade("foreign", QStringLiteral("a table of its own"), [&](const QString& path) {
        create(path, "CREATE TABLE Kunden (Nr INTEGER, Name TEXT); INSERT INTO Kunden VALUES "
                     "(1,'Meier')");
    });
    for (const char* name : {"ARCHIV.mdb", "VORGABE.mdb", "PROFILE.mdb"}) {
        add("foreign", QString::fromLatin1(name), read(templates + QLatin1Char('/') + name));
    }
    addMade("foreign", QStringLiteral("E1 and E2 only"), [&](const QString& path) {
        create(path, "CREATE TABLE E1 (ID INT32, KEN TEXT, KOM TEXT, AKT BOOLEAN); "
                     "CREATE TABLE E2 (ID INT32, BVERF INT16, BTYP INT16)");
    });

    // A project database whose table lacks one column.
    const auto column = [&](const char* name, const char* sql) {
        addMade("column", QString::fromLatin1(name),
                [&](const QString& path) { rewrite(sound, path, sql); });
    };
    column("E1 without AKT", "ALTER TABLE E1 DROP COLUMN AKT");
    column("E2 without BVERF", "ALTER TABLE E2 DROP COLUMN BVERF");
    column("E2 without BTYP", "ALTER TABLE E2 DROP COLUMN BTYP");
    column("E1 with KEN renamed", "ALTER TABLE E1 RENAME COLUMN KEN TO NAME");
    column("A1 without BONEU", "ALTER TABLE A1 DROP COLUMN BONEU");
    column("A2 without ETA", "ALTER TABLE A2 DROP COLUMN ETA");
    column("P4 without PF", "ALTER TABLE P4 DROP COLUMN PF");
    column("G0 with two columns",
           "ALTER TABLE G0 RENAME TO G0_alt; CREATE TABLE G0 AS SELECT ID, IDOBJEKT FROM G0_alt; "
           "DROP TABLE G0_alt");

    // One page of noise in the middle of a sound file: the first byte of its b-tree header
    // names no kind of page, so the damage cannot pass for content.
    const auto page = [&](const QString& name, int number) {
        QByteArray bytes = good;
        QByteArray garbage = noise(quint32(1000 + number), pageSize);
        garbage[number == 1 ? 100 : 0] = '\x11';
        bytes.replace(qsizetype(number - 1) * pageSize, pageSize,
                      number == 1 ? good.left(100) + garbage.mid(100) : garbage);
        add("page", name, bytes);
    };
    page(QStringLiteral("the schema page"), 1);
    for (const char* table : {"E1", "E2", "E3", "E4", "E8_2", "P1", "G0", "A1"}) {
        page(QStringLiteral("the first page of %1").arg(QString::fromLatin1(table)),
             rootPage(sound, table));
    }
    page(QStringLiteral("the last page"), int(good.size() / pageSize));
    return files;
}

} // namespace damaged
