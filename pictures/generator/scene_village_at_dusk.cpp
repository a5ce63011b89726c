// A mountain village at dusk: alpenglow on the peaks, lamp light in the
// windows of houses climbing a snowy slope.
#include "buildings.h"
#include "landscape.h"
#include "scenes.h"
#include "trees.h"

namespace corvala::picture_gen {

void paint_village_at_dusk(Canvas& canvas) {
    // The sky runs from deep blue at the first stop to a warm pink and orange at the last, the
    // light that tints the peaks.
    fill_vertical_gradient(canvas, {{0, rgb(34, 36, 88)},
                                    {120, rgb(86, 74, 138)},
                                    {215, rgb(214, 134, 132)},
                                    {275, rgb(250, 186, 138)}});
    // Stars and clouds come before any ground, because each later call paints over what is already
    // on the canvas, so the peaks hide whatever lies behind them.
    paint_stars(canvas, 201, 120, 110, 0.6f);
    paint_clouds(canvas, 202, 60, 150, rgb(240, 150, 150), 0.4f, 0.35f);

    Ridge peaks{215, 75, 210, 203, 5, true};
    paint_mountains(canvas, peaks, rgb(250, 196, 196), rgb(112, 104, 162), rgb(78, 66, 104), 330);
    // The mist comes after the peaks but before the nearer slope, so it veils the mountains' feet
    // while the village slope stays crisp.
    add_mist(canvas, 250, 300, 340, rgb(190, 140, 170), 0.45f);

    Ridge slope{318, 16, 240, 204};
    paint_hills(canvas, slope, rgb(176, 160, 206), rgb(132, 126, 182), 120);
    paint_pine_row(canvas, 322, 24, 52, 16,
                   {rgb(36, 36, 66), rgb(190, 172, 214), rgb(120, 112, 164), 0.6f, PineShape::Fir},
                   205);

    // The viewer looks down on the village from across the valley.
    constexpr float eye_level = 300;
    // Each look is shared: the six houses alternate between these two, so the village reads as a
    // few building styles.
    HouseLook timber{rgb(104, 72, 70),   rgb(64, 48, 60), rgb(236, 226, 244), rgb(150, 142, 196),
                     rgb(255, 198, 112), rgb(44, 30, 34), rgb(44, 30, 34)};
    HouseLook plaster{rgb(160, 140, 160), rgb(100, 92, 128), rgb(236, 226, 244), rgb(150, 142, 196),
                      rgb(255, 206, 120), rgb(60, 44, 50),   rgb(60, 44, 50)};
    // Houses go roughly in order of their second value, with the lower ones painted later so they
    // overlap the houses above them; the point this call returns is kept for the smoke.
    Point first = paint_house(canvas, {300, 344, 30, 18, 14, 36, true, 2, eye_level}, timber, 1);
    paint_house(canvas, {214, 356, 34, 20, 16, 30, true, 1, eye_level}, plaster, 2);
    paint_house(canvas, {396, 360, 36, 22, 17, 42, true, 2, eye_level}, plaster, 3);
    PineLook among{rgb(30, 30, 58), rgb(214, 200, 232), rgb(124, 118, 170), 0.6f, PineShape::Fir};
    // These pines come between the upper and lower houses, so they stand in front of the first
    // three and behind the last three.
    paint_pine(canvas, 196, 366, 40, among, 211);
    paint_pine(canvas, 384, 352, 34, among, 212);
    paint_pine(canvas, 470, 372, 46, among, 213);
    paint_house(canvas, {120, 382, 46, 28, 22, 44, true, 2, eye_level}, timber, 4);
    paint_house(canvas, {500, 388, 44, 26, 20, 50, true, 2, eye_level}, timber, 5);
    Point last = paint_house(canvas, {280, 404, 56, 34, 26, 60, true, 3, eye_level}, plaster, 6);
    // Smoke comes after every house, so no later house covers either plume; it rises from the
    // points the first and last houses returned.
    paint_smoke(canvas, first, 90, 36, rgb(214, 190, 214), 0.8f, 7);
    paint_smoke(canvas, last, 100, 40, rgb(214, 190, 214), 0.8f, 8);

    Ridge front{438, 10, 260, 206};
    paint_hills(canvas, front, rgb(206, 192, 230), rgb(150, 144, 196), 60, 0.04f);
    // The sparkles take the same ridge as the hills just painted.
    paint_sparkles(canvas, front, 207, 120, rgb(255, 240, 230));
    PineLook near{rgb(22, 24, 44), rgb(226, 214, 238), rgb(128, 122, 176), 0.6f, PineShape::Fir};
    // The copy keeps the firs' colours and snow amount and changes only the shape, so the spruce
    // matches its neighbours.
    PineLook broad = near;
    broad.shape = PineShape::Spruce;
    // The tall edge pines stand near the 480-pixel bottom and are painted last, so they frame
    // everything in front.
    paint_pine(canvas, 30, 476, 260, near, 208);
    paint_pine(canvas, 612, 470, 230, near, 209);
    paint_pine(canvas, 560, 456, 130, broad, 210);
}

}  // namespace corvala::picture_gen
