// Every line that runs back from the church's front meets the others at one
// vanishing point on the eye level, so the nave's wall, its windows and
// buttresses, its roof and the tower's side all shrink together.
#include "church.h"

#include "buildings.h"
#include "noise.h"

namespace corvala::picture_gen {

namespace {

constexpr Point vanishing{824, 336};
constexpr float ground = 392;

// The front of the nave, a gable facing the viewer.
constexpr float gable_left = 214;
constexpr float gable_right = 310;
constexpr float eave = 306;
constexpr Point apex{262, 244};
constexpr float nave_depth = 130;

// The tower's front, flush with the gable.
constexpr float tower_left = 164;
constexpr float tower_top = 200;
constexpr float tower_depth = 24;
constexpr float spire_top = 74;

Point toward_vanishing(Point p, float fraction) {
    return {p.x + (vanishing.x - p.x) * fraction, p.y + (vanishing.y - p.y) * fraction};
}

void paint_arched_window(Canvas& canvas, Box box, Colour light, float glow) {
    float x = (box.left + box.right) / 2;
    float w = box.right - box.left;
    float h = box.bottom - box.top;
    add_glow(canvas, {x, box.top + h / 2}, h * 0.9f, light * glow);
    paint(canvas, box, [&](float px, float py) {
        float r = w / 2;
        float dy = py - box.top - r;
        bool in = dy < 0 ? (px - x) * (px - x) + dy * dy <= r * r : py < box.bottom;
        float shade = 1 - 0.3f * (py - box.top) / h;
        return Rgba{light * shade, in ? 1.0f : 0.0f};
    });
}

// A round window of coloured glass above the door, its tracery in stone.
void paint_rose_window(Canvas& canvas, Point c, float r, const ChurchLook& look) {
    add_glow(canvas, c, r * 1.6f, look.light * 0.3f);
    fill_circle(canvas, c, r + 2, look.wall * 0.8f);
    fill_circle(canvas, c, r, look.light);
    fill_circle(canvas, c, r * 0.3f, look.light * 0.7f);
    for (int k = 0; k < 8; ++k) {
        float a = k * 3.14159265f / 4;
        stroke(canvas, c, {c.x + std::cos(a) * r, c.y + std::sin(a) * r}, 1, 1, look.wall * 0.8f);
    }
}

// Two wooden leaves under a stone arch, a wreath hung on them, and snowy
// steps before them.
void paint_door(Canvas& canvas, const ChurchLook& look) {
    float x = apex.x;
    float top = ground - 46;
    std::vector<Point> arch;
    auto outline = [&](float half, float bottom, float rise) {
        std::vector<Point> points{{x - half, bottom}};
        for (int k = 0; k <= 12; ++k) {
            float a = 3.14159265f * k / 12;
            points.push_back({x - std::cos(a) * half, top + rise - std::sin(a) * rise});
        }
        points.push_back({x + half, bottom});
        return points;
    };
    fill_polygon(canvas, outline(17, ground, 17), look.wall * 1.12f);
    std::vector<Point> leaves = outline(12, ground, 12);
    paint(canvas, bounds(leaves), [&](float px, float py) {
        if (!inside_polygon(leaves, px, py)) return Rgba{{}, 0};
        float plank = std::fmod(px - x + 12, 4) < 0.7f ? 0.8f : 1.0f;
        float seam = std::fabs(px - x) < 0.7f ? 0.5f : 1.0f;
        return Rgba{look.wood * (plank * seam), 1};
    });
    fill_circle(canvas, {x - 3, ground - 22}, 1, look.light);
    fill_circle(canvas, {x + 3, ground - 22}, 1, look.light);
    // The wreath: a ring of needles and a red bow.
    paint(canvas, {x - 7, top + 10, x + 7, top + 24}, [&](float px, float py) {
        float d = std::hypot(px - x, py - (top + 17));
        return Rgba{rgb(40, 84, 56), d > 3 && d < 6 ? 1.0f : 0.0f};
    });
    fill_polygon(canvas, {{x, top + 22}, {x - 3, top + 26}, {x + 3, top + 26}}, rgb(190, 30, 40));
    // Steps, each with its cap of snow.
    fill_rect(canvas, {x - 20, ground - 3, x + 20, ground + 1}, look.snow_shade);
    fill_rect(canvas, {x - 20, ground - 4, x + 20, ground - 2}, look.snow);
    fill_rect(canvas, {x - 25, ground + 1, x + 25, ground + 5}, look.snow_shade);
    fill_rect(canvas, {x - 25, ground, x + 25, ground + 2}, look.snow);
}

void paint_gable(Canvas& canvas, const ChurchLook& look) {
    fill_polygon(canvas,
                 {{gable_left, ground},
                  {gable_left, eave},
                  apex,
                  {gable_right, eave},
                  {gable_right, ground}},
                 look.wall);
    float snow = 6;
    stroke(canvas, {gable_left - 4, eave + 2}, {apex.x, apex.y - 2}, snow, snow, look.snow);
    stroke(canvas, {apex.x, apex.y - 2}, {gable_right + 4, eave + 2}, snow, snow, look.snow_shade);
    paint_rose_window(canvas, {apex.x, 282}, 11, look);
    paint_arched_window(canvas, {232, 318, 242, 352}, look.light, 0.25f);
    paint_arched_window(canvas, {282, 318, 292, 352}, look.light, 0.25f);
    paint_door(canvas, look);
}

// A buttress: a pier standing out from the wall, stepping in halfway up,
// with snow on each step.
void paint_buttress(Canvas& canvas, const LongSide& side, float along, float width,
                    const ChurchLook& look) {
    float scale = side.scale(along);
    Point foot = side.at(along, ground);
    float height = (ground - eave) * scale;
    float w = width * scale;
    Box lower{foot.x - w / 2, foot.y - height * 0.45f, foot.x + w / 2, foot.y};
    Box upper{foot.x - w * 0.35f, foot.y - height * 0.8f, foot.x + w * 0.35f, lower.top};
    fill_rect(canvas, upper, look.side_wall * 1.12f);
    fill_rect(canvas, lower, look.side_wall * 1.18f);
    for (const Box& step : {upper, lower}) {
        fill_polygon(canvas,
                     {{step.left - 1, step.top + 1},
                      {step.left + w * 0.2f, step.top - 2 * scale},
                      {step.right + 1, step.top + 1}},
                     look.snow);
    }
}

void paint_nave_side(Canvas& canvas, const ChurchLook& look, uint32_t seed) {
    LongSide side = LongSide::toward(vanishing, gable_right, nave_depth);
    fill_polygon(canvas,
                 {side.at(0, ground), side.at(0, eave), side.at(1, eave), side.at(1, ground)},
                 look.side_wall);
    // Tall windows between buttresses, spaced evenly along the wall itself.
    constexpr int bays = 4;
    for (int bay = 1; bay < bays; ++bay)
        paint_buttress(canvas, side, side.foreshortened(float(bay) / bays), 7, look);
    for (int bay = 0; bay < bays; ++bay) {
        float middle = side.foreshortened((bay + 0.5f) / bays);
        float half = side.foreshortened((bay + 0.62f) / bays) - middle;
        float scale = side.scale(middle);
        Point top = side.at(middle, eave);
        float height = (ground - eave) * scale;
        float w = half * (side.far_x - side.near_x);
        paint_arched_window(canvas,
                            {top.x - w, top.y + height * 0.2f, top.x + w, top.y + height * 0.66f},
                            look.light, 0.3f);
        // Light from the window falls on the snow at the foot of the wall.
        add_glow(canvas, side.at(middle, ground + 4), 10 * scale, look.light * 0.12f);
    }
    // The roof, its eave hung with icicles.
    paint_side_roof(canvas, side, {apex, toward_vanishing(apex, side.converge)}, eave, look.snow,
                    look.snow_shade, seed);
    Point far_eave = side.at(1, eave + 2);
    stroke(canvas, {side.near_x + roof_overhang, eave + 2},
           {far_eave.x + roof_overhang, far_eave.y}, 3, 3 * side.scale(1), look.snow * 0.97f);
    for (float along = 0.03f; along < 1; along += 0.045f) {
        Point root = side.at(along, eave + 3);
        float length = (2 + 5 * fbm(along * 30, 0.5f, seed + 1, 2)) * side.scale(along);
        stroke(canvas, {root.x + roof_overhang, root.y}, {root.x + roof_overhang, root.y + length},
               1.6f, 0.2f, look.snow);
    }
    // A drift along the foot of the wall, shrinking as it recedes.
    float far_ground = side.far_y(ground);
    paint(canvas, {side.near_x - 1, far_ground - 8, side.far_x + 1, ground + 1},
          [&](float x, float y) {
              float along = std::clamp((x - side.near_x) / nave_depth, 0.0f, 1.0f);
              float foot = ground + (far_ground - ground) * along;
              float h = (3 + 4 * fbm(x / 9, 0.3f, seed + 2, 2)) * side.scale(along);
              return Rgba{look.snow, y > foot - h && y < foot + 1 ? 0.95f : 0.0f};
          });
}

void paint_tower(Canvas& canvas, const ChurchLook& look) {
    // The side runs back toward the vanishing point; the nave hides most of it.
    float converge = tower_depth / (vanishing.x - gable_left);
    Point back_right = toward_vanishing({gable_left, tower_top}, converge);
    Point back_left = toward_vanishing({tower_left, tower_top}, converge);
    fill_polygon(canvas,
                 {{gable_left, ground},
                  {gable_left, tower_top},
                  back_right,
                  toward_vanishing({gable_left, ground}, converge)},
                 look.side_wall);
    // Stone courses, faint in the lamp light, and the shadow of the corner
    // where the tower meets the gable.
    paint(canvas, {tower_left, tower_top, gable_left, ground}, [&](float x, float y) {
        bool joint = std::fmod(y - tower_top, 9) < 0.8f;
        float shade = 0.95f - (joint ? 0.05f : 0.0f) - 0.06f * smoothstep(204, 214, x);
        return Rgba{look.wall * shade, 1};
    });
    paint_arched_window(canvas, {178, 218, 200, 256}, look.light, 0.3f);
    // Louvres of the belfry across the window.
    for (float y = 232; y < 256; y += 5)
        fill_rect(canvas, {178, y, 200, y + 1.4f}, look.wall * 0.55f);
    paint_arched_window(canvas, {183, 296, 195, 330}, look.light, 0.2f);
    // The spire stands over the middle of the tower's square top.
    Point middle{(tower_left + gable_left + back_left.x + back_right.x) / 4, tower_top};
    Point tip{middle.x, spire_top};
    fill_polygon(canvas, {{gable_left, tower_top}, back_right, tip}, look.slate);
    std::vector<Point> face{{tower_left, tower_top}, {gable_left, tower_top}, tip};
    paint(canvas, bounds(face), [&](float x, float y) {
        if (!inside_polygon(face, x, y)) return Rgba{{}, 0};
        // Snow lies in ragged rows where the slates overlap, thicker low down
        // where the pitch is gentler to the eye.
        float row = std::fmod(y - spire_top + 4 * fbm(x / 5, y / 9, 511, 2), 11) / 11;
        float lying = smoothstep(0.25f, 0.55f, row) * (0.55f + 0.45f * (y - spire_top) / 126);
        return Rgba{mix(look.slate * 1.5f, look.snow, lying), 1};
    });
    // The cornice, its snow, and the cross.
    fill_polygon(canvas,
                 {{tower_left - 3, tower_top + 3},
                  {tower_left - 3, tower_top - 3},
                  {gable_left + 3, tower_top - 3},
                  back_right,
                  {back_right.x, back_right.y + 5},
                  {gable_left + 3, tower_top + 3}},
                 look.snow);
    const Colour gilt = rgb(214, 196, 140);
    stroke(canvas, tip, {tip.x, tip.y - 28}, 2.4f, 2.4f, gilt);
    stroke(canvas, {tip.x - 8, tip.y - 19}, {tip.x + 8, tip.y - 19}, 2.4f, 2.4f, gilt);
}

}  // namespace

void paint_church(Canvas& canvas, const ChurchLook& look) {
    paint_tower(canvas, look);
    paint_nave_side(canvas, look, 510);
    paint_gable(canvas, look);
}

}  // namespace corvala::picture_gen
