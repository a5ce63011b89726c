// Northern lights over dark hills: green curtains with violet hems, a lone
// cabin window on the slope.
#include "buildings.h"
#include "landscape.h"
#include "noise.h"
#include "scenes.h"
#include "trees.h"

namespace corvala::picture_gen {

namespace {

// One curtain of light: bright along a wavering lower hem, fading upward,
// streaked by vertical rays.
void paint_aurora(Canvas& canvas, float hem_y, float sway, float height, float strength,
                  uint32_t seed) {
    // Paints three aurora curtains over a night sky, then hills, a pine row, a small cabin and
    // foreground firs. paint_aurora visits every pixel of the top 330 rows and adds light to it
    // rather than replacing it. Overlapping curtains and the stars beneath therefore brighten
    // together. The three calls run from low and strong (hem 215, strength 1) to high and faint
    // (hem 95, strength 0.45).
    for (int y = 0; y < 330; ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // The hem is a sine wave of amplitude sway plus centred noise scaled by 3 * sway. The
            // seed also shifts the sine's phase, so each curtain waves differently.
            float hem = hem_y + sway * std::sin(x / 90.0f + seed) +
                        (fbm(x / 120.0f, 0.5f, seed, 4) - 0.5f) * sway * 3;
            // above is how far the pixel lies above the hem; it is negative below it.
            float above = hem - y;

            // lower fades the curtain in over 14 px, from 10 below the hem to 4 above. fall then
            // decays upward: with height 60, a pixel 60 px above the hem keeps 1/e, about 0.37.
            float lower = smoothstep(-10, 4, above);
            float fall = std::exp(-std::max(above, 0.0f) / height);
            float rays = 0.45f + 0.55f * fbm(x / 5.0f + y / 60.0f, 0.2f, seed + 1, 3);
            float patches = smoothstep(0.42f, 0.62f, fbm(x / 70.0f, 1.5f, seed + 2, 3));
            float a = lower * fall * rays * patches * strength;
            Colour green = rgb(70, 255, 150);
            Colour violet = rgb(170, 70, 210);
            // The colour turns from green to violet between 0.6 and 2.2 heights above the hem,
            // which is 36 to 132 px for height 60.
            Colour c = mix(green, violet, smoothstep(height * 0.6f, height * 2.2f, above));
            canvas.add(x, y, c * a);
        }
    }
}

}  // namespace

void paint_northern_lights(Canvas& canvas) {
    fill_vertical_gradient(canvas,
                           {{0, rgb(4, 6, 20)}, {200, rgb(8, 22, 40)}, {330, rgb(20, 46, 60)}});
    paint_stars(canvas, 401, 650, 330, 1.0f);
    paint_aurora(canvas, 215, 45, 60, 1.0f, 402);
    paint_aurora(canvas, 150, 40, 50, 0.7f, 403);
    paint_aurora(canvas, 95, 30, 40, 0.45f, 412);

    Ridge hills{318, 34, 230, 404};
    paint_hills(canvas, hills, rgb(50, 84, 92), rgb(24, 40, 56), 100);
    paint_pine_row(canvas, 318, 16, 40, 26,
                   {rgb(6, 14, 22), rgb(44, 80, 84), rgb(26, 44, 56), 0.4f, PineShape::Fir}, 405, 0,
                   240);
    HouseLook cabin{rgb(40, 34, 40),    rgb(26, 24, 32), rgb(96, 140, 140), rgb(52, 80, 90),
                    rgb(255, 190, 100), rgb(20, 16, 20), rgb(20, 16, 20)};
    paint_house(canvas, {380, 346, 26, 16, 12, 32, true, 1, 318}, cabin, 406);

    Ridge front{400, 14, 260, 407};
    paint_hills(canvas, front, rgb(96, 150, 146), rgb(40, 66, 80), 90, 0.05f);
    paint_sparkles(canvas, front, 408, 180, rgb(200, 255, 230));
    PineLook dark{rgb(4, 10, 16), rgb(80, 130, 126), rgb(30, 52, 62), 0.5f, PineShape::Fir};
    paint_pine(canvas, 40, 476, 250, dark, 409);
    paint_pine(canvas, 100, 460, 150, dark, 410);
    paint_pine(canvas, 600, 480, 210, dark, 411);
}

}  // namespace corvala::picture_gen
