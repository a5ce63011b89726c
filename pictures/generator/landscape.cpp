// Backdrop painters. The ridges are fractal noise; the mountains take their
// light from the slope of the ridge they stand under.
#include "landscape.h"

#include "noise.h"
#include "rng.h"

namespace corvala::picture_gen {

// fbm1 returns noise in [0, 1] and n * 2 - 1 recentres it to [-1, 1], so the edge stays within
// base ± amplitude. y grows downward, so a high n lifts the edge: with base 200 and amplitude 30,
// n = 1 gives 170 and n = 0 gives 230.
float Ridge::top(float x) const {
    float n = fbm1(x / scale, seed, octaves);
    if (peaked) {
        // Folding the noise about 0.5 turns that value into a sharp crest, and squaring sharpens
        // the crests further. Noise 0.5 gives ridged 1 and n 1, the highest point; noise 0.25
        // gives ridged 0.5 and n 0.25.
        float ridged = 1 - std::fabs(fbm1(x / scale, seed, octaves) * 2 - 1);
        n = ridged * ridged;
    }
    return base - amplitude * (n * 2 - 1);
}

void paint_hills(Canvas& canvas, const Ridge& ridge, Colour edge, Colour base, float depth,
                 float grain) {
    // The box starts two pixels above the highest point the ridge can reach (base - amplitude) and
    // runs to the canvas bottom; paint clips it to the canvas.
    Box box{0, ridge.base - ridge.amplitude - 2, static_cast<float>(canvas.width()),
            static_cast<float>(canvas.height())};
    // The last argument gives a 2×2 sample grid per pixel instead of paint's default 4×4.
    paint(
        canvas, box,
        [&](float x, float y) {
            float top = ridge.top(x);
            // Samples above the skyline have zero alpha, so paint's coverage average anti-aliases
            // the edge.
            if (y < top) return Rgba{{}, 0};
            // t is 0 at the skyline and 1 at depth pixels below it: with depth 40, a point 10 px
            // down is a quarter of the way from edge to base.
            float t = std::clamp((y - top) / depth, 0.0f, 1.0f);
            // The grain is centred noise added equally to the three channels, so it shifts
            // brightness only; the default grain of 0.02 gives at most ±0.01.
            float n = (fbm(x / 40, y / 12, ridge.seed + 7, 3) - 0.5f) * grain;
            return Rgba{mix(edge, base, t) + Colour{n, n, n}, 1};
        },
        2);
}

void paint_mountains(Canvas& canvas, const Ridge& ridge, Colour lit, Colour shade, Colour rock,
                     float bottom_y) {
    // Unlike the hills, the box stops at bottom_y, so nothing is painted below it. The 3×3 grid
    // set further down samples each pixel nine times.
    Box box{0, ridge.base - ridge.amplitude - 2, static_cast<float>(canvas.width()), bottom_y};
    paint(
        canvas, box,
        [&](float x, float y) {
            float top = ridge.top(x);
            if (y < top) return Rgba{{}, 0};
            float depth = y - top;
            // The face a point lies on follows the slope of the skyline above a
            // point shifted by noise, which draws gullies running down the face.
            float wander = (fbm(x / 30, y / 60, ridge.seed + 3, 3) - 0.5f) * depth * 0.9f;
            // The wander is zero at the skyline and grows with depth, so gullies widen down the
            // face. This is a central difference over 4 px: a skyline falling to the right gives a
            // positive slope and more light. For example, slope 0.25 gives light 0.8 and a fully
            // lit face, and slope 0 gives 0.5, halfway between shade and lit.
            float slope = (ridge.top(x + wander + 2) - ridge.top(x + wander - 2)) / 4;
            float light = std::clamp(0.5f + slope * 1.2f, 0.0f, 1.0f);
            Colour c = mix(shade, lit, smoothstep(0.35f, 0.65f, light));
            // Rock shows in streaks running down the shaded, steeper faces.
            float rocky = fbm(x / 6, y / 24 + x / 40, ridge.seed + 11, 4);
            float steep = std::fabs(slope);
            // Steepness raises the score and light lowers it, so shaded steep faces cross 0.66
            // first. The narrow 0.66–0.72 band gives crisp streaks, and the 0.7 factor keeps some
            // snow colour in them.
            float bare = rocky + steep * 0.3f - light * 0.12f;
            c = mix(c, rock, smoothstep(0.66f, 0.72f, bare) * 0.7f);
            // fade reaches 1 at the depth where a skyline at its mean height meets bottom_y,
            // darkening the lower face toward shade by up to 35%.
            float fade = smoothstep(0, bottom_y - ridge.base, depth);
            return Rgba{mix(c, shade, fade * 0.35f), 1};
        },
        3);
}

void paint_stars(Canvas& canvas, uint32_t seed, int count, float max_y, float brightness) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        float x = rng.range(0, canvas.width());
        float y = rng.range(0, max_y);
        // fade is 1 in the upper half of the band and falls to 0 at max_y.
        float fade = 1 - smoothstep(max_y * 0.5f, max_y, y);
        float b = rng.uniform();
        // The fourth power makes most stars dim: a uniform draw of 0.5 keeps only 0.0625 of
        // brightness.
        b = b * b * b * b * brightness * fade;
        Colour tint = mix(Colour{0.8f, 0.85f, 1.0f}, Colour{1.0f, 0.95f, 0.85f}, rng.uniform());
        // With brightness 1 and full fade, only draws above about 0.77 pass 0.35 and get a glow
        // whose radius grows with b. The rest become a single pixel with a floor of 0.08 × fade,
        // so even the dimmest draws show.
        if (b > 0.35f) {
            add_glow(canvas, {x, y}, 0.9f + b, tint * (b * 0.8f));
        } else {
            canvas.add(static_cast<int>(x), static_cast<int>(y), tint * (b + 0.08f * fade));
        }
    }
}

void paint_moon(Canvas& canvas, Point centre, float radius, Colour colour, float halo) {
    // The halo goes first, then the disc blends over it, then the glow is added on top, so the
    // bright core sits over the finished disc.
    add_halo(canvas, centre, radius * 1.6f, radius * 14, colour * (halo * 0.35f));
    Box box{centre.x - radius - 1, centre.y - radius - 1, centre.x + radius + 1,
            centre.y + radius + 1};
    paint(canvas, box, [&](float x, float y) {
        float dx = (x - centre.x) / radius;
        float dy = (y - centre.y) / radius;
        float d2 = dx * dx + dy * dy;
        // Points outside the unit disc are transparent; paint's supersampling smooths the rim.
        if (d2 > 1) return Rgba{{}, 0};
        // The seed is fixed and the coordinates are relative to the disc, so every moon carries
        // the same markings whatever its size or place.
        float maria = fbm(dx * 2.2f + 3, dy * 2.2f + 1, 991, 4);
        float dark = smoothstep(0.45f, 0.7f, maria) * 0.12f;
        // Limb darkening: 1 at the centre, 0.88 at the rim.
        float limb = 1 - 0.12f * d2;
        return Rgba{colour * (limb * (1 - dark)), 1};
    });
    add_glow(canvas, centre, radius * 1.25f, colour * 0.25f);
}

void paint_clouds(Canvas& canvas, uint32_t seed, float top_y, float bottom_y, Colour colour,
                  float density, float opacity) {
    Box box{0, top_y, static_cast<float>(canvas.width()), bottom_y};
    float mid = (top_y + bottom_y) / 2;
    float half = (bottom_y - top_y) / 2;
    // The grid of 1 gives a single sample per pixel.
    paint(
        canvas, box,
        [&](float x, float y) {
            // band is 1 on the middle line and 0 at top_y and bottom_y. Scaling the noise by 0.4 +
            // 0.6 × band thins the clouds toward both edges.
            float band = 1 - std::fabs(y - mid) / half;
            float n = fbm(x / 140, y / 30, seed, 5);
            // density moves the threshold: at 0.4, cloud starts where the scaled noise passes 0.6
            // and is solid by 0.85.
            float a = smoothstep(1 - density, 1 - density + 0.25f, n * (0.4f + 0.6f * band));
            return Rgba{colour, a * opacity};
        },
        1);
}

void paint_sparkles(Canvas& canvas, const Ridge& ridge, uint32_t seed, int count, Colour colour) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        float x = rng.range(0, canvas.width());
        float y = rng.range(ridge.base, canvas.height());
        // Draws above the skyline or within 3 px below it are skipped rather than redrawn, so
        // fewer than count glints may appear.
        if (y < ridge.top(x) + 3) continue;
        float b = rng.uniform();
        // Brightness runs from 0.3 to 1 of colour; squaring the draw keeps most glints near the
        // low end.
        canvas.add(static_cast<int>(x), static_cast<int>(y), colour * (0.3f + 0.7f * b * b));
    }
}

}  // namespace corvala::picture_gen
