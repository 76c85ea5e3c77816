#pragma once

// Arithmetic that fails the way the classic run-time does, and the small routines that several
// steps of a run share: linear interpolation, the smaller and larger of two values, the
// ordinate of a polyline from its segment lines and the top of the triangle net.
//
// Single quantities are evaluated in double and rounded to float where they are stored. The
// routines have no error box of their own: a failure raises a vb::RuntimeError that the error
// box of the run (or of the step that called them) reports.

#include "engine/Polylines.h"
#include "platform/vb/Conversions.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

namespace engine {

// Degrees to radians: pi/180 cut after the fourteenth decimal, the factor every stored angle
// has always been converted with (not 0.017453292519943295).
inline constexpr double degreesToRadians = 0.01745329251994;

// Raises the run-time error of divide() (kept out of line: it is rare).
[[noreturn]] void raiseDivision(double numerator);

// The double rounded to a Single; error 6 (overflow) when it is not finite or beyond the Single
// range, so that no infinity or NaN is ever stored (vb::CSng, under the engine's short name).
inline float single(double value) {
    return vb::CSng(value);
}
// Radians to degrees for the result tables: divided by degreesToRadians, rounded to a Single.
inline float radiansToDegrees(double radians) {
    return single(radians / degreesToRadians);
}
// numerator / denominator; error 11 (division by zero) for x / 0 and error 6 (overflow) for
// 0 / 0, as the run-time reports them.
inline double divide(double numerator, double denominator) {
    if (denominator == 0.0) {
        raiseDivision(numerator);
    }
    return numerator / denominator;
}
// divide() for a numerator that is often 0 (the forces of construction elements a slice does
// not have): the same quotient, without the division when the numerator is 0 and the
// denominator is a number other than 0 (the quotient is then a zero with the sign of the
// division).
inline double divideSparse(double numerator, double denominator) {
    if (numerator == 0.0 && denominator != 0.0 && !std::isnan(denominator)) {
        return std::signbit(numerator) != std::signbit(denominator) ? -0.0 : 0.0;
    }
    return divide(numerator, denominator);
}
// A whole number that must fit an Integer (16 bits); error 6 otherwise.
std::int16_t integer(long long value);
// Square root; error 5 (invalid procedure call) for a negative argument.
double squareRoot(double value);

// y at X on the line through (X1, Y1) and (X2, Y2). With X1 = X2 it shows "Division durch
// Null!" (title "Lineare Interpolation", OK) and gives 0.
float INTERPOLATION(float X1, float X2, float X, float Y1, float Y2);
// The same with integer abscissae; the differences X2 - X and X2 - X1 are Integers, so a
// difference beyond 16 bits raises error 6.
float INTERPOLATIONI(std::int16_t X1, std::int16_t X2, std::int16_t X, float Y1, float Y2);

// A when A < B, otherwise B; B when A < B, otherwise A.
inline float MINIMUM(float A, float B) {
    return A < B ? A : B;
}
inline float MAXIMUM(float A, float B) {
    return A < B ? B : A;
}

// The segment r (from 1) of polyline p whose end abscissae enclose x, searched upwards, so an
// abscissa equal to an inner point belongs to the segment on its left; 0 when none does.
int segmentAt(const Polylines& lines, int p, float x);
// The ordinate of polyline p at x on the segment segmentAt finds; 0 when no segment encloses x.
float ORDINATE(const Polylines& lines, int p, float x);

// tan of a Single as a double, remembering the last argument: the slices of a surface mostly
// share their angle (one soil, one inclination of the interslice forces), and tan is a pure
// function of it.
class LastTangent {
public:
    double operator()(float x) {
        if (!held_ || std::bit_cast<std::uint32_t>(x) != bits_) {
            bits_ = std::bit_cast<std::uint32_t>(x);
            tan_ = std::tan(double(x));
            held_ = true;
        }
        return tan_;
    }

private:
    bool held_ = false;
    std::uint32_t bits_ = 0;
    double tan_ = 0;
};

// A walk along polyline p for abscissae asked one after the other, as the slices of a trial
// surface ask for them (growing, with steps back of half a slice): segmentAt() and ordinate()
// give what segmentAt and ORDINATE give. When the polyline's abscissae never decrease, the
// segment is searched from the one found before, a step or two for neighbouring abscissae;
// otherwise, and for a polyline the tables do not hold, by segmentAt itself (which raises what
// it raises).
class SegmentWalk {
public:
    SegmentWalk() = default;
    SegmentWalk(const Polylines& lines, int p);

    int segmentAt(float x);
    float ordinate(float x);

private:
    const Polylines* lines_ = nullptr;
    int p_ = 0;
    bool ascending_ = false; // the fast search applies (the spans below are valid)
    int last_ = 0;           // highest point of the polyline
    int near_ = 1;           // where the next search starts, 1 ... last + 1
    std::span<const float> X_, slope_, intercept_; // points 0 ... last; segments 1 ... last
};
// The ordinate of the prism polygon at x. An abscissa outside the polygon raises error 9:
// every slice point of a prism lies between its intersections with the ground surface, so an
// abscissa outside means a fault that must show, not an ordinate of 0.
float ORDINATE1(const PrismPolygon& prism, float x);

// The highest ordinate below `limit` at which the vertical line through x meets an edge of the
// triangle net; 0 when it meets none (or only below 0). A corner number outside the nodes
// raises error 9.
float NETZKANTE(const TriangleNet& net, float x, float limit);

} // namespace engine
