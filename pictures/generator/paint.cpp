// Gradients, light and the plain geometric shapes, built on the supersampled
// `paint`.
#include "paint.h"

namespace corvala::picture_gen {

namespace {

// Colour of the ramp at height y, eased between stops.
Colour ramp(const std::vector<std::pair<float, Colour>>& stops, float y) {
    // Heights above the first stop take the first colour, and heights below the last take the
    // last. stops must be non-empty and ordered by increasing y.
    if (y <= stops.front().first) return stops.front().second;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (y <= stops[i].first) {
            // y already exceeds the previous stop here, so two stops at the same height give a
            // hard step rather than a division by zero.
            float t = (y - stops[i - 1].first) / (stops[i].first - stops[i - 1].first);
            // Half smoothstep, half linear: t = 0.25 becomes 0.078 + 0.125 = 0.203.
            t = t * t * (3 - 2 * t) * 0.5f + t * 0.5f;
            return mix(stops[i - 1].second, stops[i].second, t);
        }
    }
    return stops.back().second;
}

}  // namespace

float segment_distance(Point p, Point a, Point b) {
    float abx = b.x - a.x;
    float aby = b.y - a.y;
    float length2 = abx * abx + aby * aby;
    // Clamping the projection to [0, 1] measures beyond the ends to the nearest endpoint; a
    // zero-length segment measures to a.
    float t = length2 > 0
                  ? std::clamp(((p.x - a.x) * abx + (p.y - a.y) * aby) / length2, 0.0f, 1.0f)
                  : 0.0f;
    float dx = p.x - (a.x + abx * t);
    float dy = p.y - (a.y + aby * t);
    return std::sqrt(dx * dx + dy * dy);
}

void fill_vertical_gradient(Canvas& canvas, const std::vector<std::pair<float, Colour>>& stops) {
    for (int y = 0; y < canvas.height(); ++y) {
        // Each row takes the ramp at its pixel centre and overwrites the pixels rather than
        // blending.
        Colour c = ramp(stops, y + 0.5f);
        for (int x = 0; x < canvas.width(); ++x) canvas.at(x, y) = c;
    }
}

void add_glow(Canvas& canvas, Point centre, float radius, Colour colour) {
    // Three radii out, exp(-9) is about 0.0001, so the square stops where the light no longer
    // shows. At one radius the colour is scaled by e⁻¹ ≈ 0.37.
    int reach = static_cast<int>(radius * 3) + 1;
    for (int y = static_cast<int>(centre.y) - reach; y <= static_cast<int>(centre.y) + reach; ++y) {
        for (int x = static_cast<int>(centre.x) - reach; x <= static_cast<int>(centre.x) + reach;
             ++x) {
            float dx = (x + 0.5f - centre.x) / radius;
            float dy = (y + 0.5f - centre.y) / radius;
            canvas.add(x, y, colour * std::exp(-(dx * dx + dy * dy)));
        }
    }
}

void add_halo(Canvas& canvas, Point centre, float radius, float extent, Colour colour) {
    int reach = static_cast<int>(extent) + 1;
    for (int y = static_cast<int>(centre.y) - reach; y <= static_cast<int>(centre.y) + reach; ++y) {
        for (int x = static_cast<int>(centre.x) - reach; x <= static_cast<int>(centre.x) + reach;
             ++x) {
            float dx = x + 0.5f - centre.x;
            float dy = y + 0.5f - centre.y;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d > extent) continue;
            // fall is 1 at the centre and 0.5 at d = radius, with an inverse-square tail. edge
            // fades that tail to 0 between 0.6 × extent and extent, so the halo shows no cut-off
            // circle.
            float fall = 1 / (1 + (d / radius) * (d / radius));
            float edge = 1 - smoothstep(extent * 0.6f, extent, d);
            canvas.add(x, y, colour * (fall * edge));
        }
    }
}

bool inside_polygon(const std::vector<Point>& polygon, float x, float y) {
    bool inside = false;
    // Even–odd ray casting: each edge the rightward ray from (x, y) crosses toggles inside. j
    // trails i, so the closing edge from the last point to the first is counted. The half-open
    // test counts a vertex on the ray once and skips horizontal edges, so b.y − a.y is never zero
    // in the division.
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

Box bounds(const std::vector<Point>& polygon) {
    // The box is seeded from the first point, so the polygon must be non-empty.
    Box box{polygon[0].x, polygon[0].y, polygon[0].x, polygon[0].y};
    for (const Point& p : polygon) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

void fill_polygon(Canvas& canvas, const std::vector<Point>& polygon, Colour colour, float opacity) {
    paint(canvas, bounds(polygon), [&](float x, float y) {
        return Rgba{colour, inside_polygon(polygon, x, y) ? opacity : 0.0f};
    });
}

void fill_rect(Canvas& canvas, Box box, Colour colour, float opacity) {
    paint(canvas, box, [&](float x, float y) {
        // The test is half-open, so a box from 0 to 10 covers exactly ten pixel widths even when
        // its edges are fractional.
        bool in = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
        return Rgba{colour, in ? opacity : 0.0f};
    });
}

void fill_circle(Canvas& canvas, Point centre, float radius, Colour colour, float opacity) {
    Box box{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
    paint(canvas, box, [&](float x, float y) {
        float dx = x - centre.x;
        float dy = y - centre.y;
        return Rgba{colour, dx * dx + dy * dy <= radius * radius ? opacity : 0.0f};
    });
}

void stroke(Canvas& canvas, Point a, Point b, float width_a, float width_b, Colour colour,
            float opacity) {
    // Half the wider end plus a one-pixel margin keeps the round caps inside the box.
    float reach = std::max(width_a, width_b) / 2 + 1;
    Box box{std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach, std::max(a.x, b.x) + reach,
            std::max(a.y, b.y) + reach};
    float abx = b.x - a.x;
    float aby = b.y - a.y;
    // The floor keeps a zero-length stroke from dividing by zero; such a stroke draws a disc of
    // diameter width_a.
    float length2 = std::max(abx * abx + aby * aby, 1e-6f);
    paint(canvas, box, [&](float x, float y) {
        float t = std::clamp(((x - a.x) * abx + (y - a.y) * aby) / length2, 0.0f, 1.0f);
        // The width is interpolated by the projection t, giving a taper. The ends are round
        // because segment_distance measures to the endpoints beyond them.
        float half = (width_a + (width_b - width_a) * t) / 2;
        bool in = segment_distance({x, y}, a, b) <= half;
        return Rgba{colour, in ? opacity : 0.0f};
    });
}

void add_mist(Canvas& canvas, float top_y, float peak_y, float bottom_y, Colour colour,
              float amount) {
    // Rows are clipped to the canvas and include the bottom_y row.
    for (int y = std::max(0, static_cast<int>(top_y));
         y < std::min(canvas.height(), static_cast<int>(bottom_y) + 1); ++y) {
        // Strength rises from 0 at top_y to 1 at peak_y and falls back to 0 at bottom_y. With top
        // 100, peak 150 and bottom 250, row 200 gets 0.5 × amount.
        float t = y < peak_y ? smoothstep(top_y, peak_y, y) : 1 - smoothstep(peak_y, bottom_y, y);
        for (int x = 0; x < canvas.width(); ++x) canvas.blend(x, y, colour, t * amount);
    }
}

}  // namespace corvala::picture_gen
