// A village church seen from the front and to one side: a tower with a
// spire, and a nave whose long side recedes toward the scene's vanishing
// point, lit from within.
#pragma once

#include "paint.h"

namespace corvala::picture_gen {

struct ChurchLook {
    Colour wall;        // the front of the nave and of the tower, in the lamp light
    Colour side_wall;   // the nave's long side, turned away from the light
    Colour snow;        // snow in light
    Colour snow_shade;  // snow in shade
    Colour light;       // candle light in the windows
    Colour wood;        // the door
    Colour slate;       // the spire where no snow lies
};

inline constexpr ChurchLook church_at_blue_hour{
    rgb(150, 150, 186), rgb(96, 100, 146), rgb(236, 238, 252), rgb(150, 160, 210),
    rgb(255, 204, 120), rgb(74, 46, 40),   rgb(60, 62, 100)};

// The church standing on the ground line at y 392, its front between x 164
// and 310.
void paint_church(Canvas& canvas, const ChurchLook& look);

}  // namespace corvala::picture_gen
