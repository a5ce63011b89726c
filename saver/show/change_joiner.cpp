// Every change is joined with any kept box worth joining, again as it grows,
// and then kept, so no two kept boxes are worth joining.
#include "saver/show/change_joiner.h"

#include <algorithm>
#include <cstdint>

namespace corvala {
namespace {

constexpr int cell_shift = 7;

}  // namespace

std::vector<QRect> ChangeJoiner::join(const std::vector<QRect>& changes, int width, int height) {
    prepare_cells(width, height);
    std::fill(counts_.begin(), counts_.end(), 0);
    boxes_.clear();
    for (const QRect& r : changes) {
        Box box{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
        while (absorb_one_worth_joining(box)) continue;
        add(box);
    }
    std::vector<QRect> joined;
    joined.reserve(boxes_.size());
    for (const Box& b : boxes_) {
        if (!b.empty()) joined.emplace_back(b.left, b.top, b.width(), b.height());
    }
    return joined;
}

void ChangeJoiner::prepare_cells(int width, int height) {
    const int columns = (width + (1 << cell_shift) - 1) >> cell_shift;
    const int rows = (height + (1 << cell_shift) - 1) >> cell_shift;
    if (columns == columns_ && rows == rows_) return;
    columns_ = columns;
    rows_ = rows;
    counts_.assign(static_cast<std::size_t>(columns) * rows, 0);
    listed_.resize(counts_.size() * capacity_);
}

// Kept boxes are never worth joining, so only a few fit in a cell; the
// places grow for all cells at once, keeping every cell's order.
void ChangeJoiner::widen_cells() {
    const int old_capacity = capacity_;
    const std::vector<Listed> old = std::move(listed_);
    capacity_ *= 2;
    listed_.assign(counts_.size() * capacity_, {});
    for (std::size_t c = 0; c < counts_.size(); ++c) {
        const Listed* from = old.data() + c * old_capacity;
        std::copy(from, from + counts_[c], cell(static_cast<int>(c)));
    }
}

// A box worth joining lies near: a gap beside the box costs at least its
// width times the box's height, and a gap above or below its height times
// the box's width and the rows, while one request fewer saves only its cost.
bool ChangeJoiner::absorb_one_worth_joining(Box& box) {
    constexpr int per_request = static_cast<int>(request_cost);
    constexpr int per_row = static_cast<int>(row_cost);
    const int columns_near = per_request / box.height() + per_row + 1;
    const int rows_near = per_request / (box.width() + per_row) + 1;
    const Box near{box.left - columns_near, box.top - rows_near, box.right + columns_near,
                   box.bottom + rows_near};
    const int first_column = std::max(near.left, 0) >> cell_shift;
    const int last_column = std::min((near.right - 1) >> cell_shift, columns_ - 1);
    const int first_row = std::max(near.top, 0) >> cell_shift;
    const int last_row = std::min((near.bottom - 1) >> cell_shift, rows_ - 1);
    for (int row = first_row; row <= last_row; ++row) {
        for (int column = first_column; column <= last_column; ++column) {
            const Listed* first = cell(row * columns_ + column);
            const Listed* end = first + counts_[row * columns_ + column];
            for (const Listed* listed = first; listed != end; ++listed) {
                const Box& kept = listed->box;
                // One branch for the four edges, whose outcome no pattern predicts.
                const bool is_near = (kept.left < near.right) & (near.left < kept.right) &
                                     (kept.top < near.bottom) & (near.top < kept.bottom);
                if (!is_near || !box.worth_joining(kept)) continue;
                box = box.bounding(kept);
                forget(listed->index);
                return true;
            }
        }
    }
    return false;
}

void ChangeJoiner::add(const Box& box) {
    const int index = static_cast<int>(boxes_.size());
    boxes_.push_back(box);
    for (int row = box.top >> cell_shift; row <= (box.bottom - 1) >> cell_shift; ++row) {
        for (int column = box.left >> cell_shift; column <= (box.right - 1) >> cell_shift;
             ++column) {
            const int c = row * columns_ + column;
            if (counts_[c] == capacity_) widen_cells();
            cell(c)[counts_[c]++] = {box, index};
        }
    }
}

void ChangeJoiner::forget(int index) {
    Box& box = boxes_[index];
    for (int row = box.top >> cell_shift; row <= (box.bottom - 1) >> cell_shift; ++row) {
        for (int column = box.left >> cell_shift; column <= (box.right - 1) >> cell_shift;
             ++column) {
            Listed* first = cell(row * columns_ + column);
            Listed* end = first + counts_[row * columns_ + column]--;
            Listed* listed =
                std::find_if(first, end, [index](const Listed& l) { return l.index == index; });
            std::copy(listed + 1, end, listed);
        }
    }
    box.right = box.left;
}

}  // namespace corvala
