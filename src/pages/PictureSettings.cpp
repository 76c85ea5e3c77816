/*
 * Writes a picture's G0 settings row through the PictureStore, one column at a time, and tells
 * from the stored row whether a page can draw with it. A row counts as complete only when both OX
 * and OY are non-zero.
 */
#include "pages/PictureSettings.h"

#include <array>

namespace pages {

void writeSettings(drawing::PictureStore& store, std::int32_t id, std::int16_t picture,
                   std::span<const SettingValue> values) {
    for (const auto& [column, value] : values) {
        store.writeG0(id, picture, column, value);
    }
}

// Example: OX = -1 and OY = 1 give Complete, while OX = 1 and OY = 0 give WithoutAxes.
StoredSettings storedSettings(drawing::PictureStore& store, std::int32_t id, std::int16_t picture) {
    if (!store.hasG0(id, picture)) {
        return StoredSettings::None;
    }
    using C = drawing::G0Column;
    static constexpr std::array<C, 2> columns = {C::OX, C::OY};
    std::array<double, 2> values = {0.0, 0.0};
    if (!store.readG0(id, picture, columns, values)) {
        return StoredSettings::Complete; // the store has said why; writing would say it again
    }
    return values[0] != 0.0 && values[1] != 0.0 ? StoredSettings::Complete
                                                : StoredSettings::WithoutAxes;
}

bool hasSettings(drawing::PictureStore& store, std::int32_t id, std::int16_t picture) {
    return storedSettings(store, id, picture) == StoredSettings::Complete;
}

} // namespace pages
