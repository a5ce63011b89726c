// A blue-noise threshold map: thresholds whose every level set is spread
// evenly, without the lattice an ordered Bayer matrix shows when magnified.
#pragma once

namespace corvala::picture_gen {

inline constexpr int blue_noise_size = 64;

// The threshold for pixel (x, y), in (0, 1); the map tiles the plane.
float blue_noise_threshold(int x, int y);

}  // namespace corvala::picture_gen
