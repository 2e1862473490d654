// The simulator's random numbers: SplitMix64 with its own scaling, so a seed gives the same file
// with every compiler and standard library.
#pragma once

#include <cstdint>

namespace fgrsim {

// Independent streams per concern keep one option from shifting the numbers another one draws.
enum class Stream : uint64_t {
    Plan = 1,
    Refill,
    Drop,
    Fuel,
    Motion,
    Noise,
    Header,
    Clock,
    Volt,
    Power,
    Sensor,
    Gps,
    Glitch,
};

class Rng {
  public:
    Rng(uint64_t seed, Stream stream)
        : state_(Mix(seed) ^ Mix(0xA5A5A5A5ULL + static_cast<uint64_t>(stream))) {}

    uint64_t Next() {
        state_ += 0x9E3779B97F4A7C15ULL;
        return Mix(state_);
    }

    // Uniform in [lo, hi], both included; the span must fit in 32 bits.
    int Range(int lo, int hi) {
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
        return lo + static_cast<int>(((Next() >> 32) * span) >> 32);
    }

    bool Percent(int chance) { return Range(0, 99) < chance; }

  private:
    static uint64_t Mix(uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    uint64_t state_;
};

}  // namespace fgrsim
