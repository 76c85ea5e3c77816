#include "platform/db/Values.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sqlite3.h>

namespace db {

namespace {

const QDate& epoch() {
    static const QDate day(1899, 12, 30);
    return day;
}

// The date range of the run-time's dates: 1 January 100 to 31 December 9999.
constexpr double minimumSerial = -657434.0;
constexpr double maximumSerial = 2958465.999988426;

// A date serial's days and its time of day in whole seconds. The fraction of a negative serial
// counts forward from midnight like that of a positive one (-1.25 is 29.12.1899 06:00).
struct DayAndTime {
    qint64 days;
    int seconds;
};

DayAndTime split(vb::Date date) {
    const double whole = std::trunc(date.serial);
    auto days = static_cast<qint64>(whole);
    auto seconds = static_cast<int>(std::lround(std::fabs(date.serial - whole) * 86400.0));
    if (seconds >= 86400) {
        seconds -= 86400;
        days += 1; // the calendar day after the one `days` names, whatever the sign
    }
    return {days, seconds};
}

vb::Date join(qint64 days, int seconds) {
    const double fraction = seconds / 86400.0;
    return vb::Date{days < 0 ? static_cast<double>(days) - fraction
                             : static_cast<double>(days) + fraction};
}

vb::Date roundToSeconds(vb::Date date) {
    const auto [days, seconds] = split(date);
    return join(days, seconds);
}

// CDate of a text: the stored ISO form or the run-time's German or English date text; anything
// else is read as a date serial number.
vb::Date dateOfText(const QString& text) {
    if (const auto iso = dateFromText(text)) {
        return *iso;
    }
    const QString trimmed = text.trimmed();
    for (const auto* pattern : {"d.M.yyyy H:mm:ss", "d.M.yyyy H:mm", "d.M.yyyy",
                                "M/d/yyyy h:mm:ss AP", "M/d/yyyy H:mm:ss", "M/d/yyyy"}) {
        const QDateTime dateTime =
            QDateTime::fromString(trimmed, QString::fromLatin1(pattern), QCalendar());
        if (dateTime.isValid()) {
            return join(epoch().daysTo(dateTime.date()),
                        dateTime.time().msecsSinceStartOfDay() / 1000);
        }
    }
    return vb::Date{vb::CDbl(vb::Variant(text))};
}

vb::Date toDateValue(const vb::Variant& value) {
    vb::Date date;
    if (const auto* stored = value.get<vb::Date>()) {
        date = *stored;
    } else if (const auto* text = value.get<QString>()) {
        date = dateOfText(*text);
    } else {
        date = vb::Date{vb::CDbl(value)};
    }
    if (!std::isfinite(date.serial) || date.serial < minimumSerial || date.serial > maximumSerial) {
        vb::raise(vb::Overflow);
    }
    return roundToSeconds(date);
}

bool fitsInteger(std::int64_t value) {
    return value >= -32768 && value <= 32767;
}
bool fitsLong(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

vb::Variant wholeNumber(std::int64_t value) {
    if (fitsLong(value)) {
        return vb::Variant(static_cast<std::int32_t>(value));
    }
    return vb::Variant(static_cast<double>(value));
}

} // namespace

vb::Variant fromInteger(std::int64_t value, ColumnType type) {
    switch (type) {
    case ColumnType::Integer:
        if (fitsInteger(value)) {
            return vb::Variant(static_cast<std::int16_t>(value));
        }
        break;
    case ColumnType::Single:
        return vb::Variant(static_cast<float>(static_cast<double>(value)));
    case ColumnType::Double:
        return vb::Variant(static_cast<double>(value));
    case ColumnType::Boolean:
        return vb::Variant(value != 0);
    default:
        break;
    }
    return wholeNumber(value);
}

vb::Variant fromReal(double value, ColumnType type) {
    switch (type) {
    case ColumnType::Single:
        // A stored value beyond the Single range is read as the Double it is.
        if (vb::fitsSingle(value)) {
            return vb::Variant(static_cast<float>(value));
        }
        break;
    case ColumnType::Boolean:
        return vb::Variant(value != 0.0);
    default:
        break;
    }
    return vb::Variant(value);
}

vb::Variant fromText(const char* utf8, qsizetype size, ColumnType type) {
    QString text = QString::fromUtf8(utf8, size);
    if (type == ColumnType::Date) {
        if (const auto date = dateFromText(text)) {
            return vb::Variant(*date);
        }
    }
    return vb::Variant(std::move(text));
}

int bindValue(sqlite3_stmt* statement, int index, const vb::Variant& value) {
    switch (value.type()) {
    case vb::VarType::Empty:
    case vb::VarType::Null:
        return sqlite3_bind_null(statement, index);
    case vb::VarType::Boolean:
        return sqlite3_bind_int(statement, index, *value.get<bool>() ? 1 : 0);
    case vb::VarType::Integer:
        return sqlite3_bind_int(statement, index, *value.get<std::int16_t>());
    case vb::VarType::Long:
        return sqlite3_bind_int(statement, index, *value.get<std::int32_t>());
    case vb::VarType::Single:
        return sqlite3_bind_double(statement, index, static_cast<double>(*value.get<float>()));
    case vb::VarType::Double:
        return sqlite3_bind_double(statement, index, *value.get<double>());
    case vb::VarType::Date: {
        const QByteArray text = dateToText(*value.get<vb::Date>()).toUtf8();
        return sqlite3_bind_text(statement, index, text.constData(), int(text.size()),
                                 SQLITE_TRANSIENT);
    }
    case vb::VarType::String: {
        const QByteArray text = value.get<QString>()->toUtf8();
        return sqlite3_bind_text(statement, index, text.constData(), int(text.size()),
                                 SQLITE_TRANSIENT);
    }
    }
    return SQLITE_MISUSE;
}

vb::Variant readValue(sqlite3_stmt* statement, int column, ColumnType type) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return vb::Variant::null();
    case SQLITE_INTEGER:
        return fromInteger(sqlite3_column_int64(statement, column), type);
    case SQLITE_FLOAT:
        return fromReal(sqlite3_column_double(statement, column), type);
    default:
        // Text, and a blob read as its bytes in UTF-8 (the program writes no blobs).
        return fromText(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                        sqlite3_column_bytes(statement, column), type);
    }
}

vb::Variant toColumnValue(ColumnType type, const vb::Variant& value) {
    if (value.isEmpty() || value.isNull()) {
        return vb::Variant::null();
    }
    switch (type) {
    case ColumnType::Integer:
        return vb::Variant(vb::CInt(value));
    case ColumnType::Long:
        return vb::Variant(vb::CLng(value));
    case ColumnType::Single:
        // Through the double, so that a Single that is not finite is refused as well.
        return vb::Variant(vb::CSng(vb::CDbl(value)));
    case ColumnType::Double: {
        const double number = vb::CDbl(value);
        if (!std::isfinite(number)) {
            vb::raise(vb::Overflow);
        }
        return vb::Variant(number);
    }
    case ColumnType::Boolean:
        return vb::Variant(vb::CBool(value));
    case ColumnType::Text:
    case ColumnType::Memo:
        return vb::Variant(vb::CStr(value));
    case ColumnType::Date:
        return vb::Variant(toDateValue(value));
    case ColumnType::Unknown:
        break;
    }
    return value;
}

QString dateToText(vb::Date date) {
    const auto [days, seconds] = split(date);
    const QDate day = epoch().addDays(days);
    const QTime time = QTime(0, 0).addSecs(seconds);
    return day.toString(Qt::ISODate) + QLatin1Char(' ') + time.toString(QStringLiteral("HH:mm:ss"));
}

std::optional<vb::Date> dateFromText(QStringView text) {
    const QStringView trimmed = text.trimmed();
    if (trimmed.size() < 10) {
        return std::nullopt;
    }
    const QDate day = QDate::fromString(trimmed.left(10).toString(), Qt::ISODate);
    if (!day.isValid()) {
        return std::nullopt;
    }
    int seconds = 0;
    if (trimmed.size() > 10) {
        const QChar separator = trimmed[10];
        if (separator != QLatin1Char(' ') && separator != QLatin1Char('T')) {
            return std::nullopt;
        }
        const QTime time = QTime::fromString(trimmed.mid(11).toString(), Qt::ISODate);
        if (!time.isValid()) {
            return std::nullopt;
        }
        seconds = time.msecsSinceStartOfDay() / 1000;
    }
    return join(epoch().daysTo(day), seconds);
}

} // namespace db
