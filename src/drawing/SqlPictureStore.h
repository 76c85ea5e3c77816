#pragma once

#include "drawing/PictureStore.h"
#include "platform/vb/Variant.h"

#include <map>
#include <memory>
#include <tuple>

namespace db {
class Connection;
class Transaction;
} // namespace db

namespace drawing {

// The picture store on a database connection (the working copy): plain statements with bound
// parameters on E1, G0 and the stored items G1, G2_1, G2_2 and G3. While a batch is open, the
// first write that changes a value begins a transaction, which the end of the outermost batch
// commits; a batch without changes takes no lock and commits nothing, and one whose writes put
// every value back as it was (a scale reset to 0 and computed again) is rolled back.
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
    // Whether the batch's writes leave every value they touched as it was before the batch,
    // and nothing else changed on the connection meanwhile.
    bool batchChangedNothing();

    int batches_ = 0;                          // batches open
    std::unique_ptr<db::Transaction> batched_; // begun by the first change in a batch
    // What the open batch wrote: each value it touched as it was before, the rows it changed
    // and whether it added a row; the connection's count of changed rows when it began.
    std::map<std::tuple<std::int32_t, std::int16_t, G0Column>, vb::Variant> before_;
    std::int64_t changedRows_ = 0;
    std::int64_t changesAtBegin_ = 0;
    bool addedRow_ = false;
};

} // namespace drawing
