/*
 * Holds the visible surface's pixels together with two lists: areas changed and not yet taken, and
 * copies queued from a single source surface. A queued copy is performed lazily, when image or
 * copy_from next touches the pixels, or when take_changes finds anything to send. Every area is
 * clipped to the image as it is recorded. take_changes joins the pending areas with joiner_ and
 * empties the list, while resize and use_memory drop both the queue and the pending areas.
 */
#include "saver/show/screen_presenter.h"

#include <algorithm>
#include <utility>

namespace corvala {

void ScreenPresenter::resize(int width, int height) {
    image_.resize(width, height);
    // Queued and pending areas refer to the old pixels, so they are dropped rather than applied.
    drop_queue();
    pending_.clear();
}

void ScreenPresenter::use_memory(std::uint8_t* pixels, int width, int height, int bytes_per_line) {
    image_.use_memory(pixels, width, height, bytes_per_line);
    drop_queue();
    pending_.clear();
}

platform::Surface& ScreenPresenter::image() {
    // Whoever reads or writes the pixels sees the queue already applied.
    perform_queued_copies();
    return image_;
}

void ScreenPresenter::copy_from(const platform::Surface& src, int x, int y, int w, int h, int sx,
                                int sy) {
    perform_queued_copies();
    platform::bit_blt(image_, x, y, w, h, src, sx, sy, platform::RasterOp::SrcCopy);
    mark_changed(QRect(x, y, w, h));
}

void ScreenPresenter::mark_changed(const QRect& area) { add_inside(pending_, area); }

void ScreenPresenter::mark_changed(const std::vector<QRect>& areas) {
    const int width = image_.width();
    const int height = image_.height();
    for (const QRect& area : areas) add_inside(pending_, area, width, height);
}

void ScreenPresenter::add_inside(std::vector<QRect>& areas, const QRect& area) const {
    add_inside(areas, area, image_.width(), image_.height());
}

void ScreenPresenter::add_inside(std::vector<QRect>& areas, const QRect& area, int width,
                                 int height) {
    // QRect's right() and bottom() are inclusive, hence the +1. An area at x -5 with width 10 on
    // the image becomes left 0, width 5. An area entirely outside the image adds nothing.
    const int left = std::max(area.left(), 0);
    const int top = std::max(area.top(), 0);
    const int right = std::min(area.right() + 1, width);
    const int bottom = std::min(area.bottom() + 1, height);
    if (left < right && top < bottom) areas.emplace_back(left, top, right - left, bottom - top);
}

void ScreenPresenter::queue_copy_from(const platform::Surface& src, const QRect& area) {
    // A queue sharing the image's own pixels would make the image leave its
    // memory at the next write.
    if (src.image().constBits() == image_.image().constBits()) {
        copy_from(src, area.x(), area.y(), area.width(), area.height(), area.x(), area.y());
        return;
    }
    // A different source performs the current queue first, so the queue never holds more than one
    // source.
    if (src.image().constBits() != queued_source_.image().constBits()) {
        perform_queued_copies();
        queued_source_ = src;
    }
    queued_areas_.push_back(area);
    add_inside(unsent_, area);
}

// Returns the queued areas still unsent, but only when the queue's source is the one given. The
// caller can then send those from the source directly. Once taken, they are not added to pending
// when the copies are performed, although the copies themselves stay queued.
std::vector<QRect> ScreenPresenter::take_unsent_queued_from(const platform::Surface& source) {
    if (queued_areas_.empty() || source.image().constBits() != queued_source_.image().constBits()) {
        return {};
    }
    return std::exchange(unsent_, {});
}

// Once copied, the areas not yet received are changes of the image like any.
void ScreenPresenter::perform_queued_copies() {
    if (queued_areas_.empty()) return;
    platform::copy_areas(image_, queued_source_, std::move(queued_areas_));
    pending_.insert(pending_.end(), unsent_.begin(), unsent_.end());
    drop_queue();
}

void ScreenPresenter::drop_queue() {
    queued_areas_.clear();
    unsent_.clear();
    queued_source_ = platform::Surface();
}

std::vector<QRect> ScreenPresenter::take_changes() {
    // What the screen received from the queue's source can wait; anything
    // else read from the image needs the queue performed first.
    if (!pending_.empty() || !unsent_.empty()) perform_queued_copies();
    // Joins after clipping, so the joined areas stay within the image.
    std::vector<QRect> joined = joiner_.join(pending_, image_.width(), image_.height());
    pending_.clear();
    return joined;
}

}  // namespace corvala
