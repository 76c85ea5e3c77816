// Lets GoogleTest show the program's values in failure messages: texts in quotes, lists of texts,
// date-times, and run-time values as their kind and text.
#pragma once

#include "platform/vb/Variant.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        *out << (i > 0 ? ", " : "") << '"' << texts[i].toStdString() << '"';
    }
    *out << '}';
}

inline void PrintTo(const QDateTime& value, std::ostream* out) {
    *out << value.toString(Qt::ISODateWithMs).toStdString();
}

namespace vb {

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
