// Erase, draw and dirty rectangles over the flake tables.
#include "saver/show/flake_drawing.h"

#include "common/number_text.h"
#include "pictures/flake_frames.h"

namespace corvala {
namespace {

using platform::RasterOp;

// One axis of the dirty rectangle: its start and length.
void extend(double old_pos, double pos, std::int32_t size, std::int32_t& start,
            std::int32_t& length) {
    start = pixel_of(pos);
    length = size;
    if (old_pos < pos) {
        start = pixel_of(old_pos);
        length = pixel_of(size + ((pos - start) + 1));
    } else if (old_pos > pos) {
        length = pixel_of(size + ((old_pos - start) + 1));
    }
}

}  // namespace

std::int32_t pixel_of(double position) {
    return static_cast<std::int32_t>(round_half_even(position));
}

PixelRect dirty_rect(double old_x, double old_y, double x, double y, std::int32_t w,
                     std::int32_t h) {
    PixelRect r;
    extend(old_x, x, w, r.left, r.width);
    extend(old_y, y, h, r.top, r.height);
    return r;
}

void remember_old_places(FlakeTables& t) {
    const std::int32_t count = t.sprite_count;
    for (std::int32_t k = 1; k <= count; ++k) {
        const std::int32_t s = t.draw_order[k];
        if (t.sprite_active[s] == 0) continue;
        t.sprite_old_x[s] = t.sprite_x[s];
        t.sprite_old_y[s] = t.sprite_y[s];
        t.sprite_old_frame[s] = t.sprite_frame[s];
    }
    // Flakes fall a few rows a frame, so the order is nearly right already
    // and an insertion sort takes little more than one pass.
    auto& order = t.draw_order;
    for (std::int32_t k = 2; k <= count; ++k) {
        const std::int16_t slot = order[k];
        const double y = t.sprite_y[slot];
        std::int32_t j = k - 1;
        for (; j >= 1 && t.sprite_y[order[j]] > y; --j) order[j + 1] = order[j];
        order[j + 1] = slot;
    }
}

void blit_new_sprites(const FlakeTables& t, platform::Surface& target,
                      const platform::Surface& strip, std::int32_t redraw_pending) {
    if (redraw_pending == 1) return;
    for_each_drawn_flake(t, [&](std::int32_t x, std::int32_t y, const pictures::FlakeFrame& f) {
        platform::bit_blt(target, x, y, f.width, f.height, strip, f.left, f.top,
                          RasterOp::SrcPaint);
    });
}

}  // namespace corvala
