// The ten winter scenes, each painted at 640 x 480 into a fresh canvas.
#pragma once

#include <array>

#include "canvas.h"

namespace corvala::picture_gen {

inline constexpr int scene_width = 640;
inline constexpr int scene_height = 480;

void paint_moonlit_forest(Canvas& canvas);
void paint_village_at_dusk(Canvas& canvas);
void paint_frozen_lake(Canvas& canvas);
void paint_northern_lights(Canvas& canvas);
void paint_snowy_church(Canvas& canvas);
void paint_cabin_clearing(Canvas& canvas);
void paint_snowy_harbour(Canvas& canvas);
void paint_snowman_garden(Canvas& canvas);
void paint_dawn_road(Canvas& canvas);
void paint_winter_city(Canvas& canvas);

using ScenePainter = void (*)(Canvas&);

// In the order of the scene files, scene_01 first.
inline constexpr std::array<ScenePainter, 10> scene_painters{
    paint_moonlit_forest, paint_village_at_dusk, paint_frozen_lake,   paint_northern_lights,
    paint_snowy_church,   paint_cabin_clearing,  paint_snowy_harbour, paint_snowman_garden,
    paint_dawn_road,      paint_winter_city,
};

}  // namespace corvala::picture_gen
