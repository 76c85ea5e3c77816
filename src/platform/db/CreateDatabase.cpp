#include "platform/db/CreateDatabase.h"

#include "platform/db/Collation.h"
#include "platform/db/Error.h"
#include "platform/vb/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QtDebug>
#include <memory>
#include <sqlite3.h>

namespace db {

namespace {

struct Closer {
    void operator()(sqlite3* db) const noexcept {
        if (sqlite3_close_v2(db) != SQLITE_OK) {
            qWarning("database: closing a new database failed: %s", sqlite3_errmsg(db));
        }
    }
};

} // namespace

void createDatabase(const QString& path, const QString& sqlScript) {
    if (path.isEmpty() || QFileInfo::exists(path)) {
        Error exists(vb::errorFor(vb::FileAlreadyExists), sqlScript);
        exists.retell(createFailure(path), path);
        throw exists;
    }
    int rc = SQLITE_OK;
    int code = SQLITE_OK;
    QString message;
    {
        sqlite3* raw = nullptr;
        rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
        const std::unique_ptr<sqlite3, Closer> db(raw);
        if (rc == SQLITE_OK) {
            rc = sqlite3_extended_result_codes(raw, 1);
        }
        if (rc == SQLITE_OK) {
            rc = installNoCaseCollation(raw);
        }
        if (rc == SQLITE_OK) {
            rc = sqlite3_exec(raw, sqlScript.toUtf8().constData(), nullptr, nullptr, nullptr);
        }
        if (rc != SQLITE_OK) {
            code = raw != nullptr ? sqlite3_extended_errcode(raw) : rc;
            message = raw != nullptr ? QString::fromUtf8(sqlite3_errmsg(raw))
                                     : QStringLiteral("out of memory");
        }
    }
    if (rc != SQLITE_OK) {
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
        Error error(ProviderError, code, message, sqlScript, path);
        error.retell(createFailure(path));
        throw error;
    }
}

} // namespace db
