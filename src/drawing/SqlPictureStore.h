#pragma once

#include "drawing/PictureStore.h"

#include <map>
#include <memory>
#include <utility>

namespace db {
class Connection;
class Transaction;
} // namespace db

namespace drawing {

// The picture store on a database connection (the working copy): plain statements with bound
// parameters on E1, G0 and the stored items G1, G2_1, G2_2 and G3. While a batch is open, the
// settings written are kept in memory (and read from there); the end of the outermost batch
// writes those that differ from the stored ones in one transaction. A batch without changes,
// or whose values end as stored (a scale reset to 0 and computed again), writes nothing.
class SqlPictureStore : public PictureStore {
public:
    explicit SqlPictureStore(std::shared_ptr<db::Connection> connection);
    ~SqlPictureStore() override;

    std::int32_t currentDataSet() override;
    bool readG0(std::int32_t id, std::int16_t picture, std::span<const G0Column> columns,
                std::span<double> values) override;
    bool hasG0(std::int32_t id, std::int16_t picture) override;
    bool hasAnyG0(std::int32_t id) override;
    bool writeG0(std::int32_t id, std::int16_t picture, G0Column column, double value) override;
    std::vector<StoredText> readTexts(std::int32_t id, std::int16_t picture) override;
    std::vector<StoredPolyline> readPolylines(std::int32_t id, std::int16_t picture) override;
    std::vector<StoredArc> readArcs(std::int32_t id, std::int16_t picture) override;
    void beginBatch() override;
    void endBatch() override;

private:
    // The number of rows of kind 0 of the picture in the table: the running numbers 1 to n.
    int countItems(const QString& table, std::int32_t id, std::int16_t picture);
    // The column to name when a read of these columns failed: the first one the table lacks
    // (the first one when the table itself is missing), else the one whose value failed.
    G0Column failingColumn(std::span<const G0Column> columns, G0Column fallback);

    std::shared_ptr<db::Connection> connection_;
    // Writes one value where it differs from the stored one; the first change begins the
    // transaction `changes` (when given). Failures show the store's message.
    bool store(std::int32_t id, std::int16_t picture, G0Column column, double value,
               std::unique_ptr<db::Transaction>* changes, bool compare = true);
    // Which of a row's values the stored row holds already, looked up in one query (all false
    // when the row is missing or cannot be read: store() then writes and reports as it goes).
    std::vector<bool> storedAlready(std::int32_t id, std::int16_t picture,
                                    const std::map<G0Column, double>& values);

    int batches_ = 0; // batches open
    // What the open batches wrote, by row (ID, IDOBJEKT): written when the outermost ends, and
    // read in place of the stored values meanwhile.
    std::map<std::pair<std::int32_t, std::int16_t>, std::map<G0Column, double>> pending_;
};

} // namespace drawing
