// Both copies of a flake's rectangle clip it at the target's edges the same
// way, so what is put back is exactly what was kept.
#include "saver/show/flake_backdrop.h"

#include <algorithm>

#include "pictures/flake_frames.h"
#include "saver/show/flake_drawing.h"

namespace corvala {
namespace {

using pictures::frame_table;
using platform::RasterOp;

constexpr int widest_frame() {
    int widest = 0;
    for (const auto& f : frame_table) widest = std::max(widest, f.width);
    return widest;
}

constexpr int tallest_frame() {
    int tallest = 0;
    for (const auto& f : frame_table) tallest = std::max(tallest, f.height);
    return tallest;
}

}  // namespace

FlakeBackdrop::FlakeBackdrop() : under_(widest_frame(), tallest_frame() * sprite_slot_limit) {
    kept_.reserve(sprite_slot_limit);
}

void FlakeBackdrop::draw(const FlakeTables& t, platform::Surface& target,
                         const platform::Surface& strip, std::int32_t redraw_pending) {
    kept_.clear();
    if (redraw_pending == 1) return;
    std::int32_t row = 0;
    for_each_drawn_flake(t, [&](std::int32_t x, std::int32_t y, const pictures::FlakeFrame& f) {
        platform::bit_blt(under_, 0, row, f.width, f.height, target, x, y, RasterOp::SrcCopy);
        platform::bit_blt(target, x, y, f.width, f.height, strip, f.left, f.top,
                          RasterOp::SrcPaint);
        kept_.push_back({x, y, f.width, f.height, row});
        row += f.height;
    });
}

void FlakeBackdrop::erase(platform::Surface& target) {
    for (auto k = kept_.rbegin(); k != kept_.rend(); ++k) {
        platform::bit_blt(target, k->x, k->y, k->width, k->height, under_, 0, k->row,
                          RasterOp::SrcCopy);
    }
    kept_.clear();
}

}  // namespace corvala
