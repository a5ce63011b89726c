// A snowy village church in the blue hour: lit arched windows, a tall spire,
// lamps along the path to its door.
#include "church.h"
#include "landscape.h"
#include "scenes.h"
#include "trees.h"

namespace corvala::picture_gen {

namespace {

// Paints a blue-hour village: sky with stars and clouds, a far ridge with pines under mist, the
// snowy ground, the church, a trodden path to its door, sparkles, two lamp posts flanking the
// path, and a fence broken where the path runs. Foreground pines and a bare tree come last. snow
// and lamp are shared by the lamp posts and the fence caps.
const Colour snow = rgb(236, 238, 252);
const Colour lamp = rgb(255, 204, 120);

// Draws a pole rising height px from base_y. Its halo, bulb and glow are centred 3 px above the
// top, and a snow cap sits 6.5 to 8.5 px above it. The halo goes first so the bulb is drawn over
// it.
void paint_lamp_post(Canvas& canvas, float x, float base_y, float height) {
    stroke(canvas, {x, base_y}, {x, base_y - height}, 2.2f, 1.6f, rgb(20, 20, 30));
    add_halo(canvas, {x, base_y - height - 3}, 6, 60, lamp * 0.45f);
    fill_circle(canvas, {x, base_y - height - 3}, 3.2f, rgb(255, 236, 190));
    add_glow(canvas, {x, base_y - height - 3}, 7, lamp * 0.7f);
    fill_rect(canvas, {x - 4, base_y - height - 8.5f, x + 4, base_y - height - 6.5f}, snow);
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

    Ridge ground{376, 3, 300, 505};
    paint_hills(canvas, ground, rgb(196, 204, 240), rgb(150, 160, 212), 90, 0.04f);
    paint_church(canvas, church_at_blue_hour);
    // The trodden path to the door, narrowing toward it.
    fill_polygon(canvas, {{240, 397}, {284, 397}, {340, 480}, {196, 480}}, rgb(140, 150, 204),
                 0.45f);
    paint_sparkles(canvas, ground, 506, 140, rgb(255, 250, 240));
    paint_lamp_post(canvas, 196, 452, 70);
    paint_lamp_post(canvas, 352, 452, 70);
    // Posts stand every 34 px from x 20. Those between 180 and 370 are skipped: 190 through 360,
    // so the posts run 156 then 394. This leaves the stretch holding both lamp posts (196 and 352)
    // and the path open.
    for (float x = 20; x < 640; x += 34) {
        if (x > 180 && x < 370) continue;
        fill_rect(canvas, {x, 420, x + 4, 452}, rgb(40, 36, 54));
        fill_rect(canvas, {x - 1, 417, x + 5, 421}, snow);
    }
    // The rails stop at 180 and resume at 370, matching the gap in the posts.
    fill_rect(canvas, {0, 428, 180, 431}, rgb(40, 36, 54));
    fill_rect(canvas, {370, 428, 640, 431}, rgb(40, 36, 54));
    PineLook near{rgb(14, 24, 40), rgb(232, 236, 252), rgb(128, 140, 196), 0.6f};
    paint_pine(canvas, 540, 420, 200, near, 507);
    paint_pine(canvas, 600, 440, 250, near, 508);
    paint_bare_tree(canvas, 46, 420, 186, rgb(34, 30, 46), snow, 509);
}

}  // namespace corvala::picture_gen
