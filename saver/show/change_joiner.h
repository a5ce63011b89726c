// Joins the changed areas of an image into the rectangles the screen
// receives: two become their bounding rectangle when they overlap, or when
// the bounding rectangle costs the window system less than both. What is left
// is disjoint and covers every change.
#pragma once

#include <QRect>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace corvala {

class ChangeJoiner {
  public:
    // The changes, each inside a width x height image, joined.
    std::vector<QRect> join(const std::vector<QRect>& changes, int width, int height);

  private:
    // Measured on Xvfb, copying a rectangle from shared memory costs about as
    // much as copying 250 pixels more, and every row a few pixels more: two
    // flakes' boxes side by side are sent as one up to a gap of about 20
    // pixels, and the pixels sent stay close to the boxes' own.
    static constexpr std::int64_t request_cost = 250;
    static constexpr std::int64_t row_cost = 8;

    // A rectangle by its edges, right and bottom excluded; empty once joined
    // into another.
    struct Box {
        int left;
        int top;
        int right;
        int bottom;

        bool empty() const { return right <= left; }
        int width() const { return right - left; }
        int height() const { return bottom - top; }
        std::int64_t receiving_cost() const {
            return request_cost + row_cost * height() +
                   static_cast<std::int64_t>(width()) * height();
        }
        Box bounding(const Box& other) const {
            return {std::min(left, other.left), std::min(top, other.top),
                    std::max(right, other.right), std::max(bottom, other.bottom)};
        }
        bool worth_joining(const Box& other) const {
            const bool overlap = left < other.right && other.left < right && top < other.bottom &&
                                 other.top < bottom;
            return overlap ||
                   bounding(other).receiving_cost() <= receiving_cost() + other.receiving_cost();
        }
    };

    // A kept box listed in a cell, with its place in boxes_; a copy, as most
    // boxes met are too far to join and their place is then never read.
    struct Listed {
        Box box;
        int index;
    };

    void prepare_cells(int width, int height);
    bool absorb_one_worth_joining(Box& box);
    void add(const Box& box);
    void forget(int index);
    void widen_cells();
    Listed* cell(int index) { return listed_.data() + static_cast<std::size_t>(index) * capacity_; }

    // Joined ones are empty.
    std::vector<Box> boxes_;
    // The boxes kept so far, by the square cells of the image they touch,
    // so that a box meets only its neighbours: each cell has capacity_
    // places in one shared block, the first counts_[cell] of them listing
    // its boxes, oldest first. A box leaves its cells when it is joined.
    std::vector<Listed> listed_;
    std::vector<int> counts_;
    int capacity_ = 8;
    int columns_ = 0;
    int rows_ = 0;
};

}  // namespace corvala
