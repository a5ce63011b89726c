// Pines are stacked tiers of drooping branches, each tier judged by where a
// point falls in it; bare trees are recursive strokes.
#include "trees.h"

#include "noise.h"
#include "rng.h"

namespace corvala::picture_gen {

namespace {

// The number of tiers per pine; tiers holds one entry per tier.
constexpr int tier_count = 7;

struct Tier {
    float bottom;  // height of the tier's lower edge, as a fraction of the tree
    float top;
    float half_width;  // at its lower edge, as a fraction of the tree's height
};

// u is the horizontal offset from the trunk and v the height above the foot, both in tree heights.
// Tiers are tested from the top down, so a higher tier covers the one below it. The lower edge
// droops by 0.05·across² towards the tips, and the width shrinks to nothing at the tier's top,
// giving each tier a triangle shape.
Rgba sample_pine(float u, float v, const Tier* tiers, const PineLook& look, uint32_t seed) {
    // The trunk shows only below a tenth of the height and within 0.022 of the centre.
    if (v < 0.1f && std::fabs(u) < 0.022f) return {look.needles * 0.7f, 1};
    for (int i = tier_count - 1; i >= 0; --i) {
        const Tier& t = tiers[i];
        float across = std::fabs(u) / t.half_width;
        if (across > 1.15f) continue;
        float jag = (value_noise(u * 90, v * 20 + i * 7, seed) - 0.5f) * 0.03f;
        float droop = t.bottom - 0.05f * across * across + jag;
        if (v < droop || v > t.top) continue;
        float along = (v - droop) / (t.top - droop);
        float fingers = value_noise(v * 160 + i * 5, u * 8, seed + 9);
        float width = t.half_width * (1 - along) * (0.82f + 0.3f * fingers);
        if (std::fabs(u) > width) continue;
        float clump = value_noise(u * 60, v * 40 + i * 3, seed + 5);
        Colour body = look.needles * (0.8f + 0.25f * clump);
        // More snow_amount lowers the threshold: a value of 1 puts snow above 0.16 ± 0.15 of the
        // way up each tier, and clump noise makes the line ragged.
        float snow_from = 0.16f + (1 - look.snow_amount) * 0.4f + (clump - 0.5f) * 0.3f;
        if (along > snow_from) {
            float lit = smoothstep(0.2f, -0.3f, u / std::max(width, 1e-3f));
            return {mix(look.snow_shade, look.snow, lit), 1};
        }
        return {body, 1};
    }
    return {{}, 0};
}

}  // namespace

// All tier values come from rng seeded with seed, and the noise uses the same seed, so one seed
// always gives the same tree. Tier i starts at about 0.08 + 0.8·i/7 of the height and overlaps the
// next. The top of the last tier is forced to 1 so the tip reaches the full height.
void paint_pine(Canvas& canvas, float x, float base_y, float height, const PineLook& look,
                uint32_t seed) {
    Rng rng(seed);
    Tier tiers[tier_count];
    float slenderness = rng.range(0.20f, 0.27f);
    for (int i = 0; i < tier_count; ++i) {
        float f = static_cast<float>(i) / tier_count;
        tiers[i].bottom = 0.08f + f * 0.8f + rng.range(-0.01f, 0.01f);
        tiers[i].top = std::min(1.0f, tiers[i].bottom + 0.25f + 0.06f * f);
        tiers[i].half_width = slenderness * (1 - f * 0.8f) * rng.range(0.9f, 1.1f);
    }
    tiers[tier_count - 1].top = 1;
    float reach = height * slenderness * 1.2f;
    Box box{x - reach, base_y - height, x + reach, base_y};
    paint(canvas, box, [&](float px, float py) {
        return sample_pine((px - x) / height, (base_y - py) / height, tiers, look, seed);
    });
}

// Gaps are spacing times 0.5 to 1.5, and each foot moves between -2 and 3. Each tree's seed adds
// x·7, so neighbours differ while the row stays repeatable.
void paint_pine_row(Canvas& canvas, float y, float min_height, float max_height, float spacing,
                    const PineLook& look, uint32_t seed, float x_from, float x_to) {
    Rng rng(seed);
    for (float x = x_from; x < x_to; x += spacing * rng.range(0.5f, 1.5f)) {
        float h = rng.range(min_height, max_height);
        paint_pine(canvas, x, y + rng.range(-2, 3), h, look, seed + static_cast<uint32_t>(x * 7));
    }
}

// t is the projection of a point onto the foot-to-tip line, from 0 to 1, and across is its
// distance from that line. The half-width starts at 0.25·width and peaks near t = 0.625 at
// 0.875·width. It then narrows, and the shadow fades out over the last 30%.
void paint_tree_shadow(Canvas& canvas, Point foot, Point tip, float width, Colour colour,
                       float opacity) {
    float reach = width + 2;
    Box box{std::min(foot.x, tip.x) - reach, std::min(foot.y, tip.y) - reach,
            std::max(foot.x, tip.x) + reach, std::max(foot.y, tip.y) + reach};
    float dx = tip.x - foot.x;
    float dy = tip.y - foot.y;
    float length2 = dx * dx + dy * dy;
    paint(
        canvas, box,
        [&](float x, float y) {
            float t = ((x - foot.x) * dx + (y - foot.y) * dy) / length2;
            if (t < 0 || t > 1) return Rgba{{}, 0};
            float across = std::fabs((x - foot.x) * dy - (y - foot.y) * dx) / std::sqrt(length2);
            // Widest a third of the way out, like the crown of the tree.
            float half =
                width * (0.25f + std::sin(std::min(t * 1.6f, 1.0f) * 1.5708f) * (1 - t * 0.6f));
            float edge = 1 - smoothstep(half * 0.6f, half, across);
            return Rgba{colour, edge * opacity * (1 - smoothstep(0.7f, 1.0f, t))};
        },
        2);
}

namespace {

void branch(Canvas& canvas, Point from, float angle, float length, float width, int depth,
            Colour bark, Colour snow, Rng& rng) {
    Point to{from.x + std::sin(angle) * length, from.y - std::cos(angle) * length};
    stroke(canvas, from, to, width, width * 0.7f, bark);
    if (std::fabs(angle) > 0.5f && width > 1.5f) {
        float lift = width * 0.35f;
        stroke(canvas, {from.x, from.y - lift}, {to.x, to.y - lift}, width * 0.35f, width * 0.2f,
               snow, 0.8f);
    }
    if (depth == 0) return;
    int forks = 2 + (rng.uniform() < 0.4f ? 1 : 0);
    for (int i = 0; i < forks; ++i) {
        float spread = rng.range(0.25f, 0.55f) * (i % 2 == 0 ? 1 : -1) - angle * 0.15f;
        branch(canvas, to, angle + spread, length * rng.range(0.6f, 0.8f), width * 0.68f, depth - 1,
               bark, snow, rng);
    }
}

}  // namespace

// The three limbs share one rng, so the draws follow drawing order. A given seed therefore always
// gives the same tree. Depth 5 gives each limb six levels of strokes.
void paint_bare_tree(Canvas& canvas, float x, float base_y, float height, Colour bark, Colour snow,
                     uint32_t seed) {
    Rng rng(seed);
    float trunk = height * 0.35f;
    stroke(canvas, {x, base_y}, {x, base_y - trunk}, height * 0.06f, height * 0.045f, bark);
    // Three limbs fanned evenly, so the crown stays balanced over the trunk.
    for (int i = -1; i <= 1; ++i) {
        branch(canvas, {x, base_y - trunk}, i * 0.5f + rng.range(-0.15f, 0.15f),
               height * (i == 0 ? 0.32f : 0.27f), height * 0.04f, 5, bark, snow, rng);
    }
}

}  // namespace corvala::picture_gen
