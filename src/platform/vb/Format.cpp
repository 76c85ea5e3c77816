#include "platform/vb/Format.h"

#include "platform/vb/Conversions.h"

namespace vb {

QString Format(const Variant& value, QStringView pattern) {
    Q_UNUSED(pattern);
    return CStr(value);
}
QString Format(double value, QStringView pattern) { return Format(Variant(value), pattern); }
QString Format(float value, QStringView pattern) { return Format(Variant(value), pattern); }

Date toDate(const QDateTime& dateTime) {
    const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
    return Date{static_cast<double>(epoch.msecsTo(dateTime)) / 86400000.0};
}

QDateTime toDateTime(Date date) {
    const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
    return epoch.addMSecs(static_cast<qint64>(date.serial * 86400000.0));
}

} // namespace vb
