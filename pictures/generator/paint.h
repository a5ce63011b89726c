// The painting primitives every picture is built from. A shape is a sampler,
// a function from a point to a colour and coverage; `paint` supersamples it
// over its bounding box so every edge comes out anti-aliased.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "canvas.h"

namespace corvala::picture_gen {

struct Point {
    float x;
    float y;
};

struct Box {
    float left;
    float top;
    float right;
    float bottom;
};

template <class Sampler>
void paint(Canvas& canvas, Box box, Sampler&& sampler, int grid = 4) {
    int x0 = std::max(0, static_cast<int>(std::floor(box.left)));
    int y0 = std::max(0, static_cast<int>(std::floor(box.top)));
    int x1 = std::min(canvas.width() - 1, static_cast<int>(std::ceil(box.right)));
    int y1 = std::min(canvas.height() - 1, static_cast<int>(std::ceil(box.bottom)));
    float step = 1.0f / grid;
    float samples = static_cast<float>(grid * grid);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            Colour sum;
            float coverage = 0;
            for (int j = 0; j < grid; ++j) {
                for (int i = 0; i < grid; ++i) {
                    Rgba s = sampler(x + (i + 0.5f) * step, y + (j + 0.5f) * step);
                    sum = sum + s.colour * s.alpha;
                    coverage += s.alpha;
                }
            }
            if (coverage > 0) canvas.blend(x, y, sum * (1 / coverage), coverage / samples);
        }
    }
}

// Vertical colour ramp over the whole canvas; stops are (y in pixels, colour)
// in increasing y.
void fill_vertical_gradient(Canvas& canvas, const std::vector<std::pair<float, Colour>>& stops);

// Adds light around a point: a Gaussian core of the given radius.
void add_glow(Canvas& canvas, Point centre, float radius, Colour colour);

// Adds a wide halo that falls off slowly, as light does in cold haze.
void add_halo(Canvas& canvas, Point centre, float radius, float extent, Colour colour);

// How far p lies from the nearest point of the segment from a to b.
float segment_distance(Point p, Point a, Point b);

bool inside_polygon(const std::vector<Point>& polygon, float x, float y);
Box bounds(const std::vector<Point>& polygon);

void fill_polygon(Canvas& canvas, const std::vector<Point>& polygon, Colour colour,
                  float opacity = 1);
void fill_rect(Canvas& canvas, Box box, Colour colour, float opacity = 1);
void fill_circle(Canvas& canvas, Point centre, float radius, Colour colour, float opacity = 1);

// A round-ended stroke from a to b whose width runs from width_a to width_b.
void stroke(Canvas& canvas, Point a, Point b, float width_a, float width_b, Colour colour,
            float opacity = 1);

// Mixes every pixel toward `colour` by `amount`, weighted by a vertical ramp
// of strength from top_y (none) to bottom_y (full); used for mist.
void add_mist(Canvas& canvas, float top_y, float peak_y, float bottom_y, Colour colour,
              float amount);

}  // namespace corvala::picture_gen
