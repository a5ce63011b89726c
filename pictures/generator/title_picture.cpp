// The title is a frosty fill over a soft dark shadow and a pale glow, so it
// reads on both the sky and the snow. The buttons lie in bands 16 to 36 and
// 308 to 328 pixels from the top; the text stays between them.
#include "title_picture.h"

#include "landscape.h"
#include "quantise.h"
#include "rng.h"
#include "scenes.h"
#include "text_mask.h"
#include "trees.h"

namespace corvala::picture_gen {

namespace {

constexpr int title_width = 500;
constexpr int title_height = 375;

// A separable box blur: each pass averages 2 * radius + 1 pixels across, then the same number
// down, clamping at the edges. Radius 3 averages 7; repeated passes soften toward a bell shape.
std::vector<float> blurred(const std::vector<float>& mask, int w, int h, int radius, int passes) {
    std::vector<float> a = mask;
    std::vector<float> b(a.size());
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float sum = 0;
                for (int k = -radius; k <= radius; ++k)
                    sum += a[y * w + std::clamp(x + k, 0, w - 1)];
                b[y * w + x] = sum / (2 * radius + 1);
            }
        }
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float sum = 0;
                for (int k = -radius; k <= radius; ++k)
                    sum += b[std::clamp(y + k, 0, h - 1) * w + x];
                a[y * w + x] = sum / (2 * radius + 1);
            }
        }
    }
    return a;
}

void paint_backdrop(Canvas& canvas) {
    fill_vertical_gradient(canvas,
                           {{0, rgb(6, 10, 32)}, {150, rgb(22, 36, 84)}, {270, rgb(64, 82, 138)}});
    paint_stars(canvas, 1101, 420, 260, 1.0f);
    paint_moon(canvas, {412, 74}, 22, rgb(255, 250, 232), 0.9f);
    Ridge far{268, 14, 130, 1102};
    paint_hills(canvas, far, rgb(100, 116, 166), rgb(84, 100, 154), 40);
    // The row runs from -10 to 510 to span the 500-pixel width.
    paint_pine_row(canvas, 276, 12, 30, 9,
                   {rgb(44, 58, 100), rgb(120, 134, 180), rgb(86, 100, 150), 0.5f}, 1103, -10, 510);
    add_mist(canvas, 250, 284, 310, rgb(90, 106, 158), 0.4f);
    Ridge near{300, 8, 200, 1104};
    paint_hills(canvas, near, rgb(182, 194, 234), rgb(138, 152, 204), 75, 0.05f);
    paint_sparkles(canvas, near, 1105, 120, rgb(255, 255, 255));
    PineLook dark{rgb(10, 22, 30), rgb(226, 234, 252), rgb(128, 144, 196), 0.55f};
    paint_pine(canvas, 26, 375, 250, dark, 1106);
    paint_pine(canvas, 84, 350, 150, dark, 1107);
    paint_pine(canvas, 478, 375, 240, dark, 1108);
}

// Over each pixel it adds a blue glow, darkens it with a shadow, then lays the frosty fill on top,
// in that order, so the fill stays sharp over both.
void paint_title(Canvas& canvas) {
    int w = canvas.width();
    int h = canvas.height();
    std::vector<float> mask =
        text_mask(w, h,
                  {{"Corvala", "Liberation Serif", 92, true, true, 250, 178, 1},
                   {"Screen Saver", "Liberation Sans", 34, true, false, 250, 226, 6}});
    // The shadow uses a tight blur and the glow a wide one, so the glow spreads well past the dark
    // edge.
    std::vector<float> shadow = blurred(mask, w, h, 3, 3);
    std::vector<float> glow = blurred(mask, w, h, 8, 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            size_t i = static_cast<size_t>(y) * w + x;
            Colour& c = canvas.at(x, y);
            c = c + rgb(120, 160, 255) * (glow[i] * 0.45f);
            // Reading the shadow from 3 left and 4 up shifts it down and to the right; clamping
            // keeps the index in the picture.
            int sx = std::max(0, x - 3);
            int sy = std::max(0, y - 4);
            // Shadow strength is scaled by 1.6 and capped at 1, then by 0.85, so it darkens by at
            // most 85%; a shadow of 0.5 gives 0.8 and then 0.68.
            c = mix(c, rgb(2, 4, 18), std::min(1.0f, shadow[sy * w + sx] * 1.6f) * 0.85f);
            // The fill is white above y 110, pale blue below 230, and blends between them.
            float frost = smoothstep(110, 230, static_cast<float>(y));
            Colour fill = mix(rgb(255, 255, 255), rgb(150, 196, 255), frost);
            // Partial coverage at anti-aliased edges blends the fill with what lies beneath.
            c = mix(c, fill, mask[i]);
        }
    }
}

// Box-filter reduction; every destination pixel averages the source area it
// covers.
Canvas reduced(const Canvas& source, int width, int height) {
    Canvas out(width, height);
    // For 640 to 150 the step is about 4.27, so destination columns cover 4 or 5 source columns: 0
    // to 3, 4 to 7, then 12 to 16 for x = 3.
    float sx = static_cast<float>(source.width()) / width;
    float sy = static_cast<float>(source.height()) / height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Colour sum;
            int n = 0;
            for (int v = static_cast<int>(y * sy); v < static_cast<int>((y + 1) * sy); ++v) {
                for (int u = static_cast<int>(x * sx); u < static_cast<int>((x + 1) * sx); ++u) {
                    sum = sum + source.at(u, v);
                    ++n;
                }
            }
            // Here both scales exceed 4, so n is never below 16.
            out.at(x, y) = sum * (1.0f / n);
        }
    }
    return out;
}

}  // namespace

IndexedImage make_title_picture() {
    Canvas canvas(title_width, title_height);
    paint_backdrop(canvas);
    paint_title(canvas);
    // The painted picture is reduced to a palette of 256 colours.
    return quantise(canvas, 256, true);
}

IndexedImage make_preview_picture() {
    Canvas scene(scene_width, scene_height);
    paint_moonlit_forest(scene);
    // The 640 by 480 scene shrinks to 150 by 112, before the flakes are added, so they stay crisp
    // at the small size.
    Canvas small = reduced(scene, 150, 112);
    Rng rng(1201);
    // The fixed seed places the 40 flakes at the same positions, sizes and opacities on every run.
    for (int i = 0; i < 40; ++i) {
        Point p{rng.range(0, 150), rng.range(0, 112)};
        float r = rng.range(0.5f, 1.3f);
        fill_circle(small, p, r, rgb(255, 255, 255), rng.range(0.5f, 0.95f));
    }
    return quantise(small, 256, true);
}

}  // namespace corvala::picture_gen
