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
    boxes_.clear();
    for (const QRect& r : changes) {
        Box box{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
        while (absorb_one_worth_joining(box)) continue;
        add(box);
    }
    std::vector<QRect> joined;
    for (const Box& b : boxes_) {
        if (!b.empty()) joined.emplace_back(b.left, b.top, b.width(), b.height());
    }
    for (int cell : used_cells_) cells_[cell].clear();
    used_cells_.clear();
    return joined;
}

void ChangeJoiner::prepare_cells(int width, int height) {
    const int columns = (width + (1 << cell_shift) - 1) >> cell_shift;
    const int rows = (height + (1 << cell_shift) - 1) >> cell_shift;
    if (columns == columns_ && rows == rows_) return;
    columns_ = columns;
    rows_ = rows;
    cells_.assign(static_cast<std::size_t>(columns) * rows, {});
}

// A box worth joining lies near: a gap beside the box costs at least its
// width times the box's height, and a gap above or below its height times
// the box's width and the rows, while one request fewer saves only 600.
bool ChangeJoiner::absorb_one_worth_joining(Box& box) {
    const int columns_near = static_cast<int>(request_cost / box.height() + row_cost) + 1;
    const int rows_near = static_cast<int>(request_cost / (box.width() + row_cost)) + 1;
    const Box near{box.left - columns_near, box.top - rows_near, box.right + columns_near,
                   box.bottom + rows_near};
    const int first_column = std::max(near.left, 0) >> cell_shift;
    const int last_column = std::min((near.right - 1) >> cell_shift, columns_ - 1);
    const int first_row = std::max(near.top, 0) >> cell_shift;
    const int last_row = std::min((near.bottom - 1) >> cell_shift, rows_ - 1);
    for (int row = first_row; row <= last_row; ++row) {
        for (int column = first_column; column <= last_column; ++column) {
            for (const Listed& listed : cells_[row * columns_ + column]) {
                const Box& kept = listed.box;
                const bool is_near = kept.left < near.right && near.left < kept.right &&
                                     kept.top < near.bottom && near.top < kept.bottom;
                if (!is_near || boxes_[listed.index].empty() || !box.worth_joining(kept)) {
                    continue;
                }
                box = box.bounding(kept);
                boxes_[listed.index].right = kept.left;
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
            std::vector<Listed>& cell = cells_[row * columns_ + column];
            if (cell.empty()) used_cells_.push_back(row * columns_ + column);
            cell.push_back({box, index});
        }
    }
}

}  // namespace corvala
