// A house is a gable end, a long side in perspective and two roof planes; the
// snow on the roof is a thick band along its edges with a rounded overhang.
#include "buildings.h"

#include "noise.h"

namespace corvala::picture_gen {

void paint_window(Canvas& canvas, Box box, Colour light, Colour frame, float glow) {
    float w = box.right - box.left;
    float h = box.bottom - box.top;
    // The glow goes on first, so the window is painted over its own halo. Its radius is 1.2 times
    // the larger side.
    if (glow > 0) {
        add_glow(canvas, {(box.left + box.right) / 2, (box.top + box.bottom) / 2},
                 std::max(w, h) * 1.2f, light * glow * 0.35f);
    }
    paint(canvas, box, [&](float x, float y) {
        // Pixels that fall outside the window box come back fully transparent.
        if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) return Rgba{{}, 0};
        // The cross frame is a vertical bar through the centre and a horizontal bar at 45% of the
        // height. Each bar is 10% of the width, but never under 0.6 px. For w = 10 the bar is 1
        // px, so pixels within 0.5 px of either line become frame.
        float cx = std::fabs(x - (box.left + w / 2));
        float cy = std::fabs(y - (box.top + h * 0.45f));
        float bar = std::max(0.6f, w * 0.1f);
        if (cx < bar / 2 || cy < bar / 2) return Rgba{frame, 1};
        // The light dims toward the bottom, from full at the top to 0.65 at the sill.
        float inner = 1 - 0.35f * (y - box.top) / h;
        return Rgba{light * inner, 1};
    });
}

void paint_side_roof(Canvas& canvas, const LongSide& side, std::pair<Point, Point> ridge,
                     float eave_y, Colour snow, Colour snow_shade, uint32_t seed) {
    Point far_eave = side.at(1, eave_y + 2);
    // The roof is a quadrilateral made of the near and far ridge ends and the two eave corners.
    // The eave corners sit 2 px below eave_y and are pushed right by roof_overhang.
    std::vector<Point> roof{ridge.first,
                            ridge.second,
                            {far_eave.x + roof_overhang, far_eave.y},
                            {side.near_x + roof_overhang, eave_y + 2}};
    paint(canvas, bounds(roof), [&](float x, float y) {
        if (!inside_polygon(roof, x, y)) return Rgba{{}, 0};
        // Noise sampled at a sixth of pixel scale gives a mix weight of 0.55 plus 0.45 times n
        // between shaded and lit snow.
        float n = fbm(x / 6, y / 6, seed, 3);
        return Rgba{mix(snow_shade, snow, 0.55f + 0.45f * n), 1};
    });
}

namespace {

void paint_long_side(Canvas& canvas, const HouseShape& s, const HouseLook& look,
                     const LongSide& side, uint32_t seed, Point& chimney_top) {
    // The order is wall, then roof, then chimney on the roof, then windows on the wall. Each later
    // part covers the earlier ones.
    float eave = s.base_y - s.wall_height;
    float apex_x = s.x + s.width / 2;
    float apex_y = eave - s.roof_height;
    fill_polygon(canvas,
                 {side.at(0, s.base_y), side.at(0, eave), side.at(1, eave), side.at(1, s.base_y)},
                 look.side_wall);
    paint_side_roof(canvas, side, {{apex_x, apex_y}, {apex_x + s.depth, side.far_y(apex_y)}}, eave,
                    look.snow, look.snow_shade, seed);
    if (s.chimney) {
        // On the roof plane, part way back and a little below the ridge.
        float along = 0.6f;
        // The chimney stands 60% of the way along the ridge. Its size shrinks by the perspective
        // scale at that point.
        Point ridge{apex_x + s.depth * along, apex_y + (side.far_y(apex_y) - apex_y) * along};
        float scale = side.scale(along);
        float w = s.width * 0.09f * scale;
        float h = s.roof_height * 0.55f * scale;
        float foot = ridge.y + s.roof_height * 0.25f * scale;
        // The reported top is the chimney's centre, 2 px above its body, inside the 3 px snow cap
        // drawn below.
        chimney_top = {ridge.x + w / 2, foot - h - 2};
        fill_rect(canvas, {ridge.x, foot - h, ridge.x + w, foot}, look.side_wall * 0.8f);
        fill_rect(canvas, {ridge.x - 1, foot - h - 2.5f, ridge.x + w + 1, foot - h + 0.5f},
                  look.snow);
    }
    for (int i = 1; i <= s.side_windows; ++i) {
        // The windows are spaced by equal screen fractions, not by foreshortened ones. With 2
        // windows they sit at 1/3 and 2/3.
        float along = static_cast<float>(i) / (s.side_windows + 1);
        Point top = side.at(along, eave);
        // The wall's height at this point is already shrunk by perspective. The window's size and
        // drop follow it.
        float height = side.at(along, s.base_y).y - top.y;
        float wh = height * 0.38f;
        float wy = top.y + height * 0.28f;
        paint_window(canvas, {top.x - wh * 0.35f, wy, top.x + wh * 0.35f, wy + wh}, look.window,
                     look.trim, 0.9f);
    }
}

// A door in its frame. One large enough to show them has four sunk panels,
// lit on their lower edges and shaded on their upper ones, and a knob.
void paint_door(Canvas& canvas, Box box, const HouseLook& look) {
    float w = box.right - box.left;
    fill_rect(canvas, box, look.trim);
    float frame = std::max(1.0f, w * 0.12f);
    // The leaf is inset by the frame on three sides only, so it reaches the ground.
    Box leaf{box.left + frame, box.top + frame, box.right - frame, box.bottom};
    fill_rect(canvas, leaf, look.door);
    // A door narrower than 20 px ends here as a plain leaf in its frame. Everything below it is
    // skipped.
    if (w < 20) return;
    float lw = leaf.right - leaf.left;
    float lh = leaf.bottom - leaf.top;
    float gap = lw * 0.14f;
    // Three gaps (outer left, middle, outer right) and two panels share the leaf. With lw = 20,
    // each gap is 2.8 and each panel 5.8.
    float pw = (lw - 3 * gap) / 2;
    for (int column = 0; column < 2; ++column) {
        for (auto [from, to] : {std::pair{0.08f, 0.42f}, std::pair{0.5f, 0.92f}}) {
            Box panel{leaf.left + gap + column * (pw + gap), leaf.top + lh * from,
                      leaf.left + gap + column * (pw + gap) + pw, leaf.top + lh * to};
            fill_rect(canvas, panel, look.door * 0.82f);
            // A dark 1.2 px strip at the top and a light one at the bottom make each panel look
            // sunk.
            fill_rect(canvas, {panel.left, panel.top, panel.right, panel.top + 1.2f},
                      look.door * 0.6f);
            fill_rect(canvas, {panel.left, panel.bottom - 1.2f, panel.right, panel.bottom},
                      mix(look.door, rgb(255, 255, 255), 0.3f));
        }
    }
    fill_circle(canvas, {leaf.right - lw * 0.16f, leaf.top + lh * 0.52f}, std::max(1.2f, w * 0.05f),
                rgb(220, 190, 110));
    // Snow on the sill of the frame's lintel.
    fill_rect(canvas, {box.left - 1, box.top - 2, box.right + 1, box.top}, look.snow);
}

}  // namespace

Point paint_house(Canvas& canvas, const HouseShape& s, const HouseLook& look, uint32_t seed) {
    float eave = s.base_y - s.wall_height;
    float apex_x = s.x + s.width / 2;
    float apex_y = eave - s.roof_height;
    float right = s.x + s.width;
    // The roof snow is 22% of the roof height thick, but at least 2 px.
    float snow_t = std::max(2.0f, s.roof_height * 0.22f);
    Point chimney_top{apex_x, apex_y};
    LongSide side = LongSide::behind(right, s.width, s.depth, s.horizon_y);

    // The long side is drawn first so that the gable covers its near edge. With no depth there is
    // no side, and no chimney either. chimney_top then stays at the apex.
    if (s.depth > 0) paint_long_side(canvas, s, look, side, seed, chimney_top);
    // The gable end.
    fill_polygon(canvas,
                 {{s.x, s.base_y}, {s.x, eave}, {apex_x, apex_y}, {right, eave}, {right, s.base_y}},
                 look.wall);
    // Snow along the two roof edges of the gable, overhanging a little.
    stroke(canvas, {s.x - 3, eave + 1}, {apex_x, apex_y - 1}, snow_t, snow_t, look.snow);
    // The right roof edge gets the shade colour, the left one the lit snow colour.
    stroke(canvas, {apex_x, apex_y - 1}, {right + 3, eave + 1}, snow_t, snow_t, look.snow_shade);
    float ww = s.width * 0.22f;
    float wh = s.wall_height * 0.4f;
    paint_window(canvas,
                 {apex_x - ww / 2, apex_y + s.roof_height * 0.45f, apex_x + ww / 2,
                  apex_y + s.roof_height * 0.45f + wh * 0.8f},
                 look.window, look.trim, 1);
    paint_window(canvas,
                 {s.x + s.width * 0.14f, eave + s.wall_height * 0.25f, s.x + s.width * 0.14f + ww,
                  eave + s.wall_height * 0.25f + wh},
                 look.window, look.trim, 1);
    paint_door(canvas,
               {right - s.width * 0.36f, s.base_y - s.wall_height * 0.62f, right - s.width * 0.14f,
                s.base_y},
               look);
    // A drift against the foot of the walls, following the long side's foot
    // as it recedes.
    float far_x = right + std::max(s.depth, 0.0f);
    float far_base = side.far_y(s.base_y);
    paint(canvas, {s.x - 2, far_base - 5, far_x, s.base_y + 1}, [&](float x, float y) {
        // Left of the near corner the drift runs along the base line. Past it, along is the
        // fraction of the depth, and the foot slides toward the far base.
        float along = x <= right || s.depth <= 0 ? 0 : (x - right) / s.depth;
        float foot = s.base_y + (far_base - s.base_y) * along;
        float h = (1.5f + 3 * fbm(x / 8, 0.3f, seed + 4, 2)) * side.scale(along);
        // Pixels from h above the foot to 1 px below it are snow at 0.9 opacity. Everything else
        // stays clear.
        return Rgba{look.snow_shade, y > foot - h && y < foot + 1 ? 0.9f : 0.0f};
    });
    return chimney_top;
}

void paint_smoke(Canvas& canvas, Point from, float height, float lean, Colour colour, float opacity,
                 uint32_t seed) {
    // The box is height tall and widened to the right by lean, so the bent plume stays inside it.
    Box box{from.x - height * 0.3f, from.y - height, from.x + lean + height * 0.3f, from.y};
    paint(
        canvas, box,
        [&](float x, float y) {
            float t = (from.y - y) / height;  // 0 at the chimney, 1 at the top
            // The drift grows as t squared, so the plume rises almost straight and bends most near
            // its top. Noise adds a small wobble of up to 15% of the height.
            float centre =
                from.x + lean * t * t + (fbm(t * 3, 0.5f, seed, 3) - 0.5f) * height * 0.15f;
            float width = 2 + height * 0.16f * t;
            float d = std::fabs(x - centre) / width;
            float puff = fbm(x / 9, y / 9 + t * 2, seed + 1, 4);
            // Opacity falls off across the plume between d = 0.4 and 1. It also fades linearly
            // with height and is gated by the puff noise, which breaks the column into clouds.
            float a =
                (1 - smoothstep(0.4f, 1.0f, d)) * (1 - t) * smoothstep(0.3f, 0.6f, puff + 0.2f);
            return Rgba{colour, a * opacity};
        },
        1);
}

}  // namespace corvala::picture_gen
