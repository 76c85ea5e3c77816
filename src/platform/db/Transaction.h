#pragma once

#include <QString>
#include <cstdint>
#include <memory>

namespace db {

class Connection;

// A transaction that is rolled back unless commit() ran:
//     Transaction t(*connection);
//     ... writes ...
//     t.commit();
// The outermost guard begins an immediate transaction (the write lock is taken at once, so a
// save never fails halfway for a lock); a guard inside another transaction uses a savepoint, so
// an inner rollback undoes only its own part. A guard whose connection was closed or reopened
// meanwhile does nothing more.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    explicit Transaction(const std::shared_ptr<Connection>& connection)
        : Transaction(*connection) {}
    // Rolls back unless committed; a failing rollback is logged, never thrown.
    ~Transaction() noexcept;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    bool isCommitted() const noexcept { return committed_; }

private:
    bool connectionUnchanged() const noexcept;

    std::shared_ptr<Connection> connection_;
    std::uint64_t generation_;
    QString savepoint_; // empty for the outermost guard
    bool committed_ = false;
};

} // namespace db
