#pragma once

#include "platform/vb/Variant.h"

#include <ostream>

namespace vb {

// Lets GoogleTest show a value in failure messages as its kind and text.
inline void PrintTo(const Variant& value, std::ostream* out) {
    static const char* const kinds[] = {"Empty", "Null", "Integer", "Long", "Single", "Double",
                                        "?",     "Date", "String",  "?",    "?",      "Boolean"};
    *out << kinds[static_cast<int>(value.type())];
    if (value.isEmpty() || value.isNull()) {
        return;
    }
    if (const auto* flag = value.get<bool>()) {
        *out << '(' << (*flag ? "true" : "false") << ')';
    } else if (const auto* date = value.get<Date>()) {
        *out << '(' << date->serial << ')';
    } else if (const auto* text = value.get<QString>()) {
        *out << "(\"" << text->toStdString() << "\")";
    } else {
        *out << '(' << value.toDouble() << ')';
    }
}

} // namespace vb
