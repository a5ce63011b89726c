// A snowy village church in the blue hour: lit arched windows, a tall spire,
// lamps along the path to its door.
#include "buildings.h"
#include "landscape.h"
#include "scenes.h"
#include "trees.h"

namespace corvala::picture_gen {

namespace {

const Colour wall = rgb(150, 150, 186);
const Colour wall_shade = rgb(96, 100, 146);
const Colour snow = rgb(236, 238, 252);
const Colour snow_shade = rgb(150, 160, 210);
const Colour lamp = rgb(255, 204, 120);

void paint_arched_window(Canvas& canvas, float x, float top, float w, float h) {
    add_glow(canvas, {x, top + h / 2}, h * 0.9f, lamp * 0.25f);
    paint(canvas, {x - w / 2, top, x + w / 2, top + h}, [&](float px, float py) {
        float r = w / 2;
        bool arch = py < top + r ? (px - x) * (px - x) + (py - top - r) * (py - top - r) <= r * r
                                 : py < top + h;
        float shade = 1 - 0.3f * (py - top) / h;
        return Rgba{lamp * shade, arch ? 1.0f : 0.0f};
    });
}

void paint_lamp_post(Canvas& canvas, float x, float base_y, float height) {
    stroke(canvas, {x, base_y}, {x, base_y - height}, 2.2f, 1.6f, rgb(20, 20, 30));
    add_halo(canvas, {x, base_y - height - 3}, 6, 60, lamp * 0.45f);
    fill_circle(canvas, {x, base_y - height - 3}, 3.2f, rgb(255, 236, 190));
    add_glow(canvas, {x, base_y - height - 3}, 7, lamp * 0.7f);
    fill_rect(canvas, {x - 4, base_y - height - 8.5f, x + 4, base_y - height - 6.5f}, snow);
}

void paint_church(Canvas& canvas) {
    // Nave: gable end facing the viewer, long side running right.
    fill_polygon(canvas, {{300, 392}, {300, 300}, {420, 262}, {420, 362}}, wall_shade);
    fill_polygon(canvas, {{262, 250}, {380, 212}, {432, 262}, {312, 304}}, snow);
    fill_polygon(
        canvas,
        {{262, 250}, {312, 304}, {300, 304}, {300, 392}, {224, 392}, {224, 304}, {212, 304}}, wall);
    stroke(canvas, {210, 306}, {262, 248}, 6, 6, snow);
    stroke(canvas, {262, 248}, {314, 306}, 6, 6, snow_shade);
    for (float x = 320; x < 410; x += 26) {
        float drop = (x - 300) * 0.32f;
        paint_arched_window(canvas, x, 308 - drop, 11, 34);
    }
    paint_arched_window(canvas, 262, 286, 16, 30);
    paint_window(canvas, {250, 346, 274, 392}, lamp * 0.9f, rgb(60, 40, 40), 1.2f);
    // Tower and spire.
    fill_rect(canvas, {160, 196, 212, 392}, wall);
    fill_rect(canvas, {200, 196, 212, 392}, wall_shade);
    paint_arched_window(canvas, 186, 222, 16, 30);
    fill_polygon(canvas, {{154, 198}, {186, 70}, {218, 198}}, rgb(60, 62, 100));
    fill_polygon(canvas, {{154, 198}, {186, 70}, {180, 198}}, snow_shade);
    fill_polygon(canvas, {{154, 198}, {186, 70}, {172, 198}}, snow);
    fill_rect(canvas, {152, 192, 220, 199}, snow);
    stroke(canvas, {186, 70}, {186, 44}, 2.4f, 2.4f, rgb(200, 190, 150));
    stroke(canvas, {178, 54}, {194, 54}, 2.4f, 2.4f, rgb(200, 190, 150));
    paint(canvas, {150, 386, 440, 396}, [&](float, float y) {
        return Rgba{snow_shade, y > 389 ? 1.0f : 0.0f};
    });
}

}  // namespace

void paint_snowy_church(Canvas& canvas) {
    fill_vertical_gradient(
        canvas, {{0, rgb(14, 26, 70)}, {200, rgb(48, 70, 136)}, {330, rgb(110, 124, 178)}});
    paint_stars(canvas, 501, 260, 200, 0.7f);
    paint_clouds(canvas, 502, 30, 150, rgb(70, 84, 140), 0.5f, 0.5f);

    Ridge far{330, 24, 200, 503};
    paint_hills(canvas, far, rgb(120, 134, 186), rgb(100, 112, 170), 60);
    paint_pine_row(canvas, 336, 22, 48, 14,
                   {rgb(28, 38, 70), rgb(150, 162, 208), rgb(96, 108, 160), 0.6f}, 504);
    add_mist(canvas, 300, 350, 400, rgb(110, 124, 178), 0.35f);

    Ridge ground{392, 4, 300, 505};
    paint_hills(canvas, ground, rgb(196, 204, 240), rgb(150, 160, 212), 90, 0.04f);
    paint_church(canvas);
    // The trodden path to the door, narrowing toward it.
    fill_polygon(canvas, {{252, 394}, {272, 394}, {330, 480}, {200, 480}}, rgb(140, 150, 204),
                 0.45f);
    paint_sparkles(canvas, ground, 506, 140, rgb(255, 250, 240));
    paint_lamp_post(canvas, 196, 452, 70);
    paint_lamp_post(canvas, 352, 452, 70);
    for (float x = 20; x < 640; x += 34) {
        if (x > 180 && x < 370) continue;
        fill_rect(canvas, {x, 420, x + 4, 452}, rgb(40, 36, 54));
        fill_rect(canvas, {x - 1, 417, x + 5, 421}, snow);
    }
    fill_rect(canvas, {0, 428, 180, 431}, rgb(40, 36, 54));
    fill_rect(canvas, {370, 428, 640, 431}, rgb(40, 36, 54));
    PineLook near{rgb(14, 24, 40), rgb(232, 236, 252), rgb(128, 140, 196), 0.6f};
    paint_pine(canvas, 540, 420, 200, near, 507);
    paint_pine(canvas, 600, 440, 250, near, 508);
    paint_bare_tree(canvas, 70, 420, 200, rgb(34, 30, 46), snow, 509);
}

}  // namespace corvala::picture_gen
