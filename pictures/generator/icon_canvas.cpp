// Shapes painted twice: once in colour, once as coverage.
#include "icon_canvas.h"

namespace corvala::picture_gen {

// Points arrive by value so they can be scaled in place; each shape goes into colour in c and into
// cover in white.
void IconCanvas::polygon(std::vector<Point> points, Colour c) {
    for (Point& p : points) p = scaled(p);
    fill_polygon(colour, points, c);
    fill_polygon(cover, points, {1, 1, 1});
}

void IconCanvas::circle(Point centre, float radius, Colour c) {
    fill_circle(colour, scaled(centre), radius * scale_, c);
    fill_circle(cover, scaled(centre), radius * scale_, {1, 1, 1});
}

void IconCanvas::line(Point a, Point b, float width, Colour c) {
    // Never thinner than one pixel: 0.9 units at size 16, scale 0.5, would be 0.45 and becomes 1.
    float w = std::max(width * scale_, 1.0f);
    stroke(colour, scaled(a), scaled(b), w, w, c);
    stroke(cover, scaled(a), scaled(b), w, w, {1, 1, 1});
}

void IconCanvas::rounded_rect(Box box, float radius, Colour top, Colour bottom) {
    Box s = scaled(box);
    float r = radius * scale_;
    auto sampler = [&](float x, float y, bool for_cover) {
        // dx and dy measure how far a point lies outside the box inset by r, so only the corners
        // can fail the radius test.
        float dx = std::max({s.left + r - x, x - (s.right - r), 0.0f});
        float dy = std::max({s.top + r - y, y - (s.bottom - r), 0.0f});
        bool in =
            x >= s.left && x < s.right && y >= s.top && y < s.bottom && dx * dx + dy * dy <= r * r;
        Colour c = for_cover ? Colour{1, 1, 1} : mix(top, bottom, (y - s.top) / (s.bottom - s.top));
        return Rgba{c, in ? 1.0f : 0.0f};
    };
    paint(colour, s, [&](float x, float y) { return sampler(x, y, false); });
    paint(cover, s, [&](float x, float y) { return sampler(x, y, true); });
}

}  // namespace corvala::picture_gen
