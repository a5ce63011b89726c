// Each row of the reflection is shifted sideways as a whole by a ripple that
// grows with depth, and rows of calm and broken water alternate, so a
// reflection reads as wet rather than as a blurred copy.
#include "reflections.h"

#include <algorithm>
#include <cmath>

#include "noise.h"
#include "paint.h"

namespace corvala::picture_gen {

namespace {

bool differs(Colour a, Colour b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 0.01f;
}

}  // namespace

void reflect_painted(Canvas& canvas, const Canvas& before, float surface_y, float left, float right,
                     float reach, uint32_t seed) {
    const Canvas painted = canvas;
    int top = static_cast<int>(std::ceil(surface_y));
    int bottom = std::min(canvas.height(), static_cast<int>(surface_y + reach));
    int x0 = std::max(0, static_cast<int>(left));
    int x1 = std::min(canvas.width() - 1, static_cast<int>(right));
    for (int y = top; y < bottom; ++y) {
        float depth = (y - surface_y) / reach;
        float shift = (value_noise(y / 1.6f, 0.5f, seed) - 0.5f) * (2 + 8 * depth);
        int sy = static_cast<int>(2 * surface_y - y - 1);
        if (sy < 0) continue;
        for (int x = x0; x <= x1; ++x) {
            int sx = std::clamp(static_cast<int>(std::lround(x + shift)), 0, canvas.width() - 1);
            if (!differs(painted.at(sx, sy), before.at(sx, sy))) continue;
            float calm = smoothstep(0.3f, 0.65f, fbm(x / 30.0f, y / 1.3f, seed + 1, 3));
            float strength = (0.85f - 0.6f * depth) * (0.5f + 0.5f * calm);
            canvas.at(x, y) = mix(canvas.at(x, y), painted.at(sx, sy) * 0.7f, strength);
        }
    }
}

void paint_light_streak(Canvas& canvas, float x, float surface_y, float length, Colour colour,
                        uint32_t seed) {
    int top = static_cast<int>(surface_y);
    int bottom = std::min(canvas.height(), static_cast<int>(surface_y + length));
    for (int y = top; y < bottom; ++y) {
        float depth = (y - surface_y) / length;
        float sway = (value_noise(y / 2.0f, 0.5f, seed) - 0.5f) * (2 + 6 * depth);
        float half = 1.5f + 5 * depth;
        // Glints on the crests: some rows light up, the troughs between stay dark.
        float glint = smoothstep(0.45f, 0.75f, value_noise(y / 1.2f, 3.5f, seed + 1));
        float strength = glint * (1 - depth) * (1 - depth);
        for (int px = static_cast<int>(x + sway - half); px <= static_cast<int>(x + sway + half);
             ++px) {
            float across = std::fabs(px + 0.5f - (x + sway)) / half;
            canvas.add(px, y, colour * (strength * (1 - across * across)));
        }
    }
}

}  // namespace corvala::picture_gen
