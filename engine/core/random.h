#pragma once
#include <cstdint>

namespace pe {

// The one seedable random source (PCG32). Runs with the same seed draw the same numbers.
class Random {
  public:
    explicit Random(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t Next();
    // Uniform in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [min, max].
    float Range(float min, float max);
    // Uniform in [0, 1].
    float Value();

  private:
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};

}  // namespace pe
