// Joining changed areas. Two rectangles become their bounding rectangle when
// they overlap, or when the bounding rectangle costs less to receive than
// both; this repeats until no pair is left to join, so what remains is
// disjoint. Measured on the X server, a request costs about as much as
// copying 600 pixels, and every row of a rectangle a few pixels more.
#include "saver/show/screen_presenter.h"

#include <algorithm>
#include <cstdint>

namespace corvala {
namespace {

constexpr std::int64_t request_cost = 600;
constexpr std::int64_t row_cost = 8;

// A rectangle by its edges, right and bottom excluded; empty once joined
// into another.
struct Box {
    int left;
    int top;
    int right;
    int bottom;

    bool empty() const { return right <= left; }
    int height() const { return bottom - top; }
    std::int64_t receiving_cost() const {
        return request_cost + row_cost * height() +
               static_cast<std::int64_t>(right - left) * height();
    }
};

Box bounding(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

bool worth_joining(const Box& a, const Box& b) {
    const bool overlap =
        a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    return overlap || bounding(a, b).receiving_cost() <= a.receiving_cost() + b.receiving_cost();
}

// How far a box can lie from b and still be worth joining: the gap alone
// costs at least its width times b's height to the right, and its height
// times b's width (and the rows) below or above.
struct Reach {
    int right;
    int rows;
};

Reach reach_of(const Box& b) {
    return {b.right + static_cast<int>(request_cost / b.height() + row_cost),
            static_cast<int>(request_cost / (b.right - b.left + row_cost) + 1)};
}

// One pass over the boxes sorted by their left edge; joined ones are
// removed, and the rest stay sorted, as a join keeps the left edge. True
// when any pair was joined.
bool join_pass(std::vector<Box>& boxes) {
    bool joined = false;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        Box& box = boxes[i];
        if (box.empty()) continue;
        Reach reach = reach_of(box);
        for (std::size_t j = i + 1; j < boxes.size() && boxes[j].left <= reach.right; ++j) {
            Box& other = boxes[j];
            if (other.top - box.bottom >= reach.rows || box.top - other.bottom >= reach.rows ||
                other.empty() || !worth_joining(box, other)) {
                continue;
            }
            // The left edge stays, as the boxes are sorted by it.
            box = bounding(box, other);
            reach = reach_of(box);
            other.right = other.left;
            joined = true;
        }
    }
    std::erase_if(boxes, [](const Box& b) { return b.empty(); });
    return joined;
}

}  // namespace

void ScreenPresenter::resize(int width, int height) {
    image_.resize(width, height);
    pending_.clear();
}

void ScreenPresenter::use_memory(std::uint8_t* pixels, int width, int height, int bytes_per_line) {
    image_.use_memory(pixels, width, height, bytes_per_line);
    pending_.clear();
}

void ScreenPresenter::copy_from(const platform::Surface& src, int x, int y, int w, int h, int sx,
                                int sy) {
    platform::bit_blt(image_, x, y, w, h, src, sx, sy, platform::RasterOp::SrcCopy);
    mark_changed(QRect(x, y, w, h));
}

void ScreenPresenter::mark_changed(const QRect& area) {
    const QRect clipped = area.intersected(QRect(0, 0, image_.width(), image_.height()));
    if (!clipped.isEmpty()) pending_.push_back(clipped);
}

std::vector<QRect> ScreenPresenter::take_changes() {
    std::vector<Box> boxes;
    boxes.reserve(pending_.size());
    for (const QRect& r : pending_) {
        boxes.push_back({r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    }
    pending_.clear();
    std::sort(boxes.begin(), boxes.end(),
              [](const Box& a, const Box& b) { return a.left < b.left; });
    // A pass may grow a box into one that it had already passed by.
    while (join_pass(boxes)) continue;
    std::vector<QRect> merged;
    merged.reserve(boxes.size());
    for (const Box& b : boxes) merged.emplace_back(b.left, b.top, b.right - b.left, b.height());
    return merged;
}

}  // namespace corvala
