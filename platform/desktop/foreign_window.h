// Windows of other programs, named by their X window id: whether one exists,
// the size of its client area, and placing one of our widgets inside it and
// taking it back. A window that vanishes between two calls only makes a call
// fail; it never raises an X error that ends the program.
#pragma once

#include <QSize>
#include <cstdint>
#include <optional>

class QWidget;
class QWindow;

namespace corvala::platform {

bool x11_window_exists(std::int64_t window_id);

// The window's size in pixels; nullopt when there is no such window.
std::optional<QSize> x11_client_size(std::int64_t window_id);

// The widget's native window becomes a child of the foreign window, at the
// widget's position within it. Keep the returned foreign window alive while
// the widget sits in it; nullptr when there is no such window.
QWindow* place_in_foreign_window(QWidget& widget, std::int64_t window_id);

// The widget's native window becomes a child of the owner's native window.
void take_back_into(QWidget& widget, QWidget& owner);

// The X window id of the widget's native window (created when missing).
std::uint32_t native_window_id(QWidget& widget);

}  // namespace corvala::platform
