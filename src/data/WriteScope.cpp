#include "data/WriteScope.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/ui/EventPump.h"

#include <QtDebug>
#include <chrono>
#include <exception>

namespace data {

WriteScope::WriteScope(db::Connection& connection) {
    if (!connection.inTransaction()) {
        transaction_ = std::make_unique<db::Transaction>(connection);
    }
}

WriteScope::~WriteScope() {
    if (!transaction_) {
        return;
    }
    try {
        transaction_->commit();
    } catch (const std::exception& error) {
        qWarning("data: commit failed: %s", error.what());
    }
}

void WriteScope::commit() {
    if (transaction_) {
        transaction_->commit();
    }
}

void pumpEventsThrottled() {
    using Clock = std::chrono::steady_clock;
    static Clock::time_point last{};
    const Clock::time_point now = Clock::now();
    if (now - last >= std::chrono::milliseconds(100)) {
        last = now;
        ui::pumpEvents();
    }
}

} // namespace data
