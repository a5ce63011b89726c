#include "saver/show/screen_presenter.h"

namespace corvala {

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
    std::vector<QRect> joined = joiner_.join(pending_, image_.width(), image_.height());
    pending_.clear();
    return joined;
}

}  // namespace corvala
