// Value noise with a quintic fade, hashed lattice values and no tables.
#include "noise.h"

#include <cmath>

#include "rng.h"

namespace corvala::picture_gen {

namespace {

// The quintic 6t⁵ − 15t⁴ + 10t³ is 0 at 0 and 1 at 1, and its first and second derivatives vanish
// at both ends, so cell borders show no creases; fade(0.5) = 0.5.
float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

// The result is a bilinear blend of hashed values at the four corners of the unit cell, eased by
// fade. It always lies between the smallest and largest corner value.
float value_noise(float x, float y, uint32_t seed) {
    float fx = std::floor(x);
    float fy = std::floor(y);
    int ix = static_cast<int>(fx);
    int iy = static_cast<int>(fy);
    float tx = fade(x - fx);
    float ty = fade(y - fy);
    float a = hash01(ix, iy, seed);
    float b = hash01(ix + 1, iy, seed);
    float c = hash01(ix, iy + 1, seed);
    float d = hash01(ix + 1, iy + 1, seed);
    float top = a + (b - a) * tx;
    float bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float fbm(float x, float y, uint32_t seed, int octaves) {
    float sum = 0;
    float weight = 0.5f;
    float total = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave takes its own seed and a scaled, offset position, so its features do not
        // line up with the others. Dividing by the summed weights keeps the result within the
        // range of the layers.
        sum += value_noise(x, y, seed + 101 * i) * weight;
        total += weight;
        x = x * 2.03f + 17.1f;
        y = y * 2.03f + 5.3f;
        weight *= 0.5f;
    }
    return sum / total;
}

}  // namespace corvala::picture_gen
