// Deterministic randomness for the painters: the same seed paints the same
// picture on every machine, which std's distributions do not promise.
#pragma once

#include <cstdint>

namespace corvala::picture_gen {

inline uint32_t hash32(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

inline uint32_t hash2(int x, int y, uint32_t seed) {
    return hash32(static_cast<uint32_t>(x) * 0x9e3779b1U ^ hash32(static_cast<uint32_t>(y) ^ seed));
}

inline float hash01(int x, int y, uint32_t seed) {
    return (hash2(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}

    uint64_t next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    float uniform() { return (next() >> 40) * (1.0f / 16777216.0f); }
    float range(float low, float high) { return low + (high - low) * uniform(); }

  private:
    uint64_t state_;
};

}  // namespace corvala::picture_gen
