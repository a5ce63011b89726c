// A small harbour on a snowy evening: boats at their moorings mirrored in
// the water, the town rising in rows to its church on the hill behind, and
// its lights drawn out in long reflections.
#include "buildings.h"
#include "landscape.h"
#include "noise.h"
#include "reflections.h"
#include "rng.h"
#include "scenes.h"

namespace corvala::picture_gen {

namespace {

// Paints the harbour back to front around waterline 300: sky, moon, clouds and hills, then the
// town from hill to quayside, then the lighthouse. paint_water then mirrors everything above row
// 300 into the water below. The light streak and the moored boats follow. Each boat snapshots the
// canvas and passes the snapshot to reflect_painted, so only its own strokes are mirrored. The
// quay, bollards and lamps go last and are not reflected.
constexpr float waterline = 300;
const Colour lamp = rgb(255, 200, 120);
const Colour snow = rgb(230, 234, 250);

// One row of buildings standing on `ground`; the farther rows are smaller,
// fainter and closer to the colour of the haze.
struct TownRow {
    // The y where the row's buildings stand; the width and height bounds below limit each
    // building's random size.
    float ground;
    float min_width;
    float max_width;
    float min_height;
    float max_height;
    float haze;       // 0 near, toward 1 lost in the mist
    float lit_share;  // of the windows
    // Seeds the row's own Rng; the two rows use 707 and 701.
    uint32_t seed;
};

const Colour haze_colour = rgb(120, 110, 140);

void paint_town_row(Canvas& canvas, const TownRow& row) {
    // All random draws for the row come from this one Rng in a fixed order. Changing how many
    // draws one building makes therefore reshuffles every building after it.
    Rng rng(row.seed);
    // Window and cap sizes scale with the tallest allowed building: max 56 gives 0.8 and max 70
    // gives 1.
    float scale = row.max_height / 70;
    // Buildings are laid side by side from x -10 until one would start at 650, so the row overruns
    // both edges of the 640-wide picture.
    for (float x = -10; x < 650;) {
        float w = rng.range(row.min_width, row.max_width);
        float h = rng.range(row.min_height, row.max_height);
        Colour wall =
            mix(mix(rgb(46, 50, 80), rgb(96, 64, 72), rng.uniform()), haze_colour, row.haze);
        Colour roof_snow =
            mix(mix(snow, rgb(150, 160, 204), rng.uniform() * 0.6f), haze_colour, row.haze * 0.6f);
        float top = row.ground - h;
        fill_rect(canvas, {x, top, x + w, row.ground + 2}, wall);
        // About six in ten buildings get a pointed roof whose peak is 0.15 to 0.45 of the width;
        // the rest get a flat cap 3 * scale tall.
        if (rng.uniform() < 0.6f) {
            float peak = rng.range(0.15f, 0.45f) * w;
            fill_polygon(canvas, {{x - 2, top + 1}, {x + w / 2, top - peak}, {x + w + 2, top + 1}},
                         roof_snow);
        } else {
            fill_rect(canvas, {x - 1, top - 3 * scale, x + w + 1, top + 1}, roof_snow);
        }
        float cell_x = 9 * scale;
        float cell_y = 11 * scale;
        // Windows sit on a grid of 9 by 11 scaled px, kept 8 * scale off the top and ground. Each
        // cell is lit with probability lit_share, and an unlit cell draws nothing.
        for (float wy = top + 8 * scale; wy < row.ground - 8 * scale; wy += cell_y) {
            for (float wx = x + 5 * scale; wx < x + w - 6 * scale; wx += cell_x) {
                if (rng.uniform() < row.lit_share) {
                    Colour light = lamp * (rng.range(0.7f, 1.0f) * (1 - row.haze * 0.5f));
                    fill_rect(canvas, {wx, wy, wx + 4 * scale, wy + 5 * scale}, light);
                    add_glow(canvas, {wx + 2 * scale, wy + 2.5f * scale}, 5 * scale, lamp * 0.08f);
                }
            }
        }
        // The next building starts after a gap of 0 to 4 px.
        x += w + rng.range(0, 4);
    }
}

// The old town on the hill behind the harbour, its church tower above the
// roofs.
void paint_hill_town(Canvas& canvas, const Ridge& hill) {
    Rng rng(706);
    const Colour wall = mix(rgb(70, 70, 110), haze_colour, 0.45f);
    const Colour roof = mix(snow, haze_colour, 0.45f);
    // Houses step 9 to 16 px along x 20 to 600. Each sits 6 to 12 px below the ridge line that
    // hill.top gives at its x, so it appears set into the slope.
    for (float x = 20; x < 600; x += rng.range(9, 16)) {
        float ground = hill.top(x) + rng.range(6, 12);
        float w = rng.range(7, 12);
        float h = rng.range(5, 9);
        fill_rect(canvas, {x, ground - h, x + w, ground + 4}, wall);
        fill_polygon(canvas,
                     {{x - 1, ground - h + 0.5f},
                      {x + w / 2, ground - h - w * 0.35f},
                      {x + w + 1, ground - h + 0.5f}},
                     roof);
        // About 35 percent of the houses get one small lit window.
        if (rng.uniform() < 0.35f)
            fill_rect(canvas, {x + w * 0.3f, ground - h + 2, x + w * 0.3f + 2, ground - h + 4},
                      lamp * 0.6f);
    }
    // The church tower at x 236 is 8 px wide and 34 tall, with its spire reaching 52 above its
    // foot.
    float tx = 236;
    float ground = hill.top(tx) + 6;
    fill_rect(canvas, {tx, ground - 34, tx + 8, ground}, wall);
    fill_polygon(canvas, {{tx - 1, ground - 34}, {tx + 4, ground - 52}, {tx + 9, ground - 34}},
                 roof);
    fill_rect(canvas, {tx + 3, ground - 28, tx + 5, ground - 24}, lamp * 0.5f);
}

void paint_town(Canvas& canvas, const Ridge& hill) {
    paint_hill_town(canvas, hill);
    // Mist between the layers hazes the hill town twice and the back row once, leaving the
    // quayside row clear, which separates the depths.
    add_mist(canvas, 200, 250, 300, haze_colour, 0.35f);
    // Warehouses and tall houses behind the quayside, then the quayside.
    paint_town_row(canvas, {waterline - 22, 30, 56, 24, 56, 0.5f, 0.3f, 707});
    add_mist(canvas, 220, 270, 300, haze_colour, 0.2f);
    paint_town_row(canvas, {waterline - 6, 22, 46, 26, 70, 0, 0.45f, 701});
    fill_rect(canvas, {0, waterline - 6, 640, waterline}, rgb(60, 60, 90));
    fill_rect(canvas, {0, waterline - 8, 640, waterline - 5}, snow * 0.85f);
}

void paint_water(Canvas& canvas) {
    // Reading from the copy keeps water already written in this pass from being mirrored again.
    // The source row is also clamped below waterline, so only the picture above the water is
    // sampled.
    Canvas above = canvas;
    for (int y = static_cast<int>(waterline); y < canvas.height(); ++y) {
        float depth = (y - waterline) / (canvas.height() - waterline);
        // Each row shifts as a whole, so lights stretch into vertical streaks.
        float row_shift = (value_noise(y / 1.7f, 0.5f, 702) - 0.5f) * (2 + 14 * depth);
        for (int x = 0; x < canvas.width(); ++x) {
            float ripple = row_shift + (value_noise(x / 50.0f, y / 3.0f, 703) - 0.5f) * 6 * depth;
            int sx = std::clamp(static_cast<int>(x + ripple), 0, canvas.width() - 1);
            // The source is row 2 * waterline - y, pulled up a further 30 * depth. On a 480-row
            // canvas, row 390 has depth 0.5 and reads row 600 - 390 - 15 = 195.
            int sy = std::clamp(static_cast<int>(2 * waterline - y - depth * 30), 0,
                                static_cast<int>(waterline) - 1);
            // gap lies between 0.35 and 1 and breaks the reflection into horizontal bands of
            // darker water.
            float gap = 0.35f + 0.65f * smoothstep(0.3f, 0.7f, fbm(x / 40.0f, y / 1.4f, 704, 3));
            Colour water = mix(rgb(22, 28, 54), rgb(14, 18, 38), depth);
            // The reflection is added onto the dark water colour rather than mixed with it, and it
            // weakens by up to 40 percent with depth.
            canvas.at(x, y) = water + above.at(sx, sy) * (0.6f * gap * (1 - 0.4f * depth));
        }
    }
}

void paint_boat(Canvas& canvas, float x, float y, float length, Colour hull) {
    // Every part scales with length: the hull is h = 0.22 * length tall, the cabin rises to 2.2 h,
    // and the mast at 0.3 of the length reaches 5 h, with its lantern 2 px higher.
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
    // A riding light at the masthead.
    Point lantern{x + length * 0.3f, y - h * 5 - 2};
    fill_circle(canvas, lantern, 1.6f, rgb(255, 240, 200));
    add_glow(canvas, lantern, 4, lamp * 0.5f);
}

// A boat with its reflection: what painting the boat changed is mirrored
// into the water under it.
void paint_moored_boat(Canvas& canvas, float x, float y, float length, Colour hull, uint32_t seed) {
    // The snapshot is taken just before paint_boat, so the difference reflect_painted finds is
    // this boat alone.
    Canvas before = canvas;
    paint_boat(canvas, x, y, length, hull);
    // The reflection reaches 8 px past each end and 5 hull heights down (1.1 boat lengths), the
    // same as the mast height.
    reflect_painted(canvas, before, y, x - 8, x + length + 8, length * 0.22f * 5, seed);
}

void paint_lighthouse(Canvas& canvas, float x, float base_y) {
    // The pier is 6 px tall and runs from x - 60 to x + 80. The tower tapers from 18 px wide at
    // the pier to 12 px at 70 above the base, and the lamp room spans 70 to 82.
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
    // The halo and glow are centred at 76, the middle of the lamp room.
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

void paint_snowy_harbour(Canvas& canvas) {
    fill_vertical_gradient(
        canvas, {{0, rgb(20, 26, 58)}, {160, rgb(56, 64, 110)}, {280, rgb(120, 110, 140)}});
    paint_moon(canvas, {470, 70}, 18, rgb(255, 248, 232), 0.8f);
    paint_clouds(canvas, 704, 20, 200, rgb(84, 88, 128), 0.55f, 0.75f);
    Ridge hills{220, 20, 200, 705};
    paint_hills(canvas, hills, rgb(110, 116, 160), rgb(90, 96, 140), 60);
    add_mist(canvas, 180, 210, 240, haze_colour, 0.3f);
    paint_town(canvas, hills);
    // The lighthouse comes before paint_water, so its tower is mirrored. Its light streak from x
    // 560 is then drawn over that reflection.
    paint_lighthouse(canvas, 560, waterline);
    paint_water(canvas);
    paint_light_streak(canvas, 560, waterline, 150, lamp, 708);
    // The boats sit lower and are longer the nearer they are: 352, 372 and 384 with lengths 80,
    // 110 and 120. They are painted after the water, so their reflections land on the finished
    // surface.
    paint_moored_boat(canvas, 330, 352, 80, rgb(40, 70, 120), 709);
    paint_moored_boat(canvas, 120, 372, 110, rgb(140, 40, 40), 710);
    paint_moored_boat(canvas, 470, 384, 120, rgb(40, 90, 80), 711);
    // The quay in front, deep in snow, with bollards and lamps.
    std::vector<Point> quay{{0, 420}, {640, 440}, {640, 480}, {0, 480}};
    // The quay's top slopes from y 420 on the left to 440 on the right. paint covers its bounding
    // box and gives alpha 0 outside the polygon.
    paint(canvas, bounds(quay), [&](float x, float y) {
        float n = fbm(x / 30, y / 8, 705, 4);
        Colour c = mix(rgb(176, 182, 226), rgb(214, 218, 246), n);
        return Rgba{c, inside_polygon(quay, x, y) ? 1.0f : 0.0f};
    });
    // A dark strip 6 px thick along the quay's top edge forms its face.
    fill_polygon(canvas, {{0, 420}, {640, 440}, {640, 446}, {0, 426}}, rgb(60, 58, 80));
    for (float x = 60; x < 640; x += 150) {
        // The bollards follow that slope, rising 20 px over 640, so y = 420 + x / 32; x 360 gives
        // 431.25.
        float y = 420 + x / 32;
        fill_rect(canvas, {x, y - 12, x + 9, y}, rgb(30, 30, 40));
        fill_rect(canvas, {x - 1, y - 15, x + 10, y - 11}, snow);
    }
    paint_lamp(canvas, 230, 452);
    paint_lamp(canvas, 560, 462);
}

}  // namespace corvala::picture_gen
