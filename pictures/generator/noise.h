// Smooth value noise and its fractal sum, for ridges, clouds and the grain
// of snow.
#pragma once

#include <cstdint>

namespace corvala::picture_gen {

// Smooth noise in [0, 1] over the plane; features are about one unit apart.
float value_noise(float x, float y, uint32_t seed);

// Sum of `octaves` layers of value noise, each twice as fine and half as
// strong; the result stays in [0, 1].
float fbm(float x, float y, uint32_t seed, int octaves);

// One-dimensional fbm, for skylines of hills.
inline float fbm1(float x, uint32_t seed, int octaves) { return fbm(x, 0.5f, seed, octaves); }

}  // namespace corvala::picture_gen
