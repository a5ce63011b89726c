// A frozen lake at twilight: peaks and the forest on the far shore mirrored
// in the dark ice, with a snowy bank in front.
#include "landscape.h"
#include "noise.h"
#include "scenes.h"
#include "trees.h"

namespace corvala::picture_gen {

namespace {

// Paints a twilight lake whose far shore sits at y 268. Sky, stars, moon, peaks, mist, the shore
// hills and a pine row are drawn first. paint_reflection then copies that finished upper picture
// into the ice below shore_y. Only afterwards do the near bank, its sparkles and the foreground
// trees go on top, so they are not mirrored. shore_y serves both as the mirror axis and as the
// first ice row.
constexpr float shore_y = 268;

// Mirrors what lies above the shore line into the ice, blurred by ripples of
// frost and darkened toward the viewer.
void paint_reflection(Canvas& canvas, Colour ice, float bottom_y) {
    // Sampling from a copy keeps each ice pixel from reading ice already written in this pass,
    // which the wobble can reach near the shore line.
    Canvas above = canvas;
    for (int y = static_cast<int>(shore_y); y < static_cast<int>(bottom_y); ++y) {
        // depth is 0 at the shore and stays under 1. With bottom_y 480, row 374 gives (374 - 268)
        // / 212 = 0.5.
        float depth = (y - shore_y) / (bottom_y - shore_y);
        for (int x = 0; x < canvas.width(); ++x) {
            // The noise is centred by subtracting 0.5, then scaled by 2 + 10 * depth, so the
            // wobble's scale grows from 2 at the shore to nearly 12 at the bottom.
            float wobble = (fbm(x / 60.0f, y / 3.0f, 301, 3) - 0.5f) * (2 + 10 * depth);
            // Row y mirrors row 2 * shore_y - y, so row 280 reads row 256. The vertical offset
            // uses only 0.4 of the wobble.
            int sy = static_cast<int>(2 * shore_y - y + wobble * 0.4f);
            int sx = std::clamp(static_cast<int>(x + wobble), 0, canvas.width() - 1);
            sy = std::clamp(sy, 0, canvas.height() - 1);
            // The mirrored colour is darkened to 82 percent before the frost is mixed in.
            Colour mirrored = above.at(sx, sy) * 0.82f;
            float streak = fbm(x / 200.0f, y / 1.5f, 302, 4);
            // Frost is 0.18 at the shore, plus 0.35 times depth, plus up to 0.25 in streaks. Mid
            // lake inside a full streak, that gives 0.18 + 0.175 + 0.25 = 0.605 toward the ice
            // colour.
            float frost = 0.18f + 0.35f * depth + 0.25f * smoothstep(0.55f, 0.8f, streak);
            canvas.at(x, y) = mix(mirrored, ice, std::min(frost, 0.85f));
        }
    }
}

}  // namespace

void paint_frozen_lake(Canvas& canvas) {
    fill_vertical_gradient(canvas, {{0, rgb(24, 40, 92)},
                                    {130, rgb(84, 106, 168)},
                                    {215, rgb(190, 170, 196)},
                                    {268, rgb(246, 196, 172)}});
    paint_stars(canvas, 300, 90, 100, 0.5f);
    paint_moon(canvas, {150, 80}, 16, rgb(255, 248, 236), 0.6f);

    Ridge peaks{205, 50, 170, 303, 5, true};
    paint_mountains(canvas, peaks, rgb(240, 214, 224), rgb(118, 124, 176), rgb(84, 84, 122), 270);
    add_mist(canvas, 220, 262, 270, rgb(220, 180, 190), 0.5f);
    Ridge shore{262, 5, 120, 304};
    paint_hills(canvas, shore, rgb(160, 150, 190), rgb(130, 128, 176), 10);
    paint_pine_row(canvas, 266, 14, 34, 8,
                   {rgb(32, 40, 70), rgb(170, 164, 204), rgb(110, 110, 160), 0.5f, PineShape::Fir},
                   305);

    paint_reflection(canvas, rgb(150, 168, 214), 480);

    Ridge bank{420, 22, 160, 306};
    paint_hills(canvas, bank, rgb(226, 226, 248), rgb(168, 176, 222), 60, 0.05f);
    paint_sparkles(canvas, bank, 307, 140, rgb(255, 255, 255));
    PineLook near{rgb(16, 26, 42), rgb(236, 232, 250), rgb(132, 138, 190), 0.6f,
                  PineShape::Layered};
    PineLook young = near;
    young.shape = PineShape::Fir;
    paint_pine(canvas, 586, 470, 290, near, 308);
    paint_pine(canvas, 530, 440, 160, young, 309);
    paint_bare_tree(canvas, 96, 432, 180, rgb(40, 34, 48), rgb(236, 232, 250), 310);
}

}  // namespace corvala::picture_gen
