#pragma once

// The settings row (G0) of a page's picture as the page writes it: its defaults, one value at a
// time, and whether a row is there to draw with.

#include "drawing/PictureStore.h"

#include <array>
#include <cstdint>
#include <span>
#include <utility>

namespace pages {

using SettingValue = std::pair<drawing::G0Column, double>;

// A picture drawn in millimetres of its own box: no margins, one world unit a millimetre.
inline constexpr std::array<SettingValue, 6> inMillimetres = {{{drawing::G0Column::RL, 0},
                                                               {drawing::G0Column::RR, 0},
                                                               {drawing::G0Column::RO, 0},
                                                               {drawing::G0Column::RU, 0},
                                                               {drawing::G0Column::MX, 1},
                                                               {drawing::G0Column::MY, 1}}};

// Writes the values into the row (id, picture) in the order given; a failed write shows the
// store's message and the others are written all the same.
void writeSettings(drawing::PictureStore& store, std::int32_t id, std::int16_t picture,
                   std::span<const SettingValue> values);

// What the row (id, picture) holds for a page that is about to draw the picture.
enum class StoredSettings {
    None,        // no row, or one whose window is not complete (its writing was cut off)
    WithoutAxes, // a window, but no axis directions (a row the option dialog began)
    Complete,
};
// A row that cannot be read counts as complete: the store's message has been shown, and writes
// would fail as well.
StoredSettings storedSettings(drawing::PictureStore& store, std::int32_t id, std::int16_t picture);

// True when the row (id, picture) is complete: its window and both axis directions. A missing
// direction reads 0, and a picture drawn with it would come out mirrored (or, for a picture
// whose window the page never chooses, not at all).
bool hasSettings(drawing::PictureStore& store, std::int32_t id, std::int16_t picture);

} // namespace pages
