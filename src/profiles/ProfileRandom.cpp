#include "profiles/ProfileRandom.h"

#include "platform/vb/Error.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace profiles {

std::uint32_t ProfileRandom::clockSeed() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

void ProfileRandom::reseed() {
    engine_.seed(seedSource_ ? seedSource_() : clockSeed());
}

float ProfileRandom::Rnd() {
    // 24 random bits: every value is exact in a float and below 1.
    return static_cast<float>(engine_() >> 8) / 16777216.0f;
}

std::int16_t ProfileRandom::ZUFALLSWERT(std::int16_t lower, std::int16_t upper) {
    const int count = int(upper) - int(lower) + 1;
    if (count < -32768 || count > 32767) {
        vb::raise(vb::Overflow);
    }
    const float product = static_cast<float>(count) * Rnd();
    const float value = std::floor(product + static_cast<float>(lower));
    // The float sum can round up onto upper + 1 for wide ranges; it stays within the bounds.
    if (count > 0 && value > float(upper)) {
        return upper;
    }
    return static_cast<std::int16_t>(value);
}

} // namespace profiles
