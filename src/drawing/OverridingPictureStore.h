#pragma once

#include "drawing/PictureStore.h"

#include <map>
#include <memory>
#include <tuple>

namespace drawing {

// A picture store that answers some settings of G0 from memory and passes everything else to
// the store beneath: a setting changed for one drawing (the scales 1 of a CAD export, say)
// without writing it into the database, so nothing has to be put back afterwards and nothing
// is left behind by a failure. Writes of an overridden setting change the value in memory.
class OverridingPictureStore : public PictureStore {
public:
    explicit OverridingPictureStore(std::shared_ptr<PictureStore> beneath);

    // The value of a setting of the picture of every data set.
    void setOverride(std::int16_t picture, G0Column column, double value);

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
    std::shared_ptr<PictureStore> beneath_;
    std::map<std::tuple<std::int16_t, G0Column>, double> values_;
};

} // namespace drawing
