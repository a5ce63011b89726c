// A snowman in a garden on a bright winter day: blue sky, a red cottage,
// a picket fence half buried, blue shadows on the snow.
#include "buildings.h"
#include "landscape.h"
#include "noise.h"
#include "scenes.h"
#include "trees.h"

namespace corvala::picture_gen {

namespace {

const Colour snow = rgb(250, 252, 255);
const Colour shadow = rgb(168, 190, 232);

// A ball of snow lit from the upper left.
void paint_snowball(Canvas& canvas, Point c, float r) {
    paint(canvas, {c.x - r, c.y - r, c.x + r, c.y + r}, [&](float x, float y) {
        float dx = (x - c.x) / r;
        float dy = (y - c.y) / r;
        float d2 = dx * dx + dy * dy;
        if (d2 > 1) return Rgba{{}, 0};
        float dz = std::sqrt(1 - d2);
        float light = std::clamp(-0.5f * dx - 0.5f * dy + 0.7f * dz, 0.0f, 1.0f);
        float grain = (fbm(x / 3, y / 3, 801, 2) - 0.5f) * 0.04f;
        Colour c2 = mix(shadow, snow, smoothstep(0.05f, 0.75f, light));
        return Rgba{c2 + Colour{grain, grain, grain}, 1};
    });
}

void paint_snowman(Canvas& canvas) {
    paint(canvas, {300, 430, 500, 460}, [&](float x, float y) {
        float dx = (x - 420) / 90;
        float dy = (y - 446) / 10;
        return Rgba{shadow, dx * dx + dy * dy < 1 ? 0.6f : 0.0f};
    });
    paint_snowball(canvas, {390, 400}, 58);
    paint_snowball(canvas, {390, 318}, 42);
    paint_snowball(canvas, {390, 250}, 31);
    const Colour coal = rgb(24, 24, 30);
    for (float y : {300.0f, 326.0f, 352.0f}) fill_circle(canvas, {390, y}, 3.6f, coal);
    fill_circle(canvas, {378, 244}, 3.4f, coal);
    fill_circle(canvas, {400, 244}, 3.4f, coal);
    for (int i = 0; i < 5; ++i) {
        float a = 0.5f + i * 0.55f;
        fill_circle(canvas, {389 + std::cos(a) * 14, 258 + std::sin(a) * 6}, 1.8f, coal);
    }
    fill_polygon(canvas, {{389, 249}, {420, 256}, {389, 256}}, rgb(240, 120, 30));
    // Scarf, with a loose end.
    fill_polygon(canvas, {{358, 272}, {422, 272}, {420, 286}, {360, 286}}, rgb(200, 30, 40));
    fill_polygon(canvas, {{402, 280}, {416, 280}, {424, 318}, {410, 320}}, rgb(176, 24, 36));
    // Top hat.
    fill_rect(canvas, {360, 220, 420, 228}, coal);
    fill_rect(canvas, {370, 176, 410, 222}, coal);
    fill_rect(canvas, {370, 210, 410, 216}, rgb(200, 30, 40));
    fill_rect(canvas, {369, 172, 411, 178}, snow);
    // Stick arms.
    const Colour stick = rgb(90, 60, 40);
    stroke(canvas, {352, 312}, {296, 276}, 3.4f, 2, stick);
    stroke(canvas, {306, 283}, {294, 264}, 2, 1.4f, stick);
    stroke(canvas, {428, 312}, {486, 286}, 3.4f, 2, stick);
    stroke(canvas, {474, 291}, {490, 276}, 2, 1.4f, stick);
}

}  // namespace

void paint_snowman_garden(Canvas& canvas) {
    fill_vertical_gradient(
        canvas, {{0, rgb(48, 110, 200)}, {200, rgb(120, 170, 230)}, {300, rgb(206, 226, 246)}});
    add_glow(canvas, {96, 44}, 70, rgb(255, 250, 220) * 0.35f);
    add_glow(canvas, {96, 44}, 16, rgb(255, 255, 240) * 0.9f);
    paint_clouds(canvas, 802, 30, 170, rgb(255, 255, 255), 0.5f, 0.85f);

    Ridge hills{290, 14, 220, 803};
    paint_hills(canvas, hills, rgb(220, 232, 250), rgb(196, 214, 244), 40);
    paint_pine_row(canvas, 296, 30, 60, 20,
                   {rgb(60, 90, 90), rgb(236, 244, 255), rgb(176, 196, 230), 0.6f, PineShape::Fir},
                   804, 300, 660);
    HouseLook cottage{rgb(176, 56, 48),   rgb(120, 40, 40),   snow,
                      rgb(196, 210, 240), rgb(255, 226, 150), rgb(250, 250, 250)};
    paint_house(canvas, {36, 350, 120, 80, 62, 130, true, 2, 290}, cottage, 805);

    Ridge ground{352, 3, 300, 806};
    paint_hills(canvas, ground, rgb(222, 232, 252), rgb(250, 252, 255), 110, 0.03f);
    paint_sparkles(canvas, ground, 810, 160, rgb(255, 255, 255));
    // Picket fence, half buried.
    const Colour wood = rgb(236, 232, 224);
    fill_rect(canvas, {0, 362, 640, 366}, wood * 0.8f);
    for (float x = 4; x < 640; x += 16) {
        fill_polygon(canvas, {{x, 392}, {x, 350}, {x + 4, 344}, {x + 8, 350}, {x + 8, 392}},
                     x < 150 ? wood * 0.9f : wood);
        fill_polygon(canvas, {{x - 0.5f, 351}, {x + 4, 343}, {x + 8.5f, 351}, {x + 4, 348}}, snow);
    }
    paint(canvas, {0, 380, 640, 400}, [&](float x, float y) {
        float h = 386 + 4 * fbm(x / 30, 0.3f, 807, 3);
        return Rgba{mix(rgb(226, 236, 252), snow, (y - h) / 12), y > h ? 1.0f : 0.0f};
    });
    PineLook pine{rgb(30, 70, 60), snow, rgb(170, 194, 232), 0.65f};
    paint_pine(canvas, 590, 450, 240, pine, 808);
    paint_bare_tree(canvas, 230, 420, 190, rgb(70, 56, 50), snow, 809);
    paint_snowman(canvas);
}

}  // namespace corvala::picture_gen
