// A city skyline on a winter night: towers of lit windows above a snowy
// riverside park, the sky warmed by the city's glow.
#include "landscape.h"
#include "noise.h"
#include "rng.h"
#include "scenes.h"
#include "trees.h"

namespace corvala::picture_gen {

namespace {

// Settings for one row of buildings, all standing on the same ground line.
struct SkylineLayer {
    // The y at which every building's base sits.
    float ground;
    // Each building's height is drawn between this and max_height.
    float min_height;
    float max_height;
    // Each building scales this colour by a random 0.8 to 1.2.
    Colour wall;
    // The fraction of window cells that are lit, compared against a hash value from 0 to 1.
    float lit_share;
    // Scales both the window brightness and the snow on the roofs, so a far layer can be dimmed as
    // a whole.
    float light;
    // Seeds the random sequence and the window hash, so the same settings always give the same
    // skyline.
    uint32_t seed;
};

// Lays buildings side by side from left to right; for each one it draws the wall, a snow cap,
// sometimes a mast, then a grid of windows.
void paint_skyline(Canvas& canvas, const SkylineLayer& layer) {
    Rng rng(layer.seed);
    const Colour snow = rgb(200, 204, 236);
    // The walk starts at -10 and runs past 650, so buildings overlap both edges of the 640-wide
    // picture.
    for (float x = -10; x < 650;) {
        float w = rng.range(26, 64);
        float h = rng.range(layer.min_height, layer.max_height);
        float top = layer.ground - h;
        Colour wall = layer.wall * rng.range(0.8f, 1.2f);
        fill_rect(canvas, {x, top, x + w, layer.ground}, wall);
        // The snow cap sits 1 pixel wider than the wall on each side and runs from 1.5 above the
        // roof to 1 below it.
        fill_rect(canvas, {x - 1, top - 1.5f, x + w + 1, top + 1}, snow * layer.light);
        // About three buildings in ten get a mast a quarter of their height tall, with a red light
        // at the top.
        if (rng.uniform() < 0.3f) {
            float mx = x + w * rng.range(0.3f, 0.7f);
            stroke(canvas, {mx, top}, {mx, top - h * 0.25f}, 1.5f, 1, wall);
            add_glow(canvas, {mx, top - h * 0.25f}, 2.5f, rgb(255, 40, 40) * 0.9f);
        }
        // Each building has one window tint, cool for about three in ten and warm for the rest.
        Colour tint = rng.uniform() < 0.3f ? rgb(200, 230, 255) : rgb(255, 210, 130);
        float cell = rng.range(6, 8);
        // Windows sit on a grid with a cell of 6 to 8 pixels. For a cell of 7, rows fall every 7
        // pixels and columns every 5.6, each window being 3.15 by 3.85, with margins kept clear at
        // the walls and the base.
        for (float wy = top + 5; wy < layer.ground - 6; wy += cell) {
            for (float wx = x + 3; wx < x + w - 4; wx += cell * 0.8f) {
                // Whether a window is lit depends only on its rounded position and the seed; only
                // its brightness comes from the random sequence.
                if (hash01(static_cast<int>(wx), static_cast<int>(wy), layer.seed) <
                    layer.lit_share) {
                    Colour c = tint * (layer.light * rng.range(0.6f, 1.0f));
                    fill_rect(canvas, {wx, wy, wx + cell * 0.45f, wy + cell * 0.55f}, c);
                }
            }
        }
        // The next building starts between 6 pixels before this one's right edge and 6 after it,
        // so neighbours may overlap or leave a gap.
        x += w + rng.range(-6, 6);
    }
}

// A 56-pixel post with the lamp 59 pixels above its foot: a wide soft halo, a bright bulb and a
// tight glow, plus a faint pool of light on the snow at the foot.
void paint_park_lamp(Canvas& canvas, float x, float base_y) {
    const Colour lamp = rgb(255, 214, 150);
    stroke(canvas, {x, base_y}, {x, base_y - 56}, 2, 1.6f, rgb(14, 14, 22));
    add_halo(canvas, {x, base_y - 59}, 5, 54, lamp * 0.35f);
    fill_circle(canvas, {x, base_y - 59}, 3, rgb(255, 240, 210));
    add_glow(canvas, {x, base_y - 59}, 6, lamp * 0.6f);
    add_glow(canvas, {x, base_y}, 24, lamp * 0.12f);
}

}  // namespace

void paint_winter_city(Canvas& canvas) {
    fill_vertical_gradient(canvas,
                           {{0, rgb(8, 10, 28)}, {170, rgb(34, 34, 72)}, {320, rgb(112, 84, 104)}});
    paint_stars(canvas, 1001, 160, 150, 0.6f);
    paint_moon(canvas, {520, 70}, 18, rgb(255, 248, 232), 0.7f);
    paint_clouds(canvas, 1002, 100, 240, rgb(120, 90, 110), 0.45f, 0.4f);
    // The far layer has taller buildings, brighter walls, fewer lit windows and light at 0.55.
    paint_skyline(canvas, {330, 80, 220, rgb(40, 40, 70), 0.25f, 0.55f, 1003});
    // The mist is painted between the two layers, so it fades only the far one.
    add_mist(canvas, 200, 300, 340, rgb(110, 84, 104), 0.3f);
    // The near layer is darker and lower, with its ground at 350 where the river band starts.
    paint_skyline(canvas, {350, 40, 150, rgb(20, 20, 40), 0.4f, 1.0f, 1004});
    // Frozen river: a band of pale ice catching the city's lights.
    paint(canvas, {0, 350, 640, 380}, [&](float x, float y) {
        // Noise stretched 120 across and 2 down makes long horizontal streaks in the ice.
        float streak = fbm(x / 120, y / 2, 1005, 3);
        return Rgba{mix(rgb(70, 70, 110), rgb(150, 130, 160), streak), 1};
    });
    // The bank is painted after the river, so its edge covers the ice's lower part.
    Ridge bank{384, 6, 200, 1006};
    paint_hills(canvas, bank, rgb(170, 170, 214), rgb(206, 210, 244), 100, 0.04f);
    paint_sparkles(canvas, bank, 1007, 180, rgb(255, 255, 255));
    // The three lamps share one foot line at 424.
    for (float x : {90.0f, 300.0f, 520.0f}) paint_park_lamp(canvas, x, 424);
    paint_bare_tree(canvas, 200, 440, 150, rgb(26, 22, 36), rgb(220, 222, 248), 1008);
    paint_bare_tree(canvas, 420, 444, 130, rgb(26, 22, 36), rgb(220, 222, 248), 1009);
    PineLook pine{rgb(10, 18, 28), rgb(226, 230, 250), rgb(120, 120, 176), 0.6f,
                  PineShape::Layered};
    // The two edge pines come last, in front of everything.
    paint_pine(canvas, 26, 480, 250, pine, 1010);
    paint_pine(canvas, 616, 480, 220, pine, 1011);
}

}  // namespace corvala::picture_gen
