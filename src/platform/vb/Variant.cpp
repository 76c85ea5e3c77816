#include "platform/vb/Variant.h"

#include "platform/vb/Conversions.h"

namespace vb {

VarType Variant::type() const {
    switch (value_.index()) {
    case 0:
        return VarType::Empty;
    case 1:
        return VarType::Null;
    case 2:
        return VarType::Boolean;
    case 3:
        return VarType::Integer;
    case 4:
        return VarType::Long;
    case 5:
        return VarType::Single;
    case 6:
        return VarType::Double;
    case 7:
        return VarType::Date;
    default:
        return VarType::String;
    }
}

bool Variant::isNumber() const {
    return !isEmpty() && !isNull() && !isString();
}

double Variant::toDouble() const {
    return CDbl(*this);
}
float Variant::toSingle() const {
    return CSng(*this);
}
std::int16_t Variant::toInteger() const {
    return CInt(*this);
}
std::int32_t Variant::toLong() const {
    return CLng(*this);
}
bool Variant::toBoolean() const {
    return CBool(*this);
}
QString Variant::toString() const {
    return CStr(*this);
}
Date Variant::toDate() const {
    if (const auto* date = get<Date>()) {
        return *date;
    }
    return Date{CDbl(*this)};
}

} // namespace vb
