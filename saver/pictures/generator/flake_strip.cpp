// Each flake is painted clipped to its own rectangle: the small ones are soft
// dots, the larger ones six-armed crystals with side branches, so falling
// snow mixes near blurred flakes with crisp ones.
#include "flake_strip.h"

#include <cmath>

#include "paint.h"
#include "quantise.h"
#include "saver/pictures/flake_frames.h"

namespace corvala::picture_gen {

namespace {

using corvala::pictures::FlakeFrame;
using corvala::pictures::frame_table;

// soft is a blurred dot. crystal has arms with side branches. plate has bare arms around a wide
// hub.
enum class FlakeStyle { soft, crystal, plate };

struct FlakeDesign {
    FlakeStyle style;
    float brightness;
    float turn;  // rotation of the arms, radians
};

// One design per strip frame, frame 1 first.
constexpr FlakeDesign designs[19] = {
    {FlakeStyle::soft, 1.0f, 0},       {FlakeStyle::soft, 0.95f, 0},
    {FlakeStyle::soft, 0.9f, 0},       {FlakeStyle::crystal, 0.85f, 0.2f},
    {FlakeStyle::crystal, 0.95f, 0},   {FlakeStyle::soft, 0.85f, 0},
    {FlakeStyle::crystal, 1.0f, 0.3f}, {FlakeStyle::crystal, 0.95f, 0},
    {FlakeStyle::crystal, 1.0f, 0.5f}, {FlakeStyle::plate, 0.9f, 0},
    {FlakeStyle::crystal, 0.9f, 0.4f}, {FlakeStyle::soft, 0.8f, 0},
    {FlakeStyle::soft, 0.95f, 0},      {FlakeStyle::plate, 0.85f, 0.5f},
    {FlakeStyle::soft, 0.9f, 0},       {FlakeStyle::crystal, 0.85f, 0.1f},
    {FlakeStyle::plate, 0.95f, 0.26f}, {FlakeStyle::crystal, 0.9f, 0.15f},
    {FlakeStyle::soft, 0.9f, 0},
};

// Every pixel of the frame is written, so the frame's earlier content is replaced. Brightness
// follows a Gaussian of the normalised radius, cut off between 0.8 and 1. In a 5-wide frame the
// centre pixel gets the full brightness, while the edge pixel (d = 0.8) gets about 0.245 of it.
void paint_soft(Canvas& canvas, const FlakeFrame& f, float brightness) {
    Point c{f.left + f.width / 2.0f, f.top + f.height / 2.0f};
    float rx = f.width / 2.0f;
    float ry = f.height / 2.0f;
    for (int y = f.top; y < f.top + f.height; ++y) {
        for (int x = f.left; x < f.left + f.width; ++x) {
            float dx = (x + 0.5f - c.x) / rx;
            float dy = (y + 0.5f - c.y) / ry;
            float d = std::sqrt(dx * dx + dy * dy);
            float v = brightness * std::exp(-d * d * 2.2f) * (1 - smoothstep(0.8f, 1.0f, d));
            canvas.at(x, y) = Colour{v, v, v};
        }
    }
    // The two smallest flakes are too small for a falloff to leave them bright.
    if (f.width * f.height == 1 || f.width == 3) {
        canvas.at(f.left + f.width / 2, f.top + f.height / 2) = Colour{1, 1, 1};
    }
}

void paint_crystal(Canvas& canvas, const FlakeFrame& f, const FlakeDesign& d) {
    Point c{f.left + f.width / 2.0f, f.top + f.height / 2.0f};
    // The radius sits just under half the smaller side. stretch scales x offsets so that arms in a
    // wider frame reach its sides, turning the flake into an ellipse.
    float r = std::min(f.width, f.height) / 2.0f - 0.3f;
    float stretch = static_cast<float>(f.width) / f.height;
    Colour white{d.brightness, d.brightness, d.brightness};
    // Flakes with a radius above 6 get thicker arms.
    float arm = r > 6 ? 1.1f : 0.9f;
    for (int k = 0; k < 6; ++k) {
        float a = d.turn + k * 3.14159265f / 3;
        auto at = [&](float len, float angle) {
            return Point{c.x + std::cos(angle) * len * stretch, c.y + std::sin(angle) * len};
        };
        stroke(canvas, c, at(r, a), arm, arm * 0.8f, white);
        // Side branches appear only on crystals with a radius above 4. Each arm gets one pair at
        // 45% of its length and one at 72%, angled one radian either way and shorter further out.
        // At r = 8 they are 3.34 and 2.37 long.
        if (d.style == FlakeStyle::crystal && r > 4) {
            for (float along : {0.45f, 0.72f}) {
                Point base = at(r * along, a);
                float side = r * (0.62f - along * 0.45f);
                for (float turn : {-1.0f, 1.0f}) {
                    Point tip{base.x + std::cos(a + turn * 1.0f) * side * stretch,
                              base.y + std::sin(a + turn * 1.0f) * side};
                    stroke(canvas, base, tip, 0.8f, 0.7f, white * 0.85f);
                }
            }
        }
    }
    // A plate gets a hub of 0.45 r. Other styles get a small hub of at least 0.9.
    float hub = d.style == FlakeStyle::plate ? r * 0.45f : std::max(0.9f, r * 0.18f);
    fill_circle(canvas, c, hub, white);
}

}  // namespace

// frame_table is read from index 1, matching the designs' order. Each flake is painted at the
// origin of its own cell, so the painters need no offsets. Frames under 7 pixels wide are painted
// soft whatever their design says.
IndexedImage make_flake_strip() {
    Canvas strip(corvala::pictures::flake_strip_width, corvala::pictures::flake_strip_height);
    for (int i = 1; i <= corvala::pictures::flake_frame_count; ++i) {
        const FlakeFrame& f = frame_table[i];
        Canvas cell(f.width, f.height);
        FlakeFrame local{0, 0, f.width, f.height};
        const FlakeDesign& d = designs[i - 1];
        if (d.style == FlakeStyle::soft || f.width < 7) {
            paint_soft(cell, local, d.brightness);
        } else {
            paint_crystal(cell, local, d);
        }
        // Copying the cell clips the flake to its rectangle.
        for (int y = 0; y < f.height; ++y) {
            for (int x = 0; x < f.width; ++x) strip.at(f.left + x, f.top + y) = cell.at(x, y);
        }
    }
    // In this palette each index equals its grey level, so mapping keeps each pixel's brightness
    // as its index.
    std::vector<PaletteEntry> greys;
    for (int i = 0; i < 256; ++i) {
        uint8_t v = static_cast<uint8_t>(i);
        greys.push_back({v, v, v});
    }
    return map_to_palette(strip, greys);
}

}  // namespace corvala::picture_gen
