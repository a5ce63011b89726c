// Sky, moon, stars and layered hills: the backdrop most scenes start from.
#pragma once

#include <cstdint>

#include "paint.h"

namespace corvala::picture_gen {

// A skyline: the top edge of a hill range as a function of x.
struct Ridge {
    float base;       // mean height of the edge, in pixels from the top
    float amplitude;  // how far the edge rises above and falls below base
    float scale;      // horizontal size of the larger bumps, in pixels
    uint32_t seed;
    int octaves = 5;
    bool peaked = false;  // sharp mountain peaks instead of rounded hills

    float top(float x) const;
};

// Fills everything below the ridge: `edge` along the skyline turning to
// `base` `depth` pixels below it, with fine grain so large snowfields are not
// flat.
void paint_hills(Canvas& canvas, const Ridge& ridge, Colour edge, Colour base, float depth,
                 float grain = 0.02f);

// Snowy mountains: lit and shadowed faces, rock showing on steep ground.
void paint_mountains(Canvas& canvas, const Ridge& ridge, Colour lit, Colour shade, Colour rock,
                     float bottom_y);

// Stars of varied brightness above max_y, thinning toward the horizon.
void paint_stars(Canvas& canvas, uint32_t seed, int count, float max_y, float brightness);

// A full moon with faint markings and a soft halo.
void paint_moon(Canvas& canvas, Point centre, float radius, Colour colour, float halo);

// Soft drifting cloud banks between top_y and bottom_y.
void paint_clouds(Canvas& canvas, uint32_t seed, float top_y, float bottom_y, Colour colour,
                  float density, float opacity);

// Glints on the snow: single bright pixels in the region below a ridge.
void paint_sparkles(Canvas& canvas, const Ridge& ridge, uint32_t seed, int count, Colour colour);

}  // namespace corvala::picture_gen
