#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace profiles {

// The random numbers that scatter gravel and sand symbols. The generator is seeded anew for
// every column drawn, from the clock unless a seed source is given (tests fix it), so two
// drawings of the same layer look different.
class ProfileRandom {
public:
    using SeedSource = std::function<std::uint32_t()>;

    // The seed of a drawing: the clock's.
    static std::uint32_t clockSeed();

    void setSeedSource(SeedSource source) { seedSource_ = std::move(source); }
    // Seeds the generator from the seed source.
    void reseed();

    // A number from 0 up to, but not including, 1 (a 32-bit float).
    float Rnd();
    // A whole number from lower to upper, both included, every value equally likely:
    // Int((upper - lower + 1) * Rnd + lower). Raises overflow (6) when upper - lower + 1 does not
    // fit 16 bits.
    std::int16_t ZUFALLSWERT(std::int16_t lower, std::int16_t upper);

private:
    SeedSource seedSource_;
    std::mt19937 engine_{clockSeed()};
};

} // namespace profiles
