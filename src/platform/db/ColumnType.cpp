#include "platform/db/ColumnType.h"

#include <QString>
#include <array>

namespace db {

namespace {

struct Declared {
    const char* name;
    ColumnType type;
};

constexpr std::array declaredTypes{
    Declared{"INT16", ColumnType::Integer},   Declared{"INT32", ColumnType::Long},
    Declared{"FLOAT32", ColumnType::Single},  Declared{"FLOAT64", ColumnType::Double},
    Declared{"BOOLEAN", ColumnType::Boolean}, Declared{"TEXT", ColumnType::Text},
    Declared{"LONGTEXT", ColumnType::Memo},   Declared{"DATETIME", ColumnType::Date},
};

} // namespace

ColumnType columnTypeFromDeclared(QStringView declared) {
    const QStringView name = declared.trimmed();
    for (const auto& candidate : declaredTypes) {
        if (name.compare(QLatin1String(candidate.name), Qt::CaseInsensitive) == 0) {
            return candidate.type;
        }
    }
    return ColumnType::Unknown;
}

ColumnType columnTypeFromDeclared(const char* declared) {
    if (declared == nullptr) {
        return ColumnType::Unknown;
    }
    return columnTypeFromDeclared(QString::fromUtf8(declared));
}

} // namespace db
