// The scene ORs the strip onto the picture, so a grey pixel would mix its bits
// with the sky's and tint the flake. Every flake pixel is therefore either
// black, which OR leaves transparent, or near-white, whose high bits OR keeps
// near-white on any background. Softness comes from shape alone: a soft ball
// is a disk whose rim keeps only every other pixel.
#include "flake_strip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "paint.h"
#include "pictures/flake_frames.h"

namespace corvala::picture_gen {

namespace {

using corvala::pictures::FlakeFrame;
using corvala::pictures::frame_table;

enum class FlakeStyle { Dot, Soft, Crystal, Star };

struct FlakeDesign {
    FlakeStyle style;
    float turn;  // rotation of the arms or points, radians
};

constexpr float pi = 3.14159265f;
// Arms at these two turns fall on clean pixel lines: one lies level, or one
// stands upright.
constexpr float level = 0;
constexpr float upright = pi / 6;

// One design per strip frame, frame 1 first.
constexpr FlakeDesign designs[19] = {
    {FlakeStyle::Dot, 0},           {FlakeStyle::Dot, 0},           {FlakeStyle::Soft, 0},
    {FlakeStyle::Crystal, level},   {FlakeStyle::Crystal, upright}, {FlakeStyle::Soft, 0},
    {FlakeStyle::Crystal, upright}, {FlakeStyle::Crystal, level},   {FlakeStyle::Crystal, upright},
    {FlakeStyle::Star, 0},          {FlakeStyle::Crystal, level},   {FlakeStyle::Soft, 0},
    {FlakeStyle::Soft, 0},          {FlakeStyle::Star, upright},    {FlakeStyle::Soft, 0},
    {FlakeStyle::Crystal, upright}, {FlakeStyle::Star, upright},    {FlakeStyle::Crystal, level},
    {FlakeStyle::Soft, 0},
};

constexpr int lowest_lit = 224;
const Colour full{1, 1, 1};

Point centre_of(const Canvas& cell) { return {cell.width() / 2.0f, cell.height() / 2.0f}; }

// A dot: the one-pixel flake, or a small plus that reads as round, its arms
// a little dimmer than its heart but still well within the lit levels.
void paint_dot(Canvas& cell) {
    int cx = cell.width() / 2;
    int cy = cell.height() / 2;
    cell.at(cx, cy) = full;
    if (cell.width() < 3 || cell.height() < 3) return;
    for (auto [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
        cell.at(cx + dx, cy + dy) = full * 0.8f;
}

// Coverage that is full in the middle and fades toward the rim; turned into
// pixels it becomes a solid core with a thinned edge.
void paint_soft(Canvas& cell) {
    Point c = centre_of(cell);
    float rx = cell.width() / 2.0f;
    float ry = cell.height() / 2.0f;
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            float dx = (x + 0.5f - c.x) / rx;
            float dy = (y + 0.5f - c.y) / ry;
            float d = std::sqrt(dx * dx + dy * dy);
            cell.at(x, y) = full * (1 - smoothstep(0.3f, 1.0f, d));
        }
    }
}

// Six arms one pixel wide, with side branches on the larger crystals, drawn
// without anti-aliasing: at this size a partly covered pixel could only
// become a blot. The arms are brightest at the hub.
void paint_crystal(Canvas& cell, float turn) {
    Point c = centre_of(cell);
    float r = std::min(cell.width(), cell.height()) / 2.0f - 0.5f;
    float stretch = static_cast<float>(cell.width()) / cell.height();
    auto at = [&](Point from, float len, float angle) {
        return Point{from.x + std::cos(angle) * len * stretch, from.y + std::sin(angle) * len};
    };
    std::vector<std::pair<Point, Point>> arms;
    for (int k = 0; k < 6; ++k) {
        float a = turn + k * pi / 3;
        arms.push_back({c, at(c, r, a)});
        // Side branches that shorten toward the tip, as on a dendrite; a
        // middle-sized crystal has room for one pair only.
        std::vector<float> branches;
        if (r >= 8) branches = {0.45f, 0.72f};
        if (r >= 6 && r < 8) branches = {0.6f};
        for (float along : branches) {
            Point base = at(c, r * along, a);
            float side = r * (0.55f - along * 0.4f);
            for (float sign : {-1.0f, 1.0f})
                arms.push_back({base, at(base, side, a + sign * pi / 3)});
        }
    }
    float hub = r >= 7 ? 1.6f : 0.9f;
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            Point p{x + 0.5f, y + 0.5f};
            float nearest = std::hypot(p.x - c.x, p.y - c.y) - hub;
            for (const auto& [a, b] : arms) nearest = std::min(nearest, segment_distance(p, a, b));
            if (nearest > 0.5f) continue;
            float out = std::hypot(p.x - c.x, p.y - c.y) / r;
            cell.at(x, y) = full * (1 - 0.45f * std::clamp(out, 0.0f, 1.0f));
        }
    }
}

// A six-pointed star plate with a dark eye, so even the small ones show as
// stars rather than blobs.
void paint_star(Canvas& cell, float turn) {
    Point c = centre_of(cell);
    float r = std::min(cell.width(), cell.height()) / 2.0f;
    std::vector<Point> outline;
    for (int k = 0; k < 12; ++k) {
        float a = turn + k * pi / 6;
        float len = k % 2 == 0 ? r : r * 0.5f;
        outline.push_back({c.x + std::cos(a) * len, c.y + std::sin(a) * len});
    }
    fill_polygon(cell, outline, full);
    if (r >= 5) fill_circle(cell, c, r * 0.16f, Colour{}, 1);
}

void paint_flake(Canvas& cell, const FlakeDesign& design) {
    switch (design.style) {
        case FlakeStyle::Dot:
            paint_dot(cell);
            break;
        case FlakeStyle::Soft:
            paint_soft(cell);
            break;
        case FlakeStyle::Crystal:
            paint_crystal(cell, design.turn);
            break;
        case FlakeStyle::Star:
            paint_star(cell, design.turn);
            break;
    }
}

// The strip's grey level for a pixel of painted coverage: black, or from
// `lowest_lit` to white. A soft flake's rim, where coverage thins out, keeps
// every other pixel, which at real size reads as a blurred edge.
uint8_t strip_level(float coverage, bool soft, int x, int y) {
    bool rim = soft && coverage >= 0.2f && coverage < 0.6f;
    if (rim ? (x + y) % 2 != 0 : coverage < 0.45f) return 0;
    float shade = std::clamp((coverage - 0.45f) / 0.55f, 0.0f, 1.0f);
    return static_cast<uint8_t>(lowest_lit + std::lround(shade * (255 - lowest_lit)));
}

}  // namespace

IndexedImage make_flake_strip() {
    IndexedImage strip{
        corvala::pictures::flake_strip_width, corvala::pictures::flake_strip_height, {}, {}};
    for (int i = 0; i < 256; ++i) {
        uint8_t v = static_cast<uint8_t>(i);
        strip.palette.push_back({v, v, v});
    }
    strip.pixels.assign(static_cast<size_t>(strip.width) * strip.height, 0);
    for (int i = 1; i <= corvala::pictures::flake_frame_count; ++i) {
        const FlakeFrame& f = frame_table[i];
        const FlakeDesign& design = designs[i - 1];
        // Painting into a cell of the frame's size clips the flake to it.
        Canvas cell(f.width, f.height);
        paint_flake(cell, design);
        for (int y = 0; y < f.height; ++y) {
            for (int x = 0; x < f.width; ++x) {
                int sx = f.left + x;
                int sy = f.top + y;
                strip.pixels[static_cast<size_t>(sy) * strip.width + sx] =
                    strip_level(cell.at(x, y).r, design.style == FlakeStyle::Soft, x, y);
            }
        }
    }
    return strip;
}

}  // namespace corvala::picture_gen
