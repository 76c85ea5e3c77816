#pragma once

#include "platform/vb/Conversions.h"

#include <cstdint>

namespace geometry {

// The single-precision constants the drawing computations use: pi and its parts as 32-bit
// floats, and the degree as 0.017453292.
inline constexpr float kPi = 3.1415927f;
inline constexpr float kHalfPi = 1.5707964f;
inline constexpr float kTwoPi = 6.2831855f;
inline constexpr float kDegree = 0.017453292f;

// The base-10 logarithm of a value; 0 for a value of 0 or less (logarithmic axes map such values
// to the decade 1).
float log10OrZero(double value);

// A value stored as a 32-bit float. Raises run-time error 6 (overflow) when it is not finite or
// beyond the float range, so nothing non-finite is ever stored or drawn (vb::CSng).
inline float single(double value) {
    return vb::CSng(value);
}

// Whole numbers, halves to even (the rounding of the program's Round and CInt).
std::int16_t roundInteger(double value); // raises 6 beyond the 16-bit range
long roundLong(double value);            // raises 6 when not finite

} // namespace geometry
