// A log cabin in a forest clearing at nightfall, smoke curling from its
// chimney and lamp light spilling onto the snow.
#include "buildings.h"
#include "landscape.h"
#include "scenes.h"
#include "trees.h"

namespace corvala::picture_gen {

// Paints the cabin scene back to front: a gradient sky with stars and moon, a far pine row
// softened by mist, two fir rows at the sides, the snowy ground, the cabin with its log courses,
// smoke and lamp light, and the three nearest pines last so they overlap the rest. Each random
// element takes its own fixed seed, from 601 to 611.
void paint_cabin_clearing(Canvas& canvas) {
    fill_vertical_gradient(
        canvas, {{0, rgb(22, 28, 66)}, {180, rgb(70, 80, 140)}, {300, rgb(160, 150, 190)}});
    paint_stars(canvas, 601, 200, 170, 0.7f);
    paint_moon(canvas, {120, 90}, 20, rgb(255, 246, 226), 0.8f);

    PineLook far{rgb(40, 48, 86), rgb(150, 150, 196), rgb(96, 100, 150), 0.5f};
    paint_pine_row(canvas, 300, 60, 120, 16, far, 602);
    add_mist(canvas, 230, 300, 320, rgb(130, 130, 180), 0.35f);
    PineLook mid{rgb(20, 28, 52), rgb(196, 200, 236), rgb(110, 116, 170), 0.6f, PineShape::Fir};
    // The two mid rows share one look but take separate seeds and the spans -20 to 230 and 430 to
    // 660. This leaves the middle free of mid trees, where the log courses run from x 250 to 328.
    paint_pine_row(canvas, 318, 90, 170, 30, mid, 603, -20, 230);
    paint_pine_row(canvas, 318, 90, 170, 30, mid, 604, 430, 660);

    Ridge ground{322, 6, 250, 605};
    paint_hills(canvas, ground, rgb(176, 180, 222), rgb(206, 210, 244), 150, 0.05f);
    paint_sparkles(canvas, ground, 608, 200, rgb(255, 255, 255));

    HouseLook cabin{rgb(98, 62, 46),    rgb(62, 42, 40), rgb(238, 238, 252), rgb(150, 154, 206),
                    rgb(255, 194, 104), rgb(40, 26, 22), rgb(40, 26, 22)};
    HouseShape shape{250, 372, 78, 46, 40, 96, true, 2, 318};
    // paint_house returns a point, kept as chimney, and the smoke is started from it.
    Point chimney = paint_house(canvas, shape, cabin, 606);
    // Log courses across the gable end.
    for (float y = 372 - 44; y < 372; y += 6) {
        // Courses start at y 328 and step 6 while below 372, giving eight lines at 328, 334, ...
        // 370, each 1.2 px tall at 60 percent.
        fill_rect(canvas, {250, y, 328, y + 1.2f}, rgb(60, 36, 28), 0.6f);
    }
    paint_smoke(canvas, chimney, 150, 60, rgb(206, 206, 230), 0.85f, 607);
    // Lamp light on the snow before the windows.
    add_glow(canvas, {290, 392}, 34, rgb(255, 190, 110) * 0.18f);
    // The wedge widens from 16 px at y 374 to 70 px at the bottom edge, 480, laying a pale band at
    // 45 percent down the snow.
    fill_polygon(canvas, {{296, 374}, {312, 374}, {330, 480}, {260, 480}}, rgb(140, 148, 204),
                 0.45f);

    PineLook near{rgb(10, 18, 30), rgb(236, 238, 252), rgb(120, 128, 186), 0.6f};
    paint_pine(canvas, 30, 480, 340, near, 609);
    // This is a copy, so the young pine keeps the near colours and differs only in its Fir shape.
    PineLook young = near;
    young.shape = PineShape::Fir;
    paint_pine(canvas, 150, 420, 190, young, 610);
    paint_pine(canvas, 612, 480, 320, near, 611);
}

}  // namespace corvala::picture_gen
