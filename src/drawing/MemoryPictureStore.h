#pragma once

#include "drawing/PictureStore.h"

#include <array>
#include <map>
#include <optional>
#include <utility>

namespace drawing {

// The picture store in memory: for the drawing sheet tool, benchmarks and tests. It can be told
// to fail its reads or writes, which then report as the database store does.
class MemoryPictureStore : public PictureStore {
public:
    using Row = std::array<double, 14>; // indexed by G0Column
    struct Write {
        std::int32_t id;
        std::int16_t picture;
        G0Column column;
        double value;
    };

    std::int32_t currentDataSet() override { return current_; }
    bool readG0(std::int32_t id, std::int16_t picture, std::span<const G0Column> columns,
                std::span<double> values) override;
    bool hasG0(std::int32_t id, std::int16_t picture) override;
    bool hasAnyG0(std::int32_t id) override;
    bool writeG0(std::int32_t id, std::int16_t picture, G0Column column, double value) override;
    std::vector<StoredText> readTexts(std::int32_t id, std::int16_t picture) override;
    std::vector<StoredPolyline> readPolylines(std::int32_t id, std::int16_t picture) override;
    std::vector<StoredArc> readArcs(std::int32_t id, std::int16_t picture) override;

    void setCurrentDataSet(std::int32_t id) { current_ = id; }
    // Sets one value of a row (the row is made when missing); nothing is logged.
    void set(std::int32_t id, std::int16_t picture, G0Column column, double value);
    std::optional<Row> row(std::int32_t id, std::int16_t picture) const;
    double value(std::int32_t id, std::int16_t picture, G0Column column) const;
    void setTexts(std::int32_t id, std::int16_t picture, std::vector<StoredText> texts);
    void setPolylines(std::int32_t id, std::int16_t picture, std::vector<StoredPolyline> lines);
    void setArcs(std::int32_t id, std::int16_t picture, std::vector<StoredArc> arcs);

    // Every write through writeG0, in order.
    const std::vector<Write>& writes() const { return writes_; }
    void failReads(bool fail) { failReads_ = fail; }
    void failWrites(bool fail) { failWrites_ = fail; }

private:
    using Key = std::pair<std::int32_t, std::int16_t>;
    std::int32_t current_ = 0;
    std::map<Key, Row> rows_;
    std::map<Key, std::vector<StoredText>> texts_;
    std::map<Key, std::vector<StoredPolyline>> polylines_;
    std::map<Key, std::vector<StoredArc>> arcs_;
    std::vector<Write> writes_;
    bool failReads_ = false;
    bool failWrites_ = false;
};

} // namespace drawing
