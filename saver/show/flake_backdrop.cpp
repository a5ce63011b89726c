// Every walk clips a flake's places to the target the same way, and keeps
// what lay under a place by its unclipped corner, so what is put back is
// exactly what was kept.
#include "saver/show/flake_backdrop.h"

#include <algorithm>
#include <cstdlib>

#include "pictures/flake_frames.h"
#include "platform/core/pixel_rows.h"
#include "saver/show/flake_drawing.h"

namespace corvala {
namespace {

using pictures::frame_table;
using platform::copy_pixels;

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

constexpr int widest = widest_frame();
constexpr int tallest = tallest_frame();

}  // namespace

// The target and the strip, their rows asked of their images once a pass.
struct FlakeBackdrop::Pixels {
    std::uint32_t* target;
    qsizetype target_stride;
    Box inside;
    const std::uint32_t* strip;
    qsizetype strip_stride;

    Pixels(platform::Surface& target_surface, const platform::Surface& strip_surface)
        : target(reinterpret_cast<std::uint32_t*>(target_surface.image().bits())),
          target_stride(target_surface.image().bytesPerLine() / 4),
          inside{0, 0, target_surface.width(), target_surface.height()},
          strip(reinterpret_cast<const std::uint32_t*>(strip_surface.image().constBits())),
          strip_stride(strip_surface.image().bytesPerLine() / 4) {}

    std::uint32_t* row(std::int32_t y) const { return target + y * target_stride; }
    Box clip(const Box& b) const {
        return {std::max(b.left, inside.left), std::max(b.top, inside.top),
                std::min(b.right, inside.right), std::min(b.bottom, inside.bottom)};
    }
};

// What is kept and the lists of a pass grow to what the show's flakes need
// in its first frame and keep their room; later frames allocate nothing.
FlakeBackdrop::FlakeBackdrop() = default;

std::uint32_t* FlakeBackdrop::kept_row(std::int32_t slot, std::int32_t row) {
    return under_.data() + (static_cast<std::size_t>(slot) * tallest + row) * widest;
}

void FlakeBackdrop::forget() {
    drawn_.fill(Box{});
    drawn_count_ = 0;
}

void FlakeBackdrop::add_move(std::int32_t slot, std::int32_t frame, const Box& to,
                             const Pixels& p) {
    const Box& from = drawn_[slot];
    // One walk keeps each row of the new place after putting back the same
    // row of the old one, so the new place must not lie higher, and both
    // places must be the same size, sharing the slot's kept rows.
    const std::int32_t width = to.right - to.left;
    const std::int32_t height = to.bottom - to.top;
    const bool one_walk = !from.empty() && !to.empty() && to.top >= from.top &&
                          from.right - from.left == width && from.bottom - from.top == height &&
                          to.top - from.top <= height && std::abs(to.left - from.left) <= width;
    const auto index = static_cast<std::int32_t>(moves_.size());
    moves_.push_back({slot, frame, from, to, one_walk});
    moved_[slot] = 1;
    const Box from_inside = p.clip(from);
    const Box to_inside = p.clip(to);
    if (one_walk && !from_inside.empty() && !to_inside.empty()) {
        reaches_.push_back(
            {{std::min(from_inside.left, to_inside.left), std::min(from_inside.top, to_inside.top),
              std::max(from_inside.right, to_inside.right),
              std::max(from_inside.bottom, to_inside.bottom)},
             index});
        return;
    }
    if (!from_inside.empty()) reaches_.push_back({from_inside, index});
    if (!to_inside.empty()) reaches_.push_back({to_inside, index});
}

void FlakeBackdrop::plan(const FlakeTables& t, std::int32_t redraw_pending, const Pixels& p) {
    moves_.clear();
    reaches_.clear();
    std::int32_t drawn_met = 0;
    const std::int32_t count = t.sprite_count;
    // Room for every flake's move and its box at once, rather than doubling
    // up to it; few flakes have two boxes (a relaunch).
    moves_.reserve(static_cast<std::size_t>(std::max(count, drawn_count_)));
    reaches_.reserve(moves_.capacity() + moves_.capacity() / 8);
    for (std::int32_t k = 1; k <= count; ++k) {
        const std::int32_t s = t.draw_order[k];
        if (t.sprite_active[s] == 0) continue;
        const std::int32_t frame = t.sprite_frame[s];
        Box to;
        if (redraw_pending != 1) {
            const auto& f = frame_table[frame];
            to.left = pixel_of(t.sprite_x[s]);
            to.top = pixel_of(t.sprite_y[s]);
            to.right = to.left + f.width;
            to.bottom = to.top + f.height;
        }
        drawn_met += !drawn_[s].empty();
        add_move(s, frame, to, p);
    }
    // A flake drawn and no longer among the active ones leaves the picture.
    if (drawn_met < drawn_count_) {
        for (std::int32_t s = 1; s <= sprite_slot_limit; ++s) {
            if (!drawn_[s].empty() && !moved_[s]) add_move(s, 0, Box{}, p);
        }
    }
    for (const Move& m : moves_) moved_[m.slot] = 0;
}

// The boxes in order of their tops, each met with those that start above its
// bottom. Flakes are a few rows tall and drawn from the top of the screen
// down, so the order needs little sorting and each box meets few others.
void FlakeBackdrop::find_crowded() {
    crowded_.assign(moves_.size(), 0);
    for (std::size_t i = 1; i < reaches_.size(); ++i) {
        const Reach r = reaches_[i];
        std::size_t j = i;
        for (; j > 0 && reaches_[j - 1].box.top > r.box.top; --j) reaches_[j] = reaches_[j - 1];
        reaches_[j] = r;
    }
    for (std::size_t i = 0; i < reaches_.size(); ++i) {
        const Box& a = reaches_[i].box;
        for (std::size_t j = i + 1; j < reaches_.size() && reaches_[j].box.top < a.bottom; ++j) {
            const Box& b = reaches_[j].box;
            if (reaches_[j].move == reaches_[i].move || b.left >= a.right || a.left >= b.right) {
                continue;
            }
            crowded_[reaches_[i].move] = 1;
            crowded_[reaches_[j].move] = 1;
        }
    }
}

// The rows of a place inside the target, from row y down: the target's, the
// kept image's and, for a new place, the strip's, each at the place's first
// column inside the target.
struct FlakeBackdrop::Rows {
    std::uint32_t* target;
    std::uint32_t* kept;
    const std::uint32_t* flake;
    std::int32_t width;

    Rows(const Pixels& p, std::uint32_t* kept_rows, const Box& place, const Box& inside,
         std::int32_t y, const pictures::FlakeFrame& f)
        : target(p.row(y) + inside.left),
          kept(kept_rows + (y - place.top) * widest + inside.left - place.left),
          flake(p.strip + (f.top + y - place.top) * p.strip_stride + f.left + inside.left -
                place.left),
          width(inside.right - inside.left) {}

    void next(const Pixels& p) {
        target += p.target_stride;
        kept += widest;
        flake += p.strip_stride;
    }
};

void FlakeBackdrop::put_back(const Move& m, const Pixels& p) {
    const Box inside = p.clip(m.from);
    Rows rows(p, kept_row(m.slot, 0), m.from, inside, inside.top, frame_table[0]);
    for (std::int32_t y = inside.top; y < inside.bottom; ++y, rows.next(p)) {
        copy_pixels(rows.target, rows.kept, rows.width);
    }
}

void FlakeBackdrop::keep(const Move& m, const Pixels& p) {
    const Box inside = p.clip(m.to);
    Rows rows(p, kept_row(m.slot, 0), m.to, inside, inside.top, frame_table[m.frame]);
    for (std::int32_t y = inside.top; y < inside.bottom; ++y, rows.next(p)) {
        copy_pixels(rows.kept, rows.target, rows.width);
    }
}

void FlakeBackdrop::draw(const Move& m, const Pixels& p) {
    const Box inside = p.clip(m.to);
    Rows rows(p, kept_row(m.slot, 0), m.to, inside, inside.top, frame_table[m.frame]);
    for (std::int32_t y = inside.top; y < inside.bottom; ++y, rows.next(p)) {
        platform::or_pixels(rows.target, rows.flake, rows.width);
    }
}

// Row by row over both places: the old place's row put back, then the new
// place's row kept and drawn. The new place lies no higher than the old, so
// the rows fall into three runs: the old place's alone, both, the new
// place's alone. Where the places overlap, the row kept is the one just put
// back; the kept row written is one the walk has already read.
void FlakeBackdrop::walk(const Move& m, const Pixels& p) {
    if (!m.one_walk) {
        put_back(m, p);
        keep(m, p);
        draw(m, p);
        return;
    }
    const Box from = p.clip(m.from);
    const Box to = p.clip(m.to);
    std::uint32_t* const kept = kept_row(m.slot, 0);
    Rows old_rows(p, kept, m.from, from, from.top, frame_table[0]);
    Rows new_rows(p, kept, m.to, to, to.top, frame_table[m.frame]);
    std::int32_t y = from.top;
    for (; y < std::min(from.bottom, to.top); ++y, old_rows.next(p)) {
        copy_pixels(old_rows.target, old_rows.kept, old_rows.width);
    }
    for (; y < std::min(from.bottom, to.bottom); ++y, old_rows.next(p), new_rows.next(p)) {
        copy_pixels(old_rows.target, old_rows.kept, old_rows.width);
        platform::keep_and_or_pixels(new_rows.target, new_rows.kept, new_rows.flake,
                                     new_rows.width);
    }
    for (y = std::max(y, to.top); y < to.bottom; ++y, new_rows.next(p)) {
        platform::keep_and_or_pixels(new_rows.target, new_rows.kept, new_rows.flake,
                                     new_rows.width);
    }
}

void FlakeBackdrop::move(const FlakeTables& tables, platform::Surface& target,
                         const platform::Surface& strip, std::int32_t redraw_pending) {
    if (tables.sprite_count == 0 && drawn_count_ == 0) {
        changed_.clear();
        return;
    }
    const Pixels p(target, strip);
    plan(tables, redraw_pending, p);
    std::int32_t last_slot = 0;
    for (const Move& m : moves_) last_slot = std::max(last_slot, m.slot);
    const auto kept_size = static_cast<std::size_t>(last_slot + 1) * tallest * widest;
    if (under_.size() < kept_size) under_.resize(kept_size);
    find_crowded();
    for (std::size_t i = 0; i < moves_.size(); ++i) {
        if (!crowded_[i]) walk(moves_[i], p);
    }
    // Crowded flakes: every old place put back before any new one is kept,
    // and every new one kept before any is drawn.
    for (std::size_t i = 0; i < moves_.size(); ++i) {
        if (crowded_[i]) put_back(moves_[i], p);
    }
    for (std::size_t i = 0; i < moves_.size(); ++i) {
        if (crowded_[i]) keep(moves_[i], p);
    }
    for (std::size_t i = 0; i < moves_.size(); ++i) {
        if (crowded_[i]) draw(moves_[i], p);
    }
    changed_.clear();
    changed_.reserve(reaches_.size());
    for (const Reach& r : reaches_) {
        changed_.emplace_back(r.box.left, r.box.top, r.box.right - r.box.left,
                              r.box.bottom - r.box.top);
    }
    drawn_count_ = 0;
    for (const Move& m : moves_) {
        const bool shown = !p.clip(m.to).empty();
        drawn_[m.slot] = shown ? m.to : Box{};
        drawn_count_ += shown;
    }
}

void FlakeBackdrop::erase(platform::Surface& target) {
    changed_.clear();
    if (drawn_count_ == 0) return;
    const Pixels p(target, target);
    for (std::int32_t s = 1; s <= sprite_slot_limit; ++s) {
        if (drawn_[s].empty()) continue;
        const Move m{s, 0, drawn_[s], Box{}, false};
        put_back(m, p);
        const Box inside = p.clip(m.from);
        changed_.emplace_back(inside.left, inside.top, inside.right - inside.left,
                              inside.bottom - inside.top);
    }
    forget();
}

}  // namespace corvala
