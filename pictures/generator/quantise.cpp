// Median cut splits the box of colours with the largest spread-times-count
// until there are enough boxes; k-means then moves each entry to the centre of
// the pixels nearest to it.
#include "quantise.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "blue_noise.h"

namespace corvala::picture_gen {

namespace {

// A colour as three floats on the 0–255 scale, the space every distance and mean here works in.
struct Vec3 {
    float v[3];
};

Vec3 to_vec(Colour c) {
    // Clamping first puts every point inside the 0–255 cube.
    Colour k = clamped(c);
    return {{k.r * 255, k.g * 255, k.b * 255}};
}

// A half-open range [begin, end) into the point vector that median_cut reorders in place; the
// boxes always partition that vector.
struct ColourBox {
    size_t begin;
    size_t end;
};

float spread(const std::vector<Vec3>& points, const ColourBox& box, int& axis) {
    // Returns the widest channel range and sets axis to that channel; ties keep the lower axis,
    // red first.
    float low[3] = {1e9f, 1e9f, 1e9f};
    float high[3] = {-1e9f, -1e9f, -1e9f};
    for (size_t i = box.begin; i < box.end; ++i) {
        for (int a = 0; a < 3; ++a) {
            low[a] = std::min(low[a], points[i].v[a]);
            high[a] = std::max(high[a], points[i].v[a]);
        }
    }
    axis = 0;
    for (int a = 1; a < 3; ++a) {
        if (high[a] - low[a] > high[axis] - low[axis]) axis = a;
    }
    return high[axis] - low[axis];
}

std::vector<Vec3> median_cut(std::vector<Vec3> points, int colours) {
    std::vector<ColourBox> boxes{{0, points.size()}};
    while (static_cast<int>(boxes.size()) < colours) {
        int best = -1;
        int best_axis = 0;
        float best_score = 0;
        for (size_t b = 0; b < boxes.size(); ++b) {
            // A box needs at least two points to split into two non-empty halves.
            if (boxes[b].end - boxes[b].begin < 2) continue;
            int axis;
            float s = spread(points, boxes[b], axis);
            // Spread is weighted by the square root of the point count, so large boxes win over
            // narrow ones. For example, 10000 points with spread 10 score 1000, beating 100 points
            // with spread 40, which score 400.
            float score = s * std::sqrt(static_cast<float>(boxes[b].end - boxes[b].begin));
            if (score > best_score) {
                best_score = score;
                best = static_cast<int>(b);
                best_axis = axis;
            }
        }
        // Splitting stops early when no box has two points and a spread above zero, so fewer than
        // colours centres can come back.
        if (best < 0) break;
        ColourBox box = boxes[best];
        size_t middle = (box.begin + box.end) / 2;
        // nth_element puts the median along the chosen axis at middle, with smaller values before
        // it, so each half stays contiguous.
        std::nth_element(
            points.begin() + box.begin, points.begin() + middle, points.begin() + box.end,
            [best_axis](const Vec3& a, const Vec3& b) { return a.v[best_axis] < b.v[best_axis]; });
        boxes[best] = {box.begin, middle};
        boxes.push_back({middle, box.end});
    }
    std::vector<Vec3> centres;
    // Each centre is the mean of its box, summed in double; every split leaves at least one point
    // in each half.
    for (const ColourBox& box : boxes) {
        double sum[3] = {0, 0, 0};
        for (size_t i = box.begin; i < box.end; ++i) {
            for (int a = 0; a < 3; ++a) sum[a] += points[i].v[a];
        }
        double n = static_cast<double>(box.end - box.begin);
        centres.push_back({{static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n),
                            static_cast<float>(sum[2] / n)}});
    }
    return centres;
}

int nearest(const std::vector<Vec3>& palette, const float* c) {
    int best = 0;
    float best_d = std::numeric_limits<float>::max();
    for (size_t i = 0; i < palette.size(); ++i) {
        float dr = palette[i].v[0] - c[0];
        float dg = palette[i].v[1] - c[1];
        float db = palette[i].v[2] - c[2];
        // The channel weights 0.3, 0.59 and 0.11 make green errors count most. On a tie the lower
        // index wins.
        float d = dr * dr * 0.3f + dg * dg * 0.59f + db * db * 0.11f;
        if (d < best_d) {
            best_d = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void refine(std::vector<Vec3>& palette, const std::vector<Vec3>& points, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        // Four slots per entry: red, green and blue sums, then a count.
        std::vector<double> sums(palette.size() * 4, 0.0);
        for (const Vec3& p : points) {
            int i = nearest(palette, p.v);
            for (int a = 0; a < 3; ++a) sums[i * 4 + a] += p.v[a];
            sums[i * 4 + 3] += 1;
        }
        for (size_t i = 0; i < palette.size(); ++i) {
            // An entry that wins no point keeps its previous position.
            if (sums[i * 4 + 3] == 0) continue;
            for (int a = 0; a < 3; ++a) {
                palette[i].v[a] = static_cast<float>(sums[i * 4 + a] / sums[i * 4 + 3]);
            }
        }
    }
}

PaletteEntry to_entry(const Vec3& v) {
    PaletteEntry e;
    for (int a = 0; a < 3; ++a) {
        // Rounded to the nearest integer and clamped to 0–255.
        e[a] = static_cast<uint8_t>(std::clamp(std::lround(v.v[a]), 0L, 255L));
    }
    return e;
}

Vec3 from_entry(const PaletteEntry& e) {
    return {{static_cast<float>(e[0]), static_cast<float>(e[1]), static_cast<float>(e[2])}};
}

// Dithering adds a touch of blue noise to every colour before it takes the
// nearest entry, so a smooth gradient turns into fine even grain: error
// diffusion leaves the dotted arcs it is known for wherever two entries share
// a large area. The noise is the same on the three channels, so the grain
// changes brightness only, and about as large as the step between
// neighbouring entries of a sky.
constexpr float dither_levels = 9;

IndexedImage map_pixels(const Canvas& canvas, const std::vector<PaletteEntry>& entries,
                        bool dither) {
    std::vector<Vec3> palette;
    for (const PaletteEntry& e : entries) palette.push_back(from_entry(e));
    IndexedImage image{canvas.width(), canvas.height(), entries, {}};
    image.pixels.resize(static_cast<size_t>(canvas.width()) * canvas.height());
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            Vec3 want = to_vec(canvas.at(x, y));
            if (dither) {
                // For a threshold in [0, 1], the offset moves each channel by at most 4.5 units of
                // 255.
                float offset = (blue_noise_threshold(x, y) - 0.5f) * dither_levels;
                // The same offset goes to all three channels; clamping keeps the colour inside the
                // cube.
                for (float& c : want.v) c = std::clamp(c + offset, 0.0f, 255.0f);
            }
            int index = nearest(palette, want.v);
            // Row-major index y × width + x, matching IndexedImage's pixel order.
            image.pixels[static_cast<size_t>(y) * canvas.width() + x] = static_cast<uint8_t>(index);
        }
    }
    return image;
}

}  // namespace

IndexedImage quantise(const Canvas& canvas, int colours, bool dither) {
    std::vector<Vec3> points;
    points.reserve(static_cast<size_t>(canvas.width()) * canvas.height());
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) points.push_back(to_vec(canvas.at(x, y)));
    }
    std::vector<Vec3> palette = median_cut(points, colours);
    // Four k-means rounds, each reassigning every pixel and recentring every entry.
    refine(palette, points, 4);
    std::vector<PaletteEntry> entries;
    for (const Vec3& v : palette) entries.push_back(to_entry(v));
    // Sorting by 3R + 6G + B orders the entries roughly dark to light. The sort runs before
    // mapping, so pixel indices refer to the sorted order.
    std::sort(entries.begin(), entries.end(), [](const PaletteEntry& a, const PaletteEntry& b) {
        return a[0] * 3 + a[1] * 6 + a[2] < b[0] * 3 + b[1] * 6 + b[2];
    });
    // When median cut returned fewer entries, black padding brings the palette to exactly colours
    // entries; the padding sits after the sorted ones.
    entries.resize(colours, PaletteEntry{0, 0, 0});
    return map_pixels(canvas, entries, dither);
}

}  // namespace corvala::picture_gen
