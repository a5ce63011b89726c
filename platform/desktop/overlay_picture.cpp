// The overlay window takes no input: its events go on to the window under it.
#include "platform/desktop/overlay_picture.h"

#include "platform/desktop/x11_display.h"

// clang-format off
#include <X11/Xutil.h>
// clang-format on

namespace corvala::platform {

OverlayPicture::~OverlayPicture() { hide(); }

void OverlayPicture::hide() {
    Display* d = x11_display();
    if (d && window_) {
        XDestroyWindow(d, window_);
        XFlush(d);
    }
    window_ = 0;
    parent_ = 0;
    place_ = QRect();
}

bool OverlayPicture::show(unsigned long parent, const QRect& place, const QImage& picture) {
    Display* d = x11_display();
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    // A picture that cannot be shown takes the old one away with it, so the
    // caller's other way of showing it is not covered by a stale one.
    if (!d || parent == 0 || place.isEmpty() || !screen_is_rgb32(d) ||
        pixels.size() != place.size()) {
        hide();
        return false;
    }
    if (parent != parent_) hide();
    const int screen = DefaultScreen(d);
    const int depth = DefaultDepth(d, screen);
    // Xlib only reads the pixels; they stay the QImage's.
    XImage* image =
        XCreateImage(d, DefaultVisual(d, screen), depth, ZPixmap, 0,
                     reinterpret_cast<char*>(const_cast<uchar*>(pixels.constBits())), place.width(),
                     place.height(), 32, static_cast<int>(pixels.bytesPerLine()));
    if (!image) {
        hide();
        return false;
    }
    if (!window_) {
        // The screen's own depth and visual, whatever the parent's: the
        // background pixmap is made in them.
        XSetWindowAttributes attributes{};
        attributes.background_pixmap = None;
        attributes.border_pixel = 0;
        attributes.colormap = DefaultColormap(d, screen);
        window_ = XCreateWindow(d, parent, place.x(), place.y(), place.width(), place.height(), 0,
                                depth, InputOutput, DefaultVisual(d, screen),
                                CWBackPixmap | CWBorderPixel | CWColormap, &attributes);
        parent_ = parent;
        place_ = place;
        XMapRaised(d, window_);
    } else if (place != place_) {
        XMoveResizeWindow(d, window_, place.x(), place.y(), place.width(), place.height());
        place_ = place;
    }
    const Pixmap background = pixmap_of(d, window_, image);
    image->data = nullptr;
    XDestroyImage(image);
    // The window keeps the pixmap for as long as it needs it.
    XSetWindowBackgroundPixmap(d, window_, background);
    XClearWindow(d, window_);
    XFreePixmap(d, background);
    XFlush(d);
    return true;
}

}  // namespace corvala::platform
