#pragma once

#include <memory>

namespace db {
class Connection;
class Transaction;
} // namespace db

namespace data {

// Groups the row writes of one transfer. Outside a transaction of the caller it opens one, so
// that a column of many rows costs one commit instead of one per row; inside the caller's
// transaction (a save) it adds nothing, and the caller decides about commit and rollback.
//
// Rows written before a failure stay written, as with separate row updates: the scope commits
// its own transaction at its end whether the transfer succeeded or not. A transfer that reports
// success calls commit() first, so that a failed commit is reported as its failure.
class WriteScope {
public:
    explicit WriteScope(db::Connection& connection);
    // Commits what was written; a failed commit is logged and the transaction rolled back.
    ~WriteScope();
    WriteScope(const WriteScope&) = delete;
    WriteScope& operator=(const WriteScope&) = delete;

    // Commits the scope's own transaction; raises the database error when that fails.
    void commit();

private:
    std::unique_ptr<db::Transaction> transaction_;
};

// Lets pending window messages run, at most about ten times a second: a long write keeps the
// windows painted without paying for an event pass on every row.
void pumpEventsThrottled();

} // namespace data
