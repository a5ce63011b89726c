// Conifers are stacked tiers of branches, each tier judged by where a point
// falls in it, the upper tiers in front; bare trees are recursive strokes.
#include "trees.h"

#include "noise.h"
#include "rng.h"

namespace corvala::picture_gen {

namespace {

constexpr int max_tiers = 11;

// One tier of branches, in fractions of the tree's height, measured up from
// its foot: a lower edge that droops toward the tips and an upper surface
// that slopes from the tier's crown down to its tips, where the snow lies.
struct Tier {
    float bottom;        // the lower edge at the trunk
    float top;           // the crown, where the upper surface meets the trunk
    float half_width;    // out to the tips
    float shift = 0;     // of the tier's middle off the trunk, sideways
    float flatness = 1;  // 1 a straight sloping upper surface, above 1 a flat shelf
};

struct PineForm {
    Tier tiers[max_tiers];
    int tier_count;
    float droop;  // how far the tips hang below the lower edge
    float trunk;  // half the trunk's width
    float reach;  // widest half-width, for the painted box
};

PineForm pine_form(PineShape shape, Rng& rng) {
    PineForm form{};
    float width = 0;
    switch (shape) {
        case PineShape::Spruce:
            form = {{}, 7, 0.05f, 0.022f, 0};
            width = rng.range(0.22f, 0.27f);
            break;
        case PineShape::Fir:
            form = {{}, 11, 0.025f, 0.016f, 0};
            width = rng.range(0.13f, 0.16f);
            break;
        case PineShape::Layered:
            form = {{}, 6, 0.05f, 0.014f, 0};
            width = rng.range(0.27f, 0.32f);
            break;
    }
    for (int i = 0; i < form.tier_count; ++i) {
        float f = static_cast<float>(i) / form.tier_count;
        Tier& t = form.tiers[i];
        switch (shape) {
            case PineShape::Spruce:
                t.bottom = 0.08f + f * 0.8f + rng.range(-0.01f, 0.01f);
                t.top = t.bottom + 0.24f - 0.06f * f;
                t.half_width = width * (1 - f * 0.85f) * rng.range(0.9f, 1.1f);
                break;
            case PineShape::Fir:
                t.bottom = 0.06f + f * 0.84f;
                t.top = t.bottom + 0.14f;
                t.half_width = width * std::pow(1 - f, 0.75f) * rng.range(0.85f, 1.1f);
                break;
            case PineShape::Layered:
                // Wind-shaped shelves, each off the trunk a little.
                t.bottom = 0.16f + f * 0.74f + rng.range(-0.02f, 0.02f);
                t.top = t.bottom + rng.range(0.09f, 0.13f);
                t.half_width = width * (1 - f * 0.7f) * rng.range(0.7f, 1.1f);
                t.shift = t.half_width * rng.range(-0.3f, 0.3f);
                t.flatness = 2;
                break;
        }
        form.reach = std::max(form.reach, t.half_width + std::fabs(t.shift));
    }
    Tier& crown = form.tiers[form.tier_count - 1];
    crown.top = 1;
    crown.flatness = 1;
    crown.shift = 0;
    return form;
}

Rgba sample_pine(float u, float v, const PineForm& form, const PineLook& look, uint32_t seed) {
    for (int i = form.tier_count - 1; i >= 0; --i) {
        const Tier& t = form.tiers[i];
        float side = std::fabs(u - t.shift);
        // Branch tips stick out unevenly along the tier's edge.
        float tips = value_noise(v * 150 + i * 5, u * 6, seed + 9);
        float width = t.half_width * (0.88f + 0.24f * tips);
        float across = side / width;
        if (across > 1) continue;
        float jag = (value_noise(u * 90, v * 20 + i * 7, seed) - 0.5f) * 0.02f;
        float lower = t.bottom - form.droop * across * across + jag;
        float upper = t.top - (t.top - t.bottom) * std::pow(across, t.flatness);
        if (v < lower || v > upper) continue;
        float clump = value_noise(u * 60, v * 40 + i * 3, seed + 5);
        float depth = (t.top - t.bottom) * look.snow_amount * (0.3f + 0.35f * clump);
        if (v > upper - depth) {
            // The light comes from the left; the snow's lower rim is in shade.
            float lit = smoothstep(0.35f, -0.45f, (u - t.shift) / width);
            float rim = smoothstep(upper - depth, upper - depth * 0.5f, v);
            return {mix(look.snow_shade, look.snow, lit * (0.55f + 0.45f * rim)), 1};
        }
        // Needles darken toward the tier's underside and the trunk.
        float under = smoothstep(lower, upper, v);
        Colour body = look.needles * ((0.7f + 0.3f * under) * (0.85f + 0.3f * clump));
        return {body, 1};
    }
    if (std::fabs(u) < form.trunk && v < form.tiers[form.tier_count - 1].bottom)
        return {look.needles * 0.6f, 1};
    return {{}, 0};
}

}  // namespace

void paint_pine(Canvas& canvas, float x, float base_y, float height, const PineLook& look,
                uint32_t seed) {
    Rng rng(seed);
    PineForm form = pine_form(look.shape, rng);
    float reach = height * form.reach * 1.15f;
    Box box{x - reach, base_y - height, x + reach, base_y};
    paint(canvas, box, [&](float px, float py) {
        return sample_pine((px - x) / height, (base_y - py) / height, form, look, seed);
    });
}

void paint_pine_row(Canvas& canvas, float y, float min_height, float max_height, float spacing,
                    const PineLook& look, uint32_t seed, float x_from, float x_to) {
    Rng rng(seed);
    for (float x = x_from; x < x_to; x += spacing * rng.range(0.5f, 1.5f)) {
        float h = rng.range(min_height, max_height);
        // A row may start left of the picture: the seed wraps as unsigned
        // arithmetic does, whatever the compiler.
        const auto shift = static_cast<uint32_t>(static_cast<int32_t>(x * 7));
        paint_pine(canvas, x, y + rng.range(-2, 3), h, look, seed + shift);
    }
}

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
