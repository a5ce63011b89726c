// A floating-point picture that the painters draw into before it is reduced
// to a palette.
#pragma once

#include <vector>

#include "colour.h"

namespace corvala::picture_gen {

class Canvas {
  public:
    Canvas(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Colour& at(int x, int y) { return pixels_[y * width_ + x]; }
    const Colour& at(int x, int y) const { return pixels_[y * width_ + x]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    void blend(int x, int y, Colour c, float alpha) {
        if (contains(x, y)) at(x, y) = mix(at(x, y), c, alpha);
    }
    void add(int x, int y, Colour c) {
        if (contains(x, y)) at(x, y) = at(x, y) + c;
    }

  private:
    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

}  // namespace corvala::picture_gen
