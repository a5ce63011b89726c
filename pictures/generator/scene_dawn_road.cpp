// A country road through snowy fields at dawn: the sun on the horizon, the
// road and its fence posts running toward it, long blue shadows.
#include "landscape.h"
#include "noise.h"
#include "scenes.h"
#include "trees.h"

namespace corvala::picture_gen {

namespace {

constexpr float horizon = 262;
constexpr Point vanish{392, horizon};

// Where a point at the given distance factor (0 near, 1 at the horizon) and
// side offset lies on the ground plane.
Point on_ground(float side, float t) {
    float depth = 1 - t;
    return {vanish.x + side * depth, horizon + (480 - horizon) * depth * depth};
}

void paint_road(Canvas& canvas) {
    paint(canvas, {0, horizon, 640, 480}, [&](float x, float y) {
        float depth = std::sqrt((y - horizon) / (480 - horizon));
        if (depth <= 0) return Rgba{{}, 0};
        float across = (x - vanish.x) / depth;  // ground units from the road's middle
        float half = 150;
        if (std::fabs(across) > half) return Rgba{{}, 0};
        float track = std::fabs(std::fabs(across) - 70);
        Colour packed = mix(rgb(236, 206, 206), rgb(172, 170, 206), depth);
        Colour rut = mix(rgb(190, 160, 170), rgb(120, 116, 150), depth);
        float n = fbm(across / 20, y / 3, 901, 3);
        Colour c = mix(packed, rut, (1 - smoothstep(6, 22, track)) * (0.6f + 0.4f * n));
        float edge = smoothstep(half - 20, half, std::fabs(across));
        return Rgba{c, 1 - edge};
    });
}

}  // namespace

void paint_dawn_road(Canvas& canvas) {
    fill_vertical_gradient(canvas, {{0, rgb(58, 78, 142)},
                                    {110, rgb(136, 124, 176)},
                                    {200, rgb(238, 156, 140)},
                                    {262, rgb(255, 214, 150)}});
    paint_clouds(canvas, 902, 90, 190, rgb(255, 170, 150), 0.45f, 0.5f);
    add_halo(canvas, {vanish.x + 8, horizon}, 20, 300, rgb(255, 200, 120) * 0.5f);
    fill_circle(canvas, {vanish.x + 8, horizon + 4}, 20, rgb(255, 246, 210));
    add_glow(canvas, {vanish.x + 8, horizon}, 26, rgb(255, 220, 140) * 0.6f);

    Ridge far{horizon, 3, 120, 903};
    paint_hills(canvas, far, rgb(206, 168, 186), rgb(238, 206, 210), 120, 0.03f);
    const PineLook distant{rgb(120, 90, 130), rgb(200, 160, 180), rgb(160, 120, 156), 0.3f,
                           PineShape::Fir};
    paint_pine_row(canvas, horizon + 1, 6, 16, 7, distant, 904, 0, 300);
    paint_pine_row(canvas, horizon + 1, 6, 14, 9, distant, 905, 470, 640);
    // Fields falling to the foreground, cooler with nearness.
    paint(
        canvas, {0, horizon + 2, 640, 480},
        [&](float x, float y) {
            float t = (y - horizon) / (480 - horizon);
            float swell = fbm(x / 160, y / 40, 906, 3);
            Colour c = mix(rgb(240, 208, 210), rgb(188, 196, 236), std::sqrt(t));
            c = mix(c, c * Colour{0.82f, 0.86f, 1}, smoothstep(0.5f, 0.7f, swell) * t);
            return Rgba{c, smoothstep(0, 0.02f, t)};
        },
        2);
    paint_road(canvas);
    Ridge field{300, 1, 100, 910};
    paint_sparkles(canvas, field, 911, 260, rgb(255, 240, 220));
    // Fence posts on both sides, with their long shadows across the snow.
    for (int i = 0; i < 14; ++i) {
        float t = 1 - std::pow(0.82f, static_cast<float>(i + 1)) * 1.05f;
        if (t < 0.02f) continue;
        for (float side : {-190.0f, 200.0f}) {
            Point foot = on_ground(side, t);
            float h = 40 * (1 - t);
            float w = std::max(1.0f, 6 * (1 - t));
            stroke(canvas, foot, {foot.x - h * 1.6f * (side < 0 ? 1 : 0.7f), foot.y + h * 0.15f}, w,
                   w * 0.6f, rgb(150, 150, 200), 0.5f);
            fill_rect(canvas, {foot.x - w / 2, foot.y - h, foot.x + w / 2, foot.y},
                      rgb(70, 50, 60));
            fill_rect(canvas,
                      {foot.x - w / 2 - 0.5f, foot.y - h - w * 0.5f, foot.x + w / 2 + 0.5f,
                       foot.y - h + w * 0.3f},
                      rgb(255, 236, 230));
        }
    }
    // Shadows point away from the low sun, toward the viewer.
    paint_tree_shadow(canvas, {110, 360}, {-70, 424}, 30, rgb(150, 150, 206), 0.55f);
    paint_tree_shadow(canvas, {560, 312}, {680, 344}, 18, rgb(160, 156, 206), 0.5f);
    paint_bare_tree(canvas, 110, 360, 200, rgb(60, 44, 60), rgb(255, 230, 220), 907);
    paint_bare_tree(canvas, 560, 312, 110, rgb(90, 66, 90), rgb(255, 220, 210), 908);
    paint_bare_tree(canvas, 16, 300, 70, rgb(110, 80, 104), rgb(255, 220, 210), 909);
}

}  // namespace corvala::picture_gen
