#include "platform/db/Transaction.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"

#include <QtDebug>
#include <exception>

namespace db {

Transaction::Transaction(Connection& connection)
    : connection_(connection.shared_from_this()), generation_(connection.generation_) {
    if (connection.inTransaction()) {
        savepoint_ = QStringLiteral("guard%1").arg(++connection.savepoints_);
        connection.execute(QStringLiteral("SAVEPOINT ") + savepoint_);
    } else {
        connection.execute(QStringLiteral("BEGIN IMMEDIATE"));
    }
}

bool Transaction::connectionUnchanged() const noexcept {
    return connection_->isOpen() && connection_->generation_ == generation_;
}

void Transaction::commit() {
    if (committed_) {
        return;
    }
    if (!connectionUnchanged()) {
        connection_->requireOpen(QStringLiteral("COMMIT"));
        throw Error(ProviderError, 0,
                    QStringLiteral("the connection was reopened during the transaction"),
                    QStringLiteral("COMMIT"), connection_->path());
    }
    if (savepoint_.isEmpty()) {
        connection_->execute(QStringLiteral("COMMIT"));
    } else {
        connection_->execute(QStringLiteral("RELEASE ") + savepoint_);
    }
    committed_ = true;
}

Transaction::~Transaction() noexcept {
    if (committed_ || !connectionUnchanged()) {
        return;
    }
    try {
        if (savepoint_.isEmpty()) {
            // SQLite may have rolled back by itself after a failure (disk full, for instance).
            if (connection_->inTransaction()) {
                connection_->execute(QStringLiteral("ROLLBACK"));
            }
        } else {
            connection_->execute(QStringLiteral("ROLLBACK TO ") + savepoint_);
            connection_->execute(QStringLiteral("RELEASE ") + savepoint_);
        }
    } catch (const std::exception& error) {
        qWarning("database: rollback failed: %s", error.what());
    }
}

} // namespace db
