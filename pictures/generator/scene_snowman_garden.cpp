// A snowman in a garden on a bright winter day: blue sky, a red cottage,
// a picket fence half buried, blue shadows on the snow.
#include <optional>

#include "buildings.h"
#include "landscape.h"
#include "noise.h"
#include "scenes.h"
#include "trees.h"

namespace corvala::picture_gen {

namespace {

const Colour snow = rgb(250, 252, 255);
const Colour shadow = rgb(168, 190, 232);

// A ball of snow lit from the upper left.
void paint_snowball(Canvas& canvas, Point c, float r) {
    paint(canvas, {c.x - r, c.y - r, c.x + r, c.y + r}, [&](float x, float y) {
        float dx = (x - c.x) / r;
        float dy = (y - c.y) / r;
        float d2 = dx * dx + dy * dy;
        if (d2 > 1) return Rgba{{}, 0};
        float dz = std::sqrt(1 - d2);
        float light = std::clamp(-0.5f * dx - 0.5f * dy + 0.7f * dz, 0.0f, 1.0f);
        float grain = (fbm(x / 3, y / 3, 801, 2) - 0.5f) * 0.04f;
        Colour c2 = mix(shadow, snow, smoothstep(0.05f, 0.75f, light));
        return Rgba{c2 + Colour{grain, grain, grain}, 1};
    });
}

// A knitted band of wool, followed along a curve: `along` runs from 0 to 1
// down its length and `across` from -1 to 1 over its width.
struct Knit {
    std::vector<Point> line;  // the middle of the band
    float half_width;
    float stripe_length;  // wool between the starts of two stripes
};

struct KnitPoint {
    float along;
    float across;
    float length;  // pixels from the start
};

// Where on the band a point lies, or nothing when it lies off the band.
std::optional<KnitPoint> on_knit(const Knit& knit, Point p) {
    float walked = 0;
    float best = knit.half_width;
    std::optional<KnitPoint> found;
    float total = 0;
    for (size_t i = 1; i < knit.line.size(); ++i)
        total +=
            std::hypot(knit.line[i].x - knit.line[i - 1].x, knit.line[i].y - knit.line[i - 1].y);
    for (size_t i = 1; i < knit.line.size(); ++i) {
        Point a = knit.line[i - 1];
        Point b = knit.line[i];
        float length = std::hypot(b.x - a.x, b.y - a.y);
        float t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / (length * length);
        // The band ends square across at its two ends.
        bool past_end = (i == 1 && t < 0) || (i + 1 == knit.line.size() && t > 1);
        t = std::clamp(t, 0.0f, 1.0f);
        float d = segment_distance(p, a, b);
        if (!past_end && d <= best) {
            best = d;
            // The side of the line the point lies on gives the sign.
            float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            float at = walked + t * length;
            found = KnitPoint{at / total, (cross < 0 ? -d : d) / knit.half_width, at};
        }
        walked += length;
    }
    return found;
}

const Colour wool = rgb(196, 28, 40);
const Colour wool_stripe = rgb(246, 236, 214);

// Red wool with cream stripes and the fine ribs of the knitting, rounded
// toward its edges.
Colour knit_colour(const Knit& knit, const KnitPoint& k) {
    float phase = std::fmod(k.length, knit.stripe_length) / knit.stripe_length;
    bool stripe = phase > 0.45f && phase < 0.75f;
    Colour c = stripe ? wool_stripe : wool;
    float rib = 0.92f + 0.08f * std::cos(k.across * knit.half_width * 2.4f);
    float round = 1 - 0.35f * k.across * k.across;
    return c * (rib * round);
}

// Lit by `light`, a factor for each point `along` the band.
template <class Light>
void paint_knit(Canvas& canvas, const Knit& knit, Light light) {
    Box box = bounds(knit.line);
    box = {box.left - knit.half_width, box.top - knit.half_width, box.right + knit.half_width,
           box.bottom + knit.half_width};
    paint(canvas, box, [&](float x, float y) {
        std::optional<KnitPoint> k = on_knit(knit, {x, y});
        if (!k) return Rgba{{}, 0};
        return Rgba{knit_colour(knit, *k) * light(k->along), 1};
    });
}

// Loose threads below the end of a hanging band, splaying a little.
void paint_fringe(Canvas& canvas, const Knit& knit, float light) {
    Point end = knit.line.back();
    for (float x = -knit.half_width + 1; x < knit.half_width; x += 2.2f)
        stroke(canvas, {end.x + x, end.y}, {end.x + x * 1.1f + 0.5f, end.y + 6}, 1.3f, 0.8f,
               wool * light);
}

// The scarf wraps the neck, darkening where it turns away round the back,
// is tied at the right and hangs in two ends over the body, each fringed.
void paint_scarf(Canvas& canvas) {
    // Its shadow on the body below it.
    paint(canvas, {356, 280, 426, 300}, [&](float x, float y) {
        float dx = (x - 391) / 30;
        float dy = (y - 287) / 8;
        bool on_body = std::hypot(x - 390, y - 318) < 41;
        return Rgba{shadow * 0.85f, on_body && dx * dx + dy * dy < 1 ? 0.5f : 0.0f};
    });
    Knit wrap{{{363, 275}, {374, 280}, {390, 282}, {406, 280}, {417, 275}}, 8, 13};
    paint_knit(canvas, wrap, [](float along) {
        // Round the neck: brightest where the band faces the light.
        return 0.55f + 0.45f * std::sin(3.14159265f * along) * (1.08f - 0.2f * along);
    });
    Knit back_end{{{408, 284}, {414, 298}, {418, 314}, {419, 326}}, 6, 11};
    Knit front_end{{{404, 284}, {404, 300}, {400, 318}, {401, 340}}, 6.5f, 11};
    paint_knit(canvas, back_end, [](float along) { return 0.7f - 0.1f * along; });
    paint_fringe(canvas, back_end, 0.6f);
    paint_knit(canvas, front_end, [](float along) { return 0.95f - 0.1f * along; });
    paint_fringe(canvas, front_end, 0.85f);
    // The knot over both ends.
    paint(canvas, {398, 276, 414, 292}, [&](float x, float y) {
        float dx = (x - 406) / 7;
        float dy = (y - 284) / 6.5f;
        float d2 = dx * dx + dy * dy;
        float light = 0.6f + 0.3f * std::clamp(-dx - dy, -1.0f, 1.0f) + 0.15f * (1 - d2);
        float fold = std::fabs(dx + dy * 0.4f) < 0.12f ? 0.75f : 1.0f;
        return Rgba{wool * (light * fold), d2 <= 1 ? 1.0f : 0.0f};
    });
}

void paint_snowman(Canvas& canvas) {
    paint(canvas, {300, 430, 500, 460}, [&](float x, float y) {
        float dx = (x - 420) / 90;
        float dy = (y - 446) / 10;
        return Rgba{shadow, dx * dx + dy * dy < 1 ? 0.6f : 0.0f};
    });
    paint_snowball(canvas, {390, 400}, 58);
    paint_snowball(canvas, {390, 318}, 42);
    paint_snowball(canvas, {390, 250}, 31);
    const Colour coal = rgb(24, 24, 30);
    for (float y : {300.0f, 326.0f, 352.0f}) fill_circle(canvas, {390, y}, 3.6f, coal);
    fill_circle(canvas, {378, 244}, 3.4f, coal);
    fill_circle(canvas, {400, 244}, 3.4f, coal);
    for (int i = 0; i < 5; ++i) {
        float a = 0.5f + i * 0.55f;
        fill_circle(canvas, {389 + std::cos(a) * 14, 258 + std::sin(a) * 6}, 1.8f, coal);
    }
    fill_polygon(canvas, {{389, 249}, {420, 256}, {389, 256}}, rgb(240, 120, 30));
    paint_scarf(canvas);
    // Top hat.
    fill_rect(canvas, {360, 220, 420, 228}, coal);
    fill_rect(canvas, {370, 176, 410, 222}, coal);
    fill_rect(canvas, {370, 210, 410, 216}, rgb(200, 30, 40));
    fill_rect(canvas, {369, 172, 411, 178}, snow);
    // Stick arms.
    const Colour stick = rgb(90, 60, 40);
    stroke(canvas, {352, 312}, {296, 276}, 3.4f, 2, stick);
    stroke(canvas, {306, 283}, {294, 264}, 2, 1.4f, stick);
    stroke(canvas, {428, 312}, {486, 286}, 3.4f, 2, stick);
    stroke(canvas, {474, 291}, {490, 276}, 2, 1.4f, stick);
}

}  // namespace

void paint_snowman_garden(Canvas& canvas) {
    fill_vertical_gradient(
        canvas, {{0, rgb(48, 110, 200)}, {200, rgb(120, 170, 230)}, {300, rgb(206, 226, 246)}});
    add_glow(canvas, {96, 44}, 70, rgb(255, 250, 220) * 0.35f);
    add_glow(canvas, {96, 44}, 16, rgb(255, 255, 240) * 0.9f);
    paint_clouds(canvas, 802, 30, 170, rgb(255, 255, 255), 0.5f, 0.85f);

    Ridge hills{290, 14, 220, 803};
    paint_hills(canvas, hills, rgb(220, 232, 250), rgb(196, 214, 244), 40);
    paint_pine_row(canvas, 296, 30, 60, 20,
                   {rgb(60, 90, 90), rgb(236, 244, 255), rgb(176, 196, 230), 0.6f, PineShape::Fir},
                   804, 300, 660);
    HouseLook cottage{rgb(176, 56, 48),   rgb(120, 40, 40),   snow,           rgb(196, 210, 240),
                      rgb(255, 226, 150), rgb(250, 250, 250), rgb(38, 92, 72)};
    // An old tree in the garden behind the cottage, its crown over the roof.
    paint_bare_tree(canvas, 196, 300, 210, rgb(96, 80, 74), snow, 809);
    paint_house(canvas, {36, 350, 120, 80, 62, 130, true, 2, 290}, cottage, 805);

    Ridge ground{352, 3, 300, 806};
    paint_hills(canvas, ground, rgb(222, 232, 252), rgb(250, 252, 255), 110, 0.03f);
    paint_sparkles(canvas, ground, 810, 160, rgb(255, 255, 255));
    // Picket fence, half buried.
    const Colour wood = rgb(236, 232, 224);
    fill_rect(canvas, {0, 362, 640, 366}, wood * 0.8f);
    for (float x = 4; x < 640; x += 16) {
        fill_polygon(canvas, {{x, 392}, {x, 350}, {x + 4, 344}, {x + 8, 350}, {x + 8, 392}},
                     x < 150 ? wood * 0.9f : wood);
        fill_polygon(canvas, {{x - 0.5f, 351}, {x + 4, 343}, {x + 8.5f, 351}, {x + 4, 348}}, snow);
    }
    paint(canvas, {0, 380, 640, 400}, [&](float x, float y) {
        float h = 386 + 4 * fbm(x / 30, 0.3f, 807, 3);
        return Rgba{mix(rgb(226, 236, 252), snow, (y - h) / 12), y > h ? 1.0f : 0.0f};
    });
    PineLook pine{rgb(30, 70, 60), snow, rgb(170, 194, 232), 0.65f};
    paint_pine(canvas, 590, 450, 240, pine, 808);
    paint_snowman(canvas);
}

}  // namespace corvala::picture_gen
