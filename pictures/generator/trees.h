// Snow-laden conifers and bare deciduous trees.
#pragma once

#include <cstdint>

#include "paint.h"

namespace corvala::picture_gen {

// The build of a conifer: every shape is tiers of branches with snow lying
// on top of each tier, so trees of different shapes still read as one kind.
enum class PineShape {
    Spruce,   // a broad cone of drooping, overlapping tiers
    Fir,      // slender and columnar, many short tiers, a spire on top
    Layered,  // a few wide flat shelves with the trunk showing between them
};

struct PineLook {
    Colour needles;            // the dark body
    Colour snow;               // snow on the lit upper side of the branches
    Colour snow_shade;         // snow on the side away from the light
    float snow_amount = 0.5f;  // 0 bare, 1 heavily laden
    PineShape shape = PineShape::Spruce;
};

// A conifer standing on (x, base_y), `height` pixels tall.
void paint_pine(Canvas& canvas, float x, float base_y, float height, const PineLook& look,
                uint32_t seed);

// A row of conifers along a line, sizes and spacing varied by the seed.
void paint_pine_row(Canvas& canvas, float y, float min_height, float max_height, float spacing,
                    const PineLook& look, uint32_t seed, float x_from = -20, float x_to = 660);

// The long soft shadow a tree throws across the snow, from its foot at
// `foot` toward `tip`.
void paint_tree_shadow(Canvas& canvas, Point foot, Point tip, float width, Colour colour,
                       float opacity);

// A leafless tree with forked branches and a line of snow on top of each.
void paint_bare_tree(Canvas& canvas, float x, float base_y, float height, Colour bark, Colour snow,
                     uint32_t seed);

}  // namespace corvala::picture_gen
