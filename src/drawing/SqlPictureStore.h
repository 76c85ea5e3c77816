#pragma once

#include "drawing/PictureStore.h"

#include <memory>

namespace db {
class Connection;
}

namespace drawing {

// The picture store on a database connection (the working copy): plain statements with bound
// parameters on E1, G0 and the stored items G1, G2_1, G2_2 and G3.
class SqlPictureStore : public PictureStore {
public:
    explicit SqlPictureStore(std::shared_ptr<db::Connection> connection);

    std::int32_t currentDataSet() override;
    bool readG0(std::int32_t id, std::int16_t picture, std::span<const G0Column> columns,
                std::span<double> values) override;
    bool hasG0(std::int32_t id, std::int16_t picture) override;
    bool writeG0(std::int32_t id, std::int16_t picture, G0Column column, double value) override;
    std::vector<StoredText> readTexts(std::int32_t id, std::int16_t picture) override;
    std::vector<StoredPolyline> readPolylines(std::int32_t id, std::int16_t picture) override;
    std::vector<StoredArc> readArcs(std::int32_t id, std::int16_t picture) override;

private:
    // The number of rows of kind 0 of the picture in the table: the running numbers 1 to n.
    int countItems(const QString& table, std::int32_t id, std::int16_t picture);
    // The column to name when a read of these columns failed: the first one the table lacks
    // (the first one when the table itself is missing), else the one whose value failed.
    G0Column failingColumn(std::span<const G0Column> columns, G0Column fallback);

    std::shared_ptr<db::Connection> connection_;
};

} // namespace drawing
