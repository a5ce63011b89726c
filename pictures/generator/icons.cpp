// The seven icon designs: a snowflake on a night tile for the screen saver, a
// pair of notes, a written page, a padlock, a check mark, a globe and an open
// book for the catalogue.
#include "icons.h"

#include <cmath>

#include "canvas.h"
#include "icon_canvas.h"
#include "noise.h"
#include "quantise.h"

namespace corvala::picture_gen {

namespace {

constexpr float pi = 3.14159265f;
const Colour outline = rgb(20, 24, 40);

void draw_saver(IconCanvas& c) {
    c.rounded_rect({1, 1, 31, 31}, 6, rgb(20, 40, 110), rgb(70, 110, 190));
    const Colour white = rgb(255, 255, 255);
    Point centre{16, 16};
    for (int k = 0; k < 6; ++k) {
        // Starting at pi / 2 puts the first arm's tip straight below the centre at (16, 28), the
        // others every 60 degrees.
        float a = k * pi / 3 + pi / 2;
        Point tip{centre.x + std::cos(a) * 12, centre.y + std::sin(a) * 12};
        // At small sizes the arms are thicker and carry no side branches or hub, which would blur
        // together.
        c.line(centre, tip, c.small() ? 2.6f : 2.2f, white);
        if (c.small()) continue;
        Point mid{centre.x + std::cos(a) * 7, centre.y + std::sin(a) * 7};
        for (float side : {-0.9f, 0.9f}) {
            c.line(mid, {mid.x + std::cos(a + side) * 4.5f, mid.y + std::sin(a + side) * 4.5f},
                   1.8f, white);
        }
    }
    if (!c.small()) c.circle(centre, 2.6f, rgb(200, 230, 255));
}

void draw_audio(IconCanvas& c) {
    const Colour note = rgb(70, 40, 150);
    c.polygon({{12, 7}, {28, 3}, {28, 8}, {12, 12}}, note);
    c.line({13, 8}, {13, 25}, 2.4f, note);
    c.line({27, 4}, {27, 21}, 2.4f, note);
    for (Point head : {Point{9.5f, 25}, Point{23.5f, 21}}) {
        c.circle(head, 4.6f, note);
        // The highlight adds colour only, offset 1.6 units up and left of the head's centre with a
        // radius near 1.5.
        c.shade({head.x - 5, head.y - 5, head.x + 5, head.y + 5}, [&](float x, float y) {
            float dx = x - head.x + 1.6f;
            float dy = y - head.y + 1.6f;
            return Rgba{rgb(170, 140, 240), dx * dx + dy * dy < 2.2f ? 1.0f : 0.0f};
        });
    }
}

void draw_captions(IconCanvas& c) {
    // The dark page is painted first and a lighter one inset by 1.5 units over it, leaving an
    // outline, then the folded corner on top.
    c.polygon({{5, 2}, {21, 2}, {27, 8}, {27, 30}, {5, 30}}, outline);
    c.polygon({{6.5f, 3.5f}, {20.5f, 3.5f}, {25.5f, 8.5f}, {25.5f, 28.5f}, {6.5f, 28.5f}},
              rgb(255, 255, 245));
    c.polygon({{20.5f, 3.5f}, {25.5f, 8.5f}, {20.5f, 8.5f}}, rgb(200, 200, 210));
    // At 16 pixels fewer lines, on pixel centres, so they stay crisp.
    float gap = c.small() ? 6 : 4;
    // Large icons get lines at 12, 16, 20 and 24, small ones at 11, 17 and 23; the last one, past
    // 22, stops at x 17 to end the paragraph.
    for (float y = c.small() ? 11 : 12; y < 27; y += gap) {
        c.line({9, y}, {y > 22 ? 17.0f : 23.0f, y}, 1.6f, rgb(40, 80, 190));
    }
    // A pencil across the corner.
    c.line({14, 29}, {29, 14}, 4.6f, outline);
    c.line({15, 28}, {28, 15}, 3, rgb(250, 196, 40));
    c.line({27, 16}, {29.5f, 13.5f}, 3.2f, rgb(230, 110, 120));
    c.polygon({{12, 31}, {13.2f, 26.8f}, {16.2f, 29.8f}}, rgb(60, 50, 40));
}

void draw_password(IconCanvas& c) {
    const Colour steel = rgb(150, 156, 170);
    // The shackle is a half circle of radius 7.5 about (16, 14), from angle pi to 2 pi, which lies
    // above the centre, built from 16 short segments.
    for (int i = 0; i <= 16; ++i) {
        float a0 = pi + pi * i / 16;
        float a1 = pi + pi * (i + 1) / 16;
        if (i == 16) break;
        c.line({16 + std::cos(a0) * 7.5f, 14 + std::sin(a0) * 7.5f},
               {16 + std::cos(a1) * 7.5f, 14 + std::sin(a1) * 7.5f}, 3.4f, steel);
    }
    c.line({8.5f, 14}, {8.5f, 17}, 3.4f, steel);
    c.line({23.5f, 14}, {23.5f, 17}, 3.4f, steel);
    // The body is drawn after the shackle's legs so it covers their lower ends.
    c.rounded_rect({4, 15, 28, 31}, 2.5f, rgb(250, 210, 70), rgb(190, 130, 20));
    c.circle({16, 21}, 2.6f, outline);
    c.polygon({{14.8f, 21}, {17.2f, 21}, {18, 27}, {14, 27}}, outline);
}

void draw_ok(IconCanvas& c) {
    // Dark wide strokes go first and lighter narrow ones over them, leaving a 1.3-unit border each
    // side, (7 - 4.4) / 2.
    c.line({5, 17}, {13, 25}, 7, rgb(20, 90, 30));
    c.line({13, 25}, {28, 7}, 7, rgb(20, 90, 30));
    c.line({5, 17}, {13, 25}, 4.4f, rgb(70, 200, 80));
    c.line({13, 25}, {28, 7}, 4.4f, rgb(70, 200, 80));
}

void draw_website(IconCanvas& c) {
    Point centre{16, 16};
    c.circle(centre, 14.5f, rgb(20, 50, 120));
    // The surface has radius 13.3 inside the 14.5 disc, so a dark rim remains; light is strongest
    // toward the upper left, and noise above 0.55 counts as land.
    c.shade({1, 1, 31, 31}, [&](float x, float y) {
        float dx = (x - centre.x) / 13.3f;
        float dy = (y - centre.y) / 13.3f;
        float d2 = dx * dx + dy * dy;
        if (d2 > 1) return Rgba{{}, 0};
        float light = std::clamp(0.55f - 0.45f * dx - 0.45f * dy, 0.0f, 1.0f);
        float land = fbm(dx * 2.2f + 5, dy * 2.2f + 2, 77, 3);
        Colour sea = mix(rgb(30, 80, 180), rgb(110, 180, 250), light);
        Colour ground = mix(rgb(30, 120, 40), rgb(110, 200, 90), light);
        return Rgba{land > 0.55f ? ground : sea, 1};
    });
    const Colour grid = rgb(220, 240, 255);
    if (c.small()) {
        c.line({centre.x - 13.3f, centre.y}, {centre.x + 13.3f, centre.y}, 2, grid);
        c.line({centre.x, centre.y - 13.3f}, {centre.x, centre.y + 13.3f}, 2, grid);
        return;
    }
    for (float lat : {-0.5f, 0.0f, 0.5f}) {
        // A latitude line at lat spans the chord of the circle there: at 0.5 the half width is
        // 13.3 * sqrt(0.75), about 11.5.
        float half = 13.3f * std::sqrt(1 - lat * lat);
        c.line({centre.x - half, centre.y + lat * 13.3f}, {centre.x + half, centre.y + lat * 13.3f},
               0.9f, grid);
    }
    // Each meridian is a half ellipse from top to bottom with horizontal radius 13.3 * k, in 12
    // segments; k 0 gives the straight central line.
    for (float k : {-0.55f, 0.0f, 0.55f}) {
        for (int i = 0; i < 12; ++i) {
            float a0 = -pi / 2 + pi * i / 12;
            float a1 = -pi / 2 + pi * (i + 1) / 12;
            c.line({centre.x + std::cos(a0) * 13.3f * k, centre.y + std::sin(a0) * 13.3f},
                   {centre.x + std::cos(a1) * 13.3f * k, centre.y + std::sin(a1) * 13.3f}, 0.9f,
                   grid);
        }
    }
}

void draw_catalogue(IconCanvas& c) {
    const Colour cover = rgb(170, 30, 40);
    c.polygon({{1, 8}, {16, 11}, {31, 8}, {31, 28}, {16, 31}, {1, 28}}, cover);
    c.polygon({{3, 6}, {15, 8.5f}, {15, 28}, {3, 25.5f}}, rgb(255, 255, 248));
    c.polygon({{17, 8.5f}, {29, 6}, {29, 25.5f}, {17, 28}}, rgb(236, 236, 228));
    c.line({16, 9}, {16, 29}, 1.2f, rgb(110, 20, 30));
    // Text lines slant with each page, at y 12, 18 and 24 when small, every 3.2 units from 12
    // otherwise.
    for (float y = 12; y < 25; y += c.small() ? 6.0f : 3.2f) {
        c.line({5, y - 0.6f}, {13, y + 1.0f}, 1.1f, rgb(60, 70, 110));
        c.line({19, y + 1.0f}, {27, y - 0.6f}, 1.1f, rgb(60, 70, 110));
    }
    c.polygon({{22, 6.8f}, {25, 6.2f}, {25, 14}, {23.5f, 12.5f}, {22, 14.4f}}, rgb(250, 196, 40));
}

void draw(Icon icon, IconCanvas& c) {
    switch (icon) {
        case Icon::Saver:
            return draw_saver(c);
        case Icon::Audio:
            return draw_audio(c);
        case Icon::Captions:
            return draw_captions(c);
        case Icon::Password:
            return draw_password(c);
        case Icon::Ok:
            return draw_ok(c);
        case Icon::Website:
            return draw_website(c);
        case Icon::Catalogue:
            return draw_catalogue(c);
    }
}

}  // namespace

IndexedImage make_icon(Icon icon, int size) {
    IconCanvas canvas(size);
    draw(icon, canvas);
    // Half-covered pixels count as opaque; their colour is un-blended from
    // the black the canvas started as.
    std::vector<int> opaque;
    // A pixel counts as opaque where coverage reaches one half.
    for (int i = 0; i < size * size; ++i) {
        if (canvas.cover.at(i % size, i / size).r >= 0.5f) opaque.push_back(i);
    }
    // At least one wide, so quantise gets a canvas even when nothing is opaque.
    Canvas colours(std::max<int>(1, opaque.size()), 1);
    for (size_t k = 0; k < opaque.size(); ++k) {
        int x = opaque[k] % size;
        int y = opaque[k] / size;
        // Dividing by coverage undoes the blend with black: colour 0.3 at coverage 0.6 becomes
        // 0.5.
        colours.at(k, 0) = canvas.colour.at(x, y) * (1 / canvas.cover.at(x, y).r);
    }
    IndexedImage opaque_part = quantise(colours, 15, false);
    IndexedImage image{size, size, {{0, 0, 0}}, std::vector<uint8_t>(size * size, 0)};
    image.palette.insert(image.palette.end(), opaque_part.palette.begin(),
                         opaque_part.palette.end());
    // Index 0 stays the black background; each opaque pixel takes its quantised index plus one,
    // matching the palette appended after entry 0.
    for (size_t k = 0; k < opaque.size(); ++k) image.pixels[opaque[k]] = opaque_part.pixels[k] + 1;
    return image;
}

}  // namespace corvala::picture_gen
