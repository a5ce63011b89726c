/*
 * Turns a layout into the rectangle a show fills, falling back from an out-of-range primary to
 * monitor 0 and then to the whole root, and converts rectangles between device and logical pixels.
 */
#include "platform/core/screen_layout.h"

#include <QRectF>

namespace corvala::platform {

ScreenLayout ScreenLayout::whole(int width, int height) {
    return {QSize(width, height), {QRect(0, 0, width, height)}, 0};
}

QRect ScreenLayout::primary_area() const {
    const QRect whole_root(QPoint(0, 0), root);
    if (monitors.empty()) return whole_root;
    // A primary index out of range is handled like -1: primary 3 with two monitors picks monitor
    // 0.
    const std::size_t chosen = primary >= 0 && static_cast<std::size_t>(primary) < monitors.size()
                                   ? static_cast<std::size_t>(primary)
                                   : 0;
    const QRect area = monitors[chosen].intersected(whole_root);
    return area.isEmpty() ? whole_root : area;
}

QRect to_logical(const QRect& device, double ratio) {
    return QRect(qRound(device.x() / ratio), qRound(device.y() / ratio),
                 qRound(device.width() / ratio), qRound(device.height() / ratio));
}

QRect to_device(const QRect& logical, double ratio) {
    // toAlignedRect rounds outward: logical (1,1,3,3) at ratio 1.5 scales to x 1.5 to 6, which
    // becomes (1,1,5,5).
    return QRectF(logical.x() * ratio, logical.y() * ratio, logical.width() * ratio,
                  logical.height() * ratio)
        .toAlignedRect();
}

}  // namespace corvala::platform
