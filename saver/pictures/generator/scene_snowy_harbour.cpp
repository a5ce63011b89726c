// A small harbour on a snowy evening: boats at their moorings, the lights
// of the town across the water drawn out in long reflections.
#include "buildings.h"
#include "landscape.h"
#include "noise.h"
#include "rng.h"
#include "scenes.h"

namespace corvala::picture_gen {

namespace {

// The water's edge. Everything painted above it before paint_water runs appears in the
// reflections.
constexpr float waterline = 300;
const Colour lamp = rgb(255, 200, 120);
const Colour snow = rgb(230, 234, 250);

void paint_town(Canvas& canvas) {
    // The fixed seed makes the town come out the same each time. Every rng call below draws in
    // order, so adding or removing one changes all the houses after it.
    Rng rng(701);
    // Houses start at -10 and continue past 650, so the row overhangs both edges of the 640-wide
    // picture. Each house is 22 to 46 wide and 26 to 70 tall, separated by a gap of 0 to 4.
    for (float x = -10; x < 650;) {
        float w = rng.range(22, 46);
        float h = rng.range(26, 70);
        Colour wall = mix(rgb(46, 50, 80), rgb(96, 64, 72), rng.uniform());
        float top = waterline - 6 - h;
        fill_rect(canvas, {x, top, x + w, waterline - 4}, wall);
        // 60% of the houses get a snowy gable; the rest get a flat snow cap.
        if (rng.uniform() < 0.6f) {
            float peak = rng.range(0.15f, 0.45f) * w;
            fill_polygon(canvas, {{x - 2, top + 1}, {x + w / 2, top - peak}, {x + w + 2, top + 1}},
                         mix(snow, rgb(150, 160, 204), rng.uniform() * 0.6f));
        } else {
            fill_rect(canvas, {x - 1, top - 3, x + w + 1, top + 1}, snow * rng.range(0.8f, 1.0f));
        }
        // Window slots lie on an 11 by 9 grid, and each slot is lit with a chance of 0.45.
        for (float wy = top + 8; wy < waterline - 14; wy += 11) {
            for (float wx = x + 5; wx < x + w - 6; wx += 9) {
                if (rng.uniform() < 0.45f) {
                    fill_rect(canvas, {wx, wy, wx + 4, wy + 5}, lamp * rng.range(0.7f, 1.0f));
                    add_glow(canvas, {wx + 2, wy + 2.5f}, 5, lamp * 0.08f);
                }
            }
        }
        x += w + rng.range(0, 4);
    }
    // The quay wall and its snow line are drawn last, so they cover the feet of the houses.
    fill_rect(canvas, {0, waterline - 6, 640, waterline}, rgb(60, 60, 90));
    fill_rect(canvas, {0, waterline - 8, 640, waterline - 5}, snow * 0.85f);
}

void paint_water(Canvas& canvas) {
    // The copy is taken so that reflections read the scene above the water, not rows this loop has
    // already rewritten.
    Canvas above = canvas;
    for (int y = static_cast<int>(waterline); y < canvas.height(); ++y) {
        // depth is 0 at the waterline and approaches 1 at the bottom. The row shift is scaled by 2
        // + 14·depth, so ripples grow from 2 to 16 as the water nears the viewer.
        float depth = (y - waterline) / (canvas.height() - waterline);
        // Each row shifts as a whole, so lights stretch into vertical streaks.
        float row_shift = (value_noise(y / 1.7f, 0.5f, 702) - 0.5f) * (2 + 14 * depth);
        for (int x = 0; x < canvas.width(); ++x) {
            float ripple = row_shift + (value_noise(x / 50.0f, y / 3.0f, 703) - 0.5f) * 6 * depth;
            int sx = std::clamp(static_cast<int>(x + ripple), 0, canvas.width() - 1);
            // The source row mirrors y about the waterline and is pulled up by up to 30, so y =
            // 310 at the top reads row 290. The clamp keeps reads above the waterline, so the
            // water never reflects itself.
            int sy = std::clamp(static_cast<int>(2 * waterline - y - depth * 30), 0,
                                static_cast<int>(waterline) - 1);
            // gap dims the reflection in noisy horizontal bands. Together with the depth term, the
            // reflection is at most 0.6 of the source brightness.
            float gap = 0.35f + 0.65f * smoothstep(0.3f, 0.7f, fbm(x / 40.0f, y / 1.4f, 704, 3));
            Colour water = mix(rgb(22, 28, 54), rgb(14, 18, 38), depth);
            canvas.at(x, y) = water + above.at(sx, sy) * (0.6f * gap * (1 - 0.4f * depth));
        }
    }
}

// y is the boat's waterline. The bow rises to 1.2 times the hull height, and the mast reaches 5
// hull heights. The reflection is drawn below y after the water, so it lies over the water's own
// reflections.
void paint_boat(Canvas& canvas, float x, float y, float length, Colour hull) {
    float h = length * 0.22f;
    fill_polygon(
        canvas,
        {{x, y - h}, {x + length, y - h * 1.2f}, {x + length * 0.86f, y}, {x + length * 0.1f, y}},
        hull);
    fill_rect(canvas, {x, y - h - 2, x + length, y - h + 1}, snow);
    fill_rect(canvas, {x + length * 0.5f, y - h * 2.2f, x + length * 0.78f, y - h},
              rgb(200, 196, 200));
    fill_rect(canvas, {x + length * 0.48f, y - h * 2.4f, x + length * 0.8f, y - h * 2.1f}, snow);
    paint_window(canvas, {x + length * 0.56f, y - h * 1.9f, x + length * 0.64f, y - h * 1.45f},
                 lamp, rgb(60, 50, 50), 0.6f);
    stroke(canvas, {x + length * 0.3f, y - h}, {x + length * 0.3f, y - h * 5}, 1.6f, 1.2f,
           rgb(30, 30, 40));
    // Its reflection: a darker, wavering copy of the hull.
    paint(canvas, {x, y, x + length, y + h * 1.4f}, [&](float px, float py) {
        // The sine wobble shifts each row's edges by up to 2, and opacity fades from 0.5 to 0 down
        // the reflection.
        float wobble = std::sin(py * 1.3f) * 2;
        bool in = px + wobble > x + length * 0.08f && px + wobble < x + length * 0.88f;
        return Rgba{hull * 0.5f, in ? 0.5f * (1 - (py - y) / (h * 1.4f)) : 0.0f};
    });
}

// The jetty, the tower, two red bands 20 and 44 above the base, the lamp room and the roof are
// drawn in that order. The halo and glow are added last so they light everything below them.
void paint_lighthouse(Canvas& canvas, float x, float base_y) {
    fill_polygon(canvas,
                 {{x - 60, base_y}, {x + 80, base_y}, {x + 80, base_y - 6}, {x - 56, base_y - 6}},
                 rgb(50, 50, 70));
    fill_rect(canvas, {x - 56, base_y - 9, x + 80, base_y - 5}, snow);
    fill_polygon(
        canvas,
        {{x - 9, base_y - 6}, {x - 6, base_y - 70}, {x + 6, base_y - 70}, {x + 9, base_y - 6}},
        rgb(220, 220, 230));
    for (float band : {20.0f, 44.0f}) {
        fill_rect(canvas, {x - 9, base_y - band - 10, x + 9, base_y - band}, rgb(170, 40, 40));
    }
    fill_rect(canvas, {x - 5, base_y - 82, x + 5, base_y - 70}, rgb(255, 236, 180));
    fill_polygon(canvas, {{x - 8, base_y - 82}, {x, base_y - 92}, {x + 8, base_y - 82}},
                 rgb(40, 40, 50));
    add_halo(canvas, {x, base_y - 76}, 8, 110, lamp * 0.45f);
    add_glow(canvas, {x, base_y - 76}, 10, rgb(255, 236, 180) * 0.8f);
}

void paint_lamp(Canvas& canvas, float x, float base_y) {
    stroke(canvas, {x, base_y}, {x, base_y - 70}, 2.4f, 1.8f, rgb(18, 18, 28));
    add_halo(canvas, {x, base_y - 74}, 6, 70, lamp * 0.4f);
    fill_circle(canvas, {x, base_y - 74}, 3.5f, rgb(255, 238, 200));
    add_glow(canvas, {x, base_y - 74}, 8, lamp * 0.6f);
}

}  // namespace

// The order matters. The town and lighthouse come before paint_water so that they are reflected.
// The boats come after it and carry their own reflections. The quay and lamps come last and cover
// the water's front edge.
void paint_snowy_harbour(Canvas& canvas) {
    fill_vertical_gradient(
        canvas, {{0, rgb(20, 26, 58)}, {160, rgb(56, 64, 110)}, {280, rgb(120, 110, 140)}});
    paint_moon(canvas, {470, 70}, 18, rgb(255, 248, 232), 0.8f);
    paint_clouds(canvas, 704, 20, 200, rgb(84, 88, 128), 0.55f, 0.75f);
    Ridge hills{220, 20, 200, 705};
    paint_hills(canvas, hills, rgb(110, 116, 160), rgb(90, 96, 140), 60);
    add_mist(canvas, 200, 240, 300, rgb(120, 110, 140), 0.4f);
    paint_town(canvas);
    paint_lighthouse(canvas, 560, waterline);
    paint_water(canvas);
    paint_boat(canvas, 120, 372, 110, rgb(140, 40, 40));
    paint_boat(canvas, 330, 352, 80, rgb(40, 70, 120));
    paint_boat(canvas, 470, 384, 120, rgb(40, 90, 80));
    // The quay in front, deep in snow, with bollards and lamps.
    std::vector<Point> quay{{0, 420}, {640, 440}, {640, 480}, {0, 480}};
    paint(canvas, bounds(quay), [&](float x, float y) {
        float n = fbm(x / 30, y / 8, 705, 4);
        Colour c = mix(rgb(176, 182, 226), rgb(214, 218, 246), n);
        return Rgba{c, inside_polygon(quay, x, y) ? 1.0f : 0.0f};
    });
    // A dark band 6 deep marks the quay's front edge along the same slope.
    fill_polygon(canvas, {{0, 420}, {640, 440}, {640, 446}, {0, 426}}, rgb(60, 58, 80));
    for (float x = 60; x < 640; x += 150) {
        float y = 420 + x / 32;
        fill_rect(canvas, {x, y - 12, x + 9, y}, rgb(30, 30, 40));
        fill_rect(canvas, {x - 1, y - 15, x + 10, y - 11}, snow);
    }
    paint_lamp(canvas, 230, 452);
    paint_lamp(canvas, 560, 462);
}

}  // namespace corvala::picture_gen
