#include "platform/vb/Conversions.h"

#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/NumberLocale.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace vb {

namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r') || c == QChar(0x00A0);
}

// Decimal magnitude of a plain ASCII number ("123.4e5" -> 8): the power of ten just above its
// first significant digit. Only used to tell an overflow from an underflow.
long long magnitudeOf(const std::string& text) {
    const auto ePos = text.find('e');
    const std::string mantissa = text.substr(0, ePos);
    long long exponent = 0;
    if (ePos != std::string::npos) {
        const char* begin = text.data() + ePos + 1;
        begin += *begin == '+' ? 1 : 0;
        if (std::from_chars(begin, text.data() + text.size(), exponent).ec != std::errc()) {
            // An exponent beyond long long decides the direction on its own.
            exponent =
                *begin == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        }
    }
    const auto point = std::min(mantissa.find('.'), mantissa.size());
    const auto first = mantissa.find_first_not_of("0.");
    if (first == std::string::npos) {
        return std::numeric_limits<int>::min(); // zero
    }
    const long long lead = first < point ? static_cast<long long>(point - first)
                                         : -static_cast<long long>(first - point - 1);
    return lead + exponent;
}

// Text of ASCII digits, at most one point and an optional exponent, as a double. A value too
// large for a double gives infinity (callers report the overflow); one too small gives 0.
std::optional<double> fromChars(const std::string& text) {
    double value = 0.0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec == std::errc::result_out_of_range && ptr == end) {
        return magnitudeOf(text) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// Lays out the digits as the run-time prints numbers: fixed notation for exponents from -5 up to
// below the precision, scientific otherwise, no trailing zeros. Infinities and NaN cannot exist
// in the run-time, so they report the overflow that would have stopped the calculation there.
QString generalFormat(double value, int precision) {
    if (!std::isfinite(value)) {
        raise(Overflow);
    }
    const DecimalDigits decimal = decimalDigits(value, precision);
    const std::string& digits = decimal.digits;
    const int exponent = decimal.exponent;
    if (digits.empty()) {
        return QStringLiteral("0");
    }
    const QChar point = numberLocale().decimal;
    QString out;
    if (decimal.negative) {
        out += QLatin1Char('-');
    }
    if (exponent < -4 || exponent >= precision) {
        out += QLatin1Char(digits[0]);
        if (digits.size() > 1) {
            out += point;
            out += QString::fromLatin1(digits.data() + 1, qsizetype(digits.size() - 1));
        }
        out += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        out += QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
        return out;
    }
    if (exponent < 0) {
        out += QLatin1Char('0');
        out += point;
        out += QString(-exponent - 1, QLatin1Char('0'));
        out += QString::fromLatin1(digits.data(), qsizetype(digits.size()));
        return out;
    }
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
        out += QString::fromLatin1(digits.data(), qsizetype(digits.size()));
        out += QString(qsizetype(whole - digits.size()), QLatin1Char('0'));
    } else {
        out += QString::fromLatin1(digits.data(), qsizetype(whole));
        out += point;
        out += QString::fromLatin1(digits.data() + whole, qsizetype(digits.size() - whole));
    }
    return out;
}

std::optional<bool> booleanText(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String("wahr"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String("falsch"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    if (const auto number = parseNumber(t)) {
        return *number != 0.0;
    }
    return std::nullopt;
}

} // namespace

DecimalDigits decimalDigits(double value, int significantDigits) {
    DecimalDigits result;
    if (value == 0.0) {
        return result;
    }
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, significantDigits - 1);
    std::string_view text(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    result.negative = text.front() == '-';
    if (result.negative) {
        text.remove_prefix(1);
    }
    const auto ePos = text.find('e');
    std::from_chars(text.data() + ePos + 1 + (text[ePos + 1] == '+'), text.data() + text.size(),
                    result.exponent);
    for (const char c : text.substr(0, ePos)) {
        if (c != '.') {
            result.digits += c;
        }
    }
    while (!result.digits.empty() && result.digits.back() == '0') {
        result.digits.pop_back();
    }
    return result;
}

std::optional<double> parseNumber(QStringView text) {
    return parseNumber(text, numberLocale().decimal);
}

std::optional<double> parseNumber(QStringView text, QChar decimal) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    std::string ascii;
    bool negative = false;
    qsizetype i = begin;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    int mantissaDigits = 0;
    bool seenDecimal = false;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            ascii += static_cast<char>(c.unicode());
            ++mantissaDigits;
        } else if (c == decimal && !seenDecimal) {
            ascii += '.';
            seenDecimal = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    if (i < end) {
        const QChar e = text[i].toUpper();
        if (e != QLatin1Char('E') && e != QLatin1Char('D')) {
            return std::nullopt;
        }
        ascii += 'e';
        ++i;
        if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            ascii += static_cast<char>(text[i].unicode());
            ++i;
        }
        int exponentDigits = 0;
        for (; i < end && text[i].isDigit() && text[i].unicode() < 128; ++i) {
            ascii += static_cast<char>(text[i].unicode());
            ++exponentDigits;
        }
        if (exponentDigits == 0 || i != end) {
            return std::nullopt;
        }
    }
    auto value = fromChars(ascii);
    if (value && negative) {
        *value = -*value;
    }
    return value;
}

bool IsNumeric(const Variant& value) {
    if (value.isNull()) {
        return false;
    }
    if (const auto* text = value.get<QString>()) {
        return parseNumber(*text).has_value();
    }
    // A date is a date, not a number, even though it converts to its serial.
    return value.type() != VarType::Date;
}

double CDbl(const Variant& value) {
    switch (value.type()) {
    case VarType::Empty:
        return 0.0;
    case VarType::Null:
        raise(InvalidUseOfNull);
    case VarType::Boolean:
        return *value.get<bool>() ? -1.0 : 0.0;
    case VarType::Integer:
        return *value.get<std::int16_t>();
    case VarType::Long:
        return *value.get<std::int32_t>();
    case VarType::Single:
        return *value.get<float>();
    case VarType::Double:
        return *value.get<double>();
    case VarType::Date:
        return value.get<Date>()->serial;
    case VarType::String: {
        const auto number = parseNumber(*value.get<QString>());
        if (!number) {
            raise(TypeMismatch);
        }
        if (!std::isfinite(*number)) {
            raise(Overflow);
        }
        return *number;
    }
    }
    raise(TypeMismatch);
}

float CSng(const Variant& value) {
    if (const auto* single = value.get<float>()) {
        return *single;
    }
    return CSng(CDbl(value));
}

std::int16_t CInt(double value) {
    if (!std::isfinite(value)) {
        raise(Overflow);
    }
    const double rounded = std::nearbyint(value);
    if (rounded < -32768.0 || rounded > 32767.0) {
        raise(Overflow);
    }
    return static_cast<std::int16_t>(rounded);
}

std::int32_t CLng(double value) {
    if (!std::isfinite(value)) {
        raise(Overflow);
    }
    const double rounded = std::nearbyint(value);
    if (rounded < -2147483648.0 || rounded > 2147483647.0) {
        raise(Overflow);
    }
    return static_cast<std::int32_t>(rounded);
}

std::int16_t CInt(const Variant& value) {
    return CInt(CDbl(value));
}
std::int32_t CLng(const Variant& value) {
    return CLng(CDbl(value));
}

bool CBool(const Variant& value) {
    switch (value.type()) {
    case VarType::Empty:
        return false;
    case VarType::Null:
        raise(InvalidUseOfNull);
    case VarType::Boolean:
        return *value.get<bool>();
    case VarType::String: {
        const auto result = booleanText(*value.get<QString>());
        if (!result) {
            raise(TypeMismatch);
        }
        return *result;
    }
    default:
        return CDbl(value) != 0.0;
    }
}

QString CStr(float value) {
    return generalFormat(static_cast<double>(value), 7);
}
QString CStr(double value) {
    return generalFormat(value, 15);
}

QString roundTripText(const Variant& value) {
    if (value.type() != VarType::Single) {
        return CStr(value);
    }
    const float single = *value.get<float>();
    QString text = CStr(single);
    for (int digits = 8; digits <= 9 && CSng(Variant(text)) != single; ++digits) {
        text = generalFormat(static_cast<double>(single), digits);
    }
    return text;
}

QString CStr(const Variant& value) {
    switch (value.type()) {
    case VarType::Empty:
        return {};
    case VarType::Null:
        raise(InvalidUseOfNull);
    case VarType::Boolean:
        if (numberLocale().isGerman()) {
            return *value.get<bool>() ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
        }
        return *value.get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    case VarType::Integer:
        return QString::number(*value.get<std::int16_t>());
    case VarType::Long:
        return QString::number(*value.get<std::int32_t>());
    case VarType::Single:
        return CStr(*value.get<float>());
    case VarType::Double:
        return CStr(*value.get<double>());
    case VarType::Date:
        return Format(value, u"General Date");
    case VarType::String:
        return *value.get<QString>();
    }
    return {};
}

double Round(double value, int digits) {
    if (digits < 0) {
        raise(InvalidProcedureCall);
    }
    if (!std::isfinite(value) || digits > 22) {
        return value;
    }
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    if (!std::isfinite(scaled)) {
        return value;
    }
    return std::nearbyint(scaled) / scale;
}

double Int(double value) {
    return std::floor(value);
}
double Fix(double value) {
    return std::trunc(value);
}

double Val(QStringView text) {
    QString compact;
    compact.reserve(text.size());
    for (const QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
            c != QLatin1Char('\r')) {
            compact += c;
        }
    }
    if (compact.size() > 2 && compact[0] == QLatin1Char('&')) {
        const QChar kind = compact[1].toUpper();
        const int base = kind == QLatin1Char('H') ? 16 : kind == QLatin1Char('O') ? 8 : 0;
        if (base != 0) {
            qsizetype end = 2;
            while (end < compact.size()) {
                bool ok = false;
                QString(compact[end]).toInt(&ok, base);
                if (!ok) {
                    break;
                }
                ++end;
            }
            bool ok = false;
            const qulonglong number = compact.mid(2, end - 2).toULongLong(&ok, base);
            if (!ok) {
                return 0.0;
            }
            // Hexadecimal and octal literals are 16- or 32-bit two's complement numbers.
            if (number <= 0xFFFFull) {
                return static_cast<double>(static_cast<std::int16_t>(number));
            }
            if (number <= 0xFFFFFFFFull) {
                return static_cast<double>(static_cast<std::int32_t>(number));
            }
            return static_cast<double>(number);
        }
    }
    std::string ascii;
    qsizetype i = 0;
    if (i < compact.size() && (compact[i] == QLatin1Char('+') || compact[i] == QLatin1Char('-'))) {
        if (compact[i] == QLatin1Char('-')) {
            ascii += '-';
        }
        ++i;
    }
    bool digits = false;
    bool seenPoint = false;
    for (; i < compact.size(); ++i) {
        const QChar c = compact[i];
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            ascii += static_cast<char>(c.unicode());
            digits = true;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            ascii += '.';
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!digits) {
        return 0.0;
    }
    if (i + 1 < compact.size() &&
        (compact[i].toUpper() == QLatin1Char('E') || compact[i].toUpper() == QLatin1Char('D'))) {
        std::string exponent = "e";
        qsizetype j = i + 1;
        if (compact[j] == QLatin1Char('+') || compact[j] == QLatin1Char('-')) {
            exponent += static_cast<char>(compact[j].unicode());
            ++j;
        }
        bool exponentDigits = false;
        for (; j < compact.size() && compact[j].unicode() >= '0' && compact[j].unicode() <= '9';
             ++j) {
            exponent += static_cast<char>(compact[j].unicode());
            exponentDigits = true;
        }
        if (exponentDigits) {
            ascii += exponent;
        }
    }
    const bool negative = ascii.front() == '-';
    if (negative) {
        ascii.erase(0, 1);
    }
    const auto value = fromChars(ascii);
    if (!value) {
        return 0.0;
    }
    if (std::isinf(*value)) {
        raise(Overflow);
    }
    return negative ? -*value : *value;
}

QString Trim(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' ')) {
        ++first;
    }
    while (last > first && text.at(last - 1) == QLatin1Char(' ')) {
        --last;
    }
    return text.mid(first, last - first);
}

} // namespace vb
