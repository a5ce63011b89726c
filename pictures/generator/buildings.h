// Houses with snow on their roofs and warm light in their windows, and the
// smoke that rises from their chimneys.
#pragma once

#include <cstdint>
#include <utility>

#include "paint.h"

namespace corvala::picture_gen {

struct HouseLook {
    Colour wall;        // the gable end facing the viewer
    Colour side_wall;   // the long side, turned away from the light
    Colour snow;        // roof snow in light
    Colour snow_shade;  // roof snow in shade
    Colour window;      // lamp light; black leaves the windows dark
    Colour trim;        // window and door frames
    Colour door;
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

// The long side of a building in perspective: its far end is drawn toward the
// eye level by the fraction `converge`, so it is shorter than the near corner
// and its edges slope toward the horizon from above and below alike.
struct LongSide {
    float near_x;
    float far_x;
    float converge;
    float horizon_y;

    // A side whose lines meet at `vanishing`, `depth` pixels long on screen.
    static LongSide toward(Point vanishing, float near_x, float depth) {
        return {near_x, near_x + depth, depth / (vanishing.x - near_x), vanishing.y};
    }
    // The side of a building `width` wide at the front, seen as every lone
    // house is seen.
    static LongSide behind(float near_x, float width, float depth, float horizon_y) {
        return toward({near_x + depth + 4 * width, horizon_y}, near_x, depth);
    }

    float far_y(float y) const { return y + (horizon_y - y) * converge; }
    // The point `along` the way back on screen (0 near, 1 far) on the line
    // that leaves the near corner at height y.
    Point at(float along, float y) const {
        return {near_x + (far_x - near_x) * along, y + (far_y(y) - y) * along};
    }
    // How far along on screen a point lies that stands `depth` of the way
    // back on the building itself: equal steps back look shorter far away.
    float foreshortened(float depth) const { return depth / (1 - converge + converge * depth); }
    // Heights near the far end shrink by this factor.
    float scale(float along) const { return 1 - converge * along; }
};

// How far a roof reaches out beyond the wall below its eave.
inline constexpr float roof_overhang = 4;

// The roof plane over a long side, all snow, from its ridge (near end, far
// end) down to the eave above the wall's top at eave_y.
void paint_side_roof(Canvas& canvas, const LongSide& side, std::pair<Point, Point> ridge,
                     float eave_y, Colour snow, Colour snow_shade, uint32_t seed);

// Returns the top of the chimney, where smoke would rise from.
Point paint_house(Canvas& canvas, const HouseShape& shape, const HouseLook& look, uint32_t seed);

// A lit window with a cross frame and a soft glow around it.
void paint_window(Canvas& canvas, Box box, Colour light, Colour frame, float glow);

// A plume of smoke rising from `from`, bending with the wind.
void paint_smoke(Canvas& canvas, Point from, float height, float lean, Colour colour, float opacity,
                 uint32_t seed);

}  // namespace corvala::picture_gen
