// Merging changed areas into horizontal bands. A band is a fixed run of rows;
// in each band the changed columns become a few intervals, and neighbouring
// bands with the same intervals join. Rectangles of one band share their top
// and bottom, so a region built from them keeps them as they are.
#include "saver/show/screen_presenter.h"

#include <algorithm>

namespace corvala {
namespace {

// Rows per band, and the widest gap between two changed intervals of a band
// that is still sent as part of one rectangle: a request costs about as much
// as copying a few thousand pixels.
constexpr int band_rows = 32;
constexpr int joined_gap = 96;

}  // namespace

void ScreenPresenter::resize(int width, int height) {
    image_.resize(width, height);
    forget_changes();
}

void ScreenPresenter::use_memory(std::uint8_t* pixels, int width, int height, int bytes_per_line) {
    image_.use_memory(pixels, width, height, bytes_per_line);
    forget_changes();
}

void ScreenPresenter::forget_changes() {
    pending_.clear();
    bands_.assign((image_.height() + band_rows - 1) / band_rows, {});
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

void ScreenPresenter::merge_band(std::vector<Interval>& intervals) const {
    std::sort(intervals.begin(), intervals.end(),
              [](const Interval& a, const Interval& b) { return a.left < b.left; });
    std::size_t kept = 0;
    for (std::size_t i = 1; i < intervals.size(); ++i) {
        if (intervals[i].left <= intervals[kept].right + joined_gap) {
            intervals[kept].right = std::max(intervals[kept].right, intervals[i].right);
        } else {
            intervals[++kept] = intervals[i];
        }
    }
    if (!intervals.empty()) intervals.resize(kept + 1);
}

std::vector<QRect> ScreenPresenter::take_changes() {
    std::vector<QRect> merged;
    if (pending_.empty()) return merged;
    for (const QRect& r : pending_) {
        for (int band = r.top() / band_rows; band <= r.bottom() / band_rows; ++band) {
            bands_[band].push_back({r.left(), r.right() + 1});
        }
    }
    pending_.clear();

    const int height = image_.height();
    std::size_t first_of_previous = 0;
    const std::vector<Interval>* previous = nullptr;
    for (std::size_t band = 0; band < bands_.size(); ++band) {
        std::vector<Interval>& intervals = bands_[band];
        merge_band(intervals);
        const int top = static_cast<int>(band) * band_rows;
        const int rows = std::min(band_rows, height - top);
        if (previous && !intervals.empty() && intervals == *previous) {
            for (std::size_t i = first_of_previous; i < merged.size(); ++i) {
                merged[i].setBottom(merged[i].bottom() + rows);
            }
        } else {
            first_of_previous = merged.size();
            for (const Interval& iv : intervals) {
                merged.emplace_back(iv.left, top, iv.right - iv.left, rows);
            }
        }
        previous = intervals.empty() ? nullptr : &intervals;
    }
    for (auto& intervals : bands_) intervals.clear();
    return merged;
}

}  // namespace corvala
