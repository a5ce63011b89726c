// Reflections in open water for things painted over it: whatever a painter
// changed above the water's surface is mirrored below it, broken up by the
// ripples the way a harbour at night breaks up boats and lights.
#pragma once

#include <cstdint>

#include "canvas.h"

namespace corvala::picture_gen {

// Mirrors into the water every pixel that differs between `canvas` and
// `before` above `surface_y`, within the columns from left to right, down to
// `reach` pixels below the surface, fading with depth.
void reflect_painted(Canvas& canvas, const Canvas& before, float surface_y, float left, float right,
                     float reach, uint32_t seed);

// The long shimmering column that a bright light over the water leaves on it,
// from the surface down `length` pixels below the light at x.
void paint_light_streak(Canvas& canvas, float x, float surface_y, float length, Colour colour,
                        uint32_t seed);

}  // namespace corvala::picture_gen
