// A canvas with coverage for the icons: every shape is painted into the
// colour and, as white, into the coverage, so the background stays clear.
#pragma once

#include <vector>

#include "paint.h"

namespace corvala::picture_gen {

class IconCanvas {
  public:
    explicit IconCanvas(int size) : colour(size, size), cover(size, size), scale_(size / 32.0f) {}

    Canvas colour;
    Canvas cover;

    // At 16 pixels the fine details turn to mush; designs leave them out.
    bool small() const { return scale_ < 0.75f; }

    // Shapes in 32-unit coordinates.
    void polygon(std::vector<Point> points, Colour c);
    void circle(Point centre, float radius, Colour c);
    void line(Point a, Point b, float width, Colour c);
    void rounded_rect(Box box, float radius, Colour top, Colour bottom);
    // Paints colour without adding coverage, for shading on a body already
    // painted; the sampler takes 32-unit coordinates.
    template <class Sampler>
    void shade(Box box, Sampler&& sampler) {
        paint(colour, scaled(box),
              [&](float x, float y) { return sampler(x / scale_, y / scale_); });
    }

  private:
    Box scaled(Box b) const {
        return {b.left * scale_, b.top * scale_, b.right * scale_, b.bottom * scale_};
    }
    Point scaled(Point p) const { return {p.x * scale_, p.y * scale_}; }
    float scale_;
};

}  // namespace corvala::picture_gen
