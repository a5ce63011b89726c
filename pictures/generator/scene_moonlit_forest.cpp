// A pine forest under a full moon: three rows of pines fading into blue
// haze, moonlight on the snow.
#include "landscape.h"
#include "scenes.h"
#include "trees.h"

namespace corvala::picture_gen {

// Paints three depths of ridge and pine, each paler and hazier the farther back it lies. The far
// ridge has small pines under mist, the middle ridge has a fir row under thinner mist, and the
// near snowy ridge carries sparkles. The four shadows are laid on the snow before the four
// foreground pines, so each tree is drawn over the start of its own shadow.
void paint_moonlit_forest(Canvas& canvas) {
    fill_vertical_gradient(canvas, {{0, rgb(6, 10, 30)},
                                    {160, rgb(18, 30, 70)},
                                    {300, rgb(52, 70, 122)},
                                    {330, rgb(70, 88, 140)}});
    paint_stars(canvas, 11, 600, 300, 1.0f);
    paint_moon(canvas, {458, 104}, 30, rgb(255, 250, 230), 1.0f);
    paint_clouds(canvas, 12, 120, 210, rgb(90, 105, 150), 0.45f, 0.35f);

    Ridge far{292, 18, 160, 21};
    paint_hills(canvas, far, rgb(96, 112, 160), rgb(80, 98, 150), 60);
    paint_pine_row(canvas, 300, 14, 34, 9,
                   {rgb(48, 62, 104), rgb(112, 128, 175), rgb(84, 100, 148), 0.5f}, 22);
    // The mist comes after the far row and before the middle ridge, so only the farthest layer is
    // veiled by it.
    add_mist(canvas, 270, 310, 350, rgb(84, 102, 152), 0.45f);

    Ridge middle{345, 16, 220, 31};
    paint_hills(canvas, middle, rgb(150, 165, 212), rgb(118, 134, 186), 90);
    paint_pine_row(canvas, 352, 40, 86, 20,
                   {rgb(20, 32, 58), rgb(178, 192, 232), rgb(104, 120, 172), 0.6f, PineShape::Fir},
                   32);
    add_mist(canvas, 330, 372, 410, rgb(120, 136, 186), 0.3f);

    Ridge near{410, 10, 300, 41};
    paint_hills(canvas, near, rgb(196, 208, 242), rgb(142, 158, 206), 80, 0.05f);
    paint_sparkles(canvas, near, 42, 160, rgb(255, 255, 255));

    // The moon stands high to the right: shadows fall toward the viewer, left.
    const Colour shadow = rgb(92, 108, 168);
    // Each shadow starts at a foreground pine's base; for example (40, 470) matches the pine
    // painted at x 40, y 470. Each runs down to the left, and some end off canvas at x -160 or
    // -20.
    paint_tree_shadow(canvas, {40, 470}, {-160, 480}, 50, shadow, 0.7f);
    paint_tree_shadow(canvas, {118, 440}, {-20, 478}, 34, shadow, 0.7f);
    paint_tree_shadow(canvas, {596, 478}, {380, 480}, 56, shadow, 0.7f);
    paint_tree_shadow(canvas, {530, 436}, {400, 470}, 30, shadow, 0.7f);
    PineLook dark{rgb(10, 22, 30), rgb(228, 236, 252), rgb(130, 146, 196), 0.55f};
    // slender copies dark and changes only the shape, so the two shorter pines differ from the
    // tall ones in outline, not colour.
    PineLook slender = dark;
    slender.shape = PineShape::Fir;
    paint_pine(canvas, 40, 470, 330, dark, 51);
    paint_pine(canvas, 118, 440, 220, slender, 52);
    paint_pine(canvas, 596, 478, 360, dark, 53);
    paint_pine(canvas, 530, 436, 180, slender, 54);
}

}  // namespace corvala::picture_gen
