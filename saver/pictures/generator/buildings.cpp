// A house is a gable end, a foreshortened long side and two roof planes; the
// snow on the roof is a thick band along its edges with a rounded overhang.
#include "buildings.h"

#include "noise.h"

namespace corvala::picture_gen {

// The glow is added before the panes, so the panes cover its centre. It spreads 1.2 times the
// larger side and carries 0.35 × glow of the light; a glow of 0 skips it. A box 10 wide and 20
// high gets a frame cross 1 unit thick, with the crossbar 9 units below the top.
void paint_window(Canvas& canvas, Box box, Colour light, Colour frame, float glow) {
    float w = box.right - box.left;
    float h = box.bottom - box.top;
    if (glow > 0) {
        add_glow(canvas, {(box.left + box.right) / 2, (box.top + box.bottom) / 2},
                 std::max(w, h) * 1.2f, light * glow * 0.35f);
    }
    paint(canvas, box, [&](float x, float y) {
        // Bounds are half-open: points on the right or bottom edge stay transparent.
        if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) return Rgba{{}, 0};
        float cx = std::fabs(x - (box.left + w / 2));
        float cy = std::fabs(y - (box.top + h * 0.45f));
        float bar = std::max(0.6f, w * 0.1f);
        if (cx < bar / 2 || cy < bar / 2) return Rgba{frame, 1};
        // The light dims linearly from full at the top to 65% at the bottom.
        float inner = 1 - 0.35f * (y - box.top) / h;
        return Rgba{light * inner, 1};
    });
}

// The long side, its roof, chimney and side windows are drawn first, so the gable end drawn after
// them covers their near edges. The return value is the centre of the chimney's top. It stays the
// roof apex when there is no chimney, or when depth is not positive, because the chimney is drawn
// only on the long side.
Point paint_house(Canvas& canvas, const HouseShape& s, const HouseLook& look, uint32_t seed) {
    float eave = s.base_y - s.wall_height;
    float apex_x = s.x + s.width / 2;
    float apex_y = eave - s.roof_height;
    float rise = s.depth * 0.35f;  // the long side recedes upward a little
    float right = s.x + s.width;
    // The snow band is never thinner than 2; a roof 20 high gets 4.4.
    float snow_t = std::max(2.0f, s.roof_height * 0.22f);
    Point chimney_top{apex_x, apex_y};

    // A depth of 0 or less skips the long side altogether, including the chimney and side windows.
    // This also keeps the divisions by s.depth further down from dividing by zero.
    if (s.depth > 0) {
        fill_polygon(canvas,
                     {{right, s.base_y},
                      {right, eave},
                      {right + s.depth, eave - rise},
                      {right + s.depth, s.base_y - rise * 0.15f}},
                     look.side_wall);
        // The roof plane over the long side, all snow.
        std::vector<Point> roof{{apex_x, apex_y},
                                {apex_x + s.depth, apex_y - rise},
                                {right + s.depth + 4, eave - rise + 2},
                                {right + 4, eave + 2}};
        Box box = bounds(roof);
        paint(canvas, box, [&](float x, float y) {
            if (!inside_polygon(roof, x, y)) return Rgba{{}, 0};
            // Each point blends shade and snow with a weight of 0.55 plus 0.45 times the noise, so
            // even the darkest spots lean towards snow.
            float n = fbm(x / 6, y / 6, seed, 3);
            return Rgba{mix(look.snow_shade, look.snow, 0.55f + 0.45f * n), 1};
        });
        if (s.chimney) {
            // The chimney stands 60% of the way along the long ridge and a quarter of the roof
            // height below it. It is 0.55 roof heights tall and 9% of the house width wide, and
            // its snow cap overhangs by 1 on each side.
            float cx = apex_x + s.depth * 0.6f;
            float cy = apex_y - rise * 0.6f + s.roof_height * 0.25f;
            chimney_top = {cx + s.width * 0.045f, cy - s.roof_height * 0.55f - 2};
            fill_rect(canvas, {cx, cy - s.roof_height * 0.55f, cx + s.width * 0.09f, cy},
                      look.side_wall * 0.8f);
            fill_rect(canvas,
                      {cx - 1, cy - s.roof_height * 0.55f - 2.5f, cx + s.width * 0.09f + 1,
                       cy - s.roof_height * 0.55f + 0.5f},
                      look.snow);
        }
        // Windows are spaced evenly along the depth: two windows on a depth of 30 sit at 10 and
        // 20. lift follows the receding eave, so with the same numbers the first window rises by a
        // third of rise, scaled by 0.55.
        float spacing = s.depth / (s.side_windows + 1);
        for (int i = 1; i <= s.side_windows; ++i) {
            float wx = right + spacing * i;
            float lift = rise * (wx - right) / s.depth;
            float wh = s.wall_height * 0.38f;
            paint_window(canvas,
                         {wx - wh * 0.35f, eave + s.wall_height * 0.28f - lift * 0.55f,
                          wx + wh * 0.35f, eave + s.wall_height * 0.28f - lift * 0.55f + wh},
                         look.window, look.trim, 0.9f);
        }
    }
    // The gable end.
    fill_polygon(canvas,
                 {{s.x, s.base_y}, {s.x, eave}, {apex_x, apex_y}, {right, eave}, {right, s.base_y}},
                 look.wall);
    // Snow along the two roof edges of the gable, overhanging a little.
    stroke(canvas, {s.x - 3, eave + 1}, {apex_x, apex_y - 1}, snow_t, snow_t, look.snow);
    // The right edge uses the shade colour, so the slope facing away reads darker.
    stroke(canvas, {apex_x, apex_y - 1}, {right + 3, eave + 1}, snow_t, snow_t, look.snow_shade);
    // Two gable windows are placed: one under the apex at 45% of the roof height, and one on the
    // wall 14% in from the left.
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
    // The door is 22% of the width, set near the right corner and 62% of the wall high.
    fill_rect(canvas,
              {right - s.width * 0.36f, s.base_y - s.wall_height * 0.62f, right - s.width * 0.14f,
               s.base_y},
              look.trim);
    // A drift against the foot of the walls.
    paint(canvas, {s.x - 2, s.base_y - 5, right + s.depth, s.base_y + 1}, [&](float x, float y) {
        // The drift height is 1.5 plus three times a noise that varies only along x, so its top
        // edge undulates along the wall.
        float h = 1.5f + 3 * fbm(x / 8, 0.3f, seed + 4, 2);
        return Rgba{look.snow_shade, y > s.base_y - h ? 0.9f : 0.0f};
    });
    return chimney_top;
}

// t runs from 0 at the chimney to 1 at the top of the plume. The centre leans by lean·t², so the
// plume bends more as it rises. With height 40 at t = 0.5 the plume is 5.2 wide, and a lean of 10
// shifts it by 2.5. Opacity fades towards the top and outside 0.4 of the width, and the puff noise
// breaks it into clumps.
void paint_smoke(Canvas& canvas, Point from, float height, float lean, Colour colour, float opacity,
                 uint32_t seed) {
    Box box{from.x - height * 0.3f, from.y - height, from.x + lean + height * 0.3f, from.y};
    paint(
        canvas, box,
        [&](float x, float y) {
            float t = (from.y - y) / height;  // 0 at the chimney, 1 at the top
            float centre =
                from.x + lean * t * t + (fbm(t * 3, 0.5f, seed, 3) - 0.5f) * height * 0.15f;
            float width = 2 + height * 0.16f * t;
            float d = std::fabs(x - centre) / width;
            float puff = fbm(x / 9, y / 9 + t * 2, seed + 1, 4);
            float a =
                (1 - smoothstep(0.4f, 1.0f, d)) * (1 - t) * smoothstep(0.3f, 0.6f, puff + 0.2f);
            return Rgba{colour, a * opacity};
        },
        1);
}

}  // namespace corvala::picture_gen
