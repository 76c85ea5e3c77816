#pragma once

#include "platform/vb/Variant.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

namespace data {

// One numeric key of a transfer: a key column and, optionally, its value. A key with a value
// restricts the rows to that value (and the writers store it into every row they write); a key
// without a value only orders the rows. Only a value that was not given counts as absent: the
// number 0 restricts like any other value.
struct Key {
    QString name;
    std::optional<vb::Variant> value;

    Key() = default;
    Key(const char* column) : name(QString::fromUtf8(column)) {}
    Key(QString column) : name(std::move(column)) {}
    Key(QString column, vb::Variant keyValue)
        : name(std::move(column)), value(std::move(keyValue)) {}
    Key(QString column, const char* text)
        : name(std::move(column)), value(vb::Variant(QString::fromUtf8(text))) {}
    Key(QString column, QString text)
        : name(std::move(column)), value(vb::Variant(std::move(text))) {}
    template <class T>
    requires std::is_arithmetic_v<T> Key(QString column, T number)
        : name(std::move(column)), value(variantOf(number)) {}

    bool hasValue() const { return value.has_value(); }

private:
    template <class T> static vb::Variant variantOf(T number) {
        if constexpr (std::is_same_v<T, bool>) {
            return vb::Variant(number);
        } else if constexpr (std::is_floating_point_v<T>) {
            if constexpr (sizeof(T) <= sizeof(float)) {
                return vb::Variant(static_cast<float>(number));
            } else {
                return vb::Variant(static_cast<double>(number));
            }
        } else if constexpr (sizeof(T) <= sizeof(std::int16_t) && std::is_signed_v<T>) {
            return vb::Variant(static_cast<std::int16_t>(number));
        } else {
            // Wider whole numbers are Longs where they fit; beyond that the value is kept exactly
            // as a Double, which the database compares as a number all the same.
            if (std::in_range<std::int32_t>(number)) {
                return vb::Variant(static_cast<std::int32_t>(number));
            }
            return vb::Variant(static_cast<double>(number));
        }
    }
};

// The up to four numeric keys of a transfer, outermost first; their order is the order of the
// rows. Keys are named from the first upward without gaps:
//     {}                                 no key
//     {"SCHICHTNR"}                      one key that only orders
//     {{"POLYNR", 2}, "PKTNR"}           POLYNR = 2, ordered by POLYNR and PKTNR
class Keys {
public:
    Keys() = default;
    Keys(Key k1, Key k2 = {}, Key k3 = {}, Key k4 = {})
        : keys_{std::move(k1), std::move(k2), std::move(k3), std::move(k4)} {}

    static constexpr int count = 4;

    // Key k, 0 to 3; a key that was not given has an empty name and no value.
    const Key& operator[](int k) const { return keys_[std::size_t(k)]; }
    const QString& name(int k) const { return keys_[std::size_t(k)].name; }
    const std::optional<vb::Variant>& value(int k) const { return keys_[std::size_t(k)].value; }

private:
    std::array<Key, count> keys_;
};

} // namespace data
