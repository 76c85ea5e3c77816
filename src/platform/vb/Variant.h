#pragma once

#include <QString>
#include <cstdint>
#include <variant>

namespace vb {

// The value kinds, numbered as VarType numbers them.
enum class VarType {
    Empty = 0,
    Null = 1,
    Integer = 2, // 16-bit
    Long = 3,    // 32-bit
    Single = 4,
    Double = 5,
    Date = 7,
    String = 8,
    Boolean = 11,
};

// An OLE automation date: days since 1899-12-30, the fraction is the time of day.
struct Date {
    double serial = 0.0;
    bool operator==(const Date&) const = default;
};

// A dynamically typed value that keeps Empty (never assigned), Null (no data) and typed values
// apart. Construction is explicit per kind; conversions are the named VB conversions and raise
// a RuntimeError (13 type mismatch, 6 overflow, 94 invalid use of Null) instead of narrowing
// silently.
class Variant {
public:
    Variant() = default; // Empty
    static Variant null() {
        Variant v;
        v.value_ = NullTag{};
        return v;
    }
    explicit Variant(bool value) : value_(value) {}
    explicit Variant(std::int16_t value) : value_(value) {}
    explicit Variant(std::int32_t value) : value_(value) {}
    explicit Variant(float value) : value_(value) {}
    explicit Variant(double value) : value_(value) {}
    explicit Variant(Date value) : value_(value) {}
    explicit Variant(QString value) : value_(std::move(value)) {}
    explicit Variant(const char* value) : value_(QString::fromUtf8(value)) {}

    VarType type() const;
    bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool isNull() const { return std::holds_alternative<NullTag>(value_); }
    bool isString() const { return std::holds_alternative<QString>(value_); }
    // Integer, Long, Single, Double, Date or Boolean.
    bool isNumber() const;

    // CDbl, CSng, CInt, CLng, CBool, CStr, CDate of the value.
    double toDouble() const;
    float toSingle() const;
    std::int16_t toInteger() const;
    std::int32_t toLong() const;
    bool toBoolean() const;
    QString toString() const;
    Date toDate() const;

    // The stored alternative, for code that must look at the exact kind.
    template <class T> const T* get() const { return std::get_if<T>(&value_); }

    // Same kind and same value (Null equals Null here; this is not VB's three-valued "=").
    bool operator==(const Variant& other) const = default;

private:
    struct NullTag {
        bool operator==(const NullTag&) const = default;
    };
    std::variant<std::monostate, NullTag, bool, std::int16_t, std::int32_t, float, double, Date,
                 QString>
        value_;
};

} // namespace vb
