// Where the monitors lie on the X screen a show covers, in device pixels: the
// root window's size and each active monitor's rectangle on it. Monitors may
// overlap (a mirrored output), leave parts of the root uncovered, or be
// missing altogether (no output has an active mode).
#pragma once

#include <QRect>
#include <QSize>
#include <vector>

namespace corvala::platform {

struct ScreenLayout {
    QSize root;
    // In the server's order.
    std::vector<QRect> monitors;
    // Index of the primary monitor; -1 when none is marked primary.
    int primary = -1;

    // One monitor that covers the whole root.
    static ScreenLayout whole(int width, int height);

    // The part of the root on the primary monitor (the first one when none
    // is marked); the whole root when no monitor shows any of it.
    QRect primary_area() const;

    bool operator==(const ScreenLayout&) const = default;
};

// A rectangle of device pixels in the toolkit's logical pixels, at the given
// device pixel ratio; each value rounded to the nearest.
QRect to_logical(const QRect& device, double ratio);

// A rectangle of logical pixels in device pixels: the smallest that covers it.
QRect to_device(const QRect& logical, double ratio);

}  // namespace corvala::platform
