/*
 * Draws PCG32 numbers: each draw steps a 64-bit state and scrambles its previous value, and the
 * ranged forms scale one draw.
 */
#include "engine/core/random.h"

namespace pe {

void Random::Seed(uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the state to run through its full period.
    inc_ = (seed << 1u) | 1u;
    Next();
    state_ += seed;
    Next();
}

uint32_t Random::Next() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // The mask makes the left shift 0 instead of an undefined 32 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The draw is scaled by multiply and shift: for [10, 16), 0x80000000 gives 10 + 3 = 13.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive +
                            static_cast<int64_t>((static_cast<uint64_t>(Next()) * span) >> 32));
}

float Random::Value() { return static_cast<float>(Next()) / 4294967295.0f; }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace pe
