#pragma once

#include "platform/vb/Error.h"
#include "platform/vb/Variant.h"

#include <QString>
#include <optional>
#include <variant>
#include <vector>

namespace grid {

// The per-column settings of the grid editor are lists indexed by column number from 0, fixed
// columns included. Where a caller may leave an element out, the element is optional: a missing
// limit switches the limit check of its column off, a missing format leaves the column as typed.
using Widths = std::vector<double>; // millimetres
using Texts = std::vector<QString>;
using Codes = std::vector<int>;
using Limits = std::vector<std::optional<double>>;
using Formats = std::vector<std::optional<QString>>;
using PickList = std::vector<QString>;
// A table of cell texts indexed [row][column].
using Matrix = std::vector<std::vector<QString>>;

// The index start and end values as a caller writes them: nothing, one value (only a 16-bit
// integer counts; a value of any other kind changes nothing), or a list of integers.
using IndexSetting = std::variant<std::monostate, vb::Variant, std::vector<int>>;

// Element `index` of a column list; run-time error 9 when the list has no such element.
template <class List> const auto& element(const List& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        vb::raise(vb::SubscriptOutOfRange);
    }
    return list[static_cast<std::size_t>(index)];
}

} // namespace grid
