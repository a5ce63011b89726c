// Colours as the generator paints them: three floats, 0 to 1 per channel,
// with the little arithmetic that mixing and glowing needs.
#pragma once

#include <algorithm>
#include <cstdint>

namespace corvala::picture_gen {

struct Colour {
    float r = 0;
    float g = 0;
    float b = 0;
};

constexpr Colour operator+(Colour a, Colour b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
constexpr Colour operator-(Colour a, Colour b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
constexpr Colour operator*(Colour a, float k) { return {a.r * k, a.g * k, a.b * k}; }
constexpr Colour operator*(Colour a, Colour b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

constexpr Colour mix(Colour a, Colour b, float t) { return a + (b - a) * t; }

// A colour from 0-255 components, the way palettes are usually written down.
constexpr Colour rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }

inline Colour clamped(Colour c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f)};
}

// A painted sample: colour plus coverage. Alpha 0 means "not inside".
struct Rgba {
    Colour colour;
    float alpha = 0;
};

inline float smoothstep(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace corvala::picture_gen
