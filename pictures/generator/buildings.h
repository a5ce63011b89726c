// Houses with snow on their roofs and warm light in their windows, and the
// smoke that rises from their chimneys.
#pragma once

#include <cstdint>

#include "paint.h"

namespace corvala::picture_gen {

struct HouseLook {
    Colour wall;        // the gable end facing the viewer
    Colour side_wall;   // the long side, turned away from the light
    Colour snow;        // roof snow in light
    Colour snow_shade;  // roof snow in shade
    Colour window;      // lamp light; black leaves the windows dark
    Colour trim;        // window frames and the door
};

struct HouseShape {
    float x;       // left edge of the gable end
    float base_y;  // ground line
    float width;   // gable end
    float wall_height;
    float roof_height;
    float depth;  // the long side, running back to the right; 0 for none
    bool chimney = true;
    int side_windows = 2;
    float horizon_y = 0;  // the viewer's eye level, toward which the long side recedes
};

// Returns the top of the chimney, where smoke would rise from.
Point paint_house(Canvas& canvas, const HouseShape& shape, const HouseLook& look, uint32_t seed);

// A lit window with a cross frame and a soft glow around it.
void paint_window(Canvas& canvas, Box box, Colour light, Colour frame, float glow);

// A plume of smoke rising from `from`, bending with the wind.
void paint_smoke(Canvas& canvas, Point from, float height, float lean, Colour colour, float opacity,
                 uint32_t seed);

}  // namespace corvala::picture_gen
