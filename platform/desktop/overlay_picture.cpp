// The overlay window takes no input: its events go on to the window under it.
#include "platform/desktop/overlay_picture.h"

#include "platform/desktop/x11_display.h"

// clang-format off
#include <X11/Xutil.h>
// clang-format on

namespace corvala::platform {

OverlayPicture::~OverlayPicture() { release(); }

void OverlayPicture::release() {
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
    if (!d || parent == 0 || place.isEmpty() || !screen_is_rgb32(d)) return false;
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    if (pixels.size() != place.size()) return false;
    if (parent != parent_) release();
    const int depth = DefaultDepth(d, DefaultScreen(d));
    if (!window_) {
        XSetWindowAttributes attributes{};
        attributes.background_pixmap = None;
        window_ =
            XCreateWindow(d, parent, place.x(), place.y(), place.width(), place.height(), 0,
                          CopyFromParent, InputOutput, CopyFromParent, CWBackPixmap, &attributes);
        parent_ = parent;
        place_ = place;
        XMapRaised(d, window_);
    } else if (place != place_) {
        XMoveResizeWindow(d, window_, place.x(), place.y(), place.width(), place.height());
        place_ = place;
    }
    const Pixmap background = XCreatePixmap(d, window_, place.width(), place.height(), depth);
    XImage image{};
    image.width = pixels.width();
    image.height = pixels.height();
    image.format = ZPixmap;
    // Xlib only reads the pixels.
    image.data = reinterpret_cast<char*>(const_cast<uchar*>(pixels.constBits()));
    image.byte_order = LSBFirst;
    image.bitmap_unit = 32;
    image.bitmap_bit_order = LSBFirst;
    image.bitmap_pad = 32;
    image.depth = depth;
    image.bytes_per_line = static_cast<int>(pixels.bytesPerLine());
    image.bits_per_pixel = 32;
    image.red_mask = 0xff0000;
    image.green_mask = 0xff00;
    image.blue_mask = 0xff;
    if (XInitImage(&image)) {
        const GC gc = XCreateGC(d, background, 0, nullptr);
        XPutImage(d, background, gc, &image, 0, 0, 0, 0, place.width(), place.height());
        XFreeGC(d, gc);
        // The window keeps the pixmap for as long as it needs it.
        XSetWindowBackgroundPixmap(d, window_, background);
        XClearWindow(d, window_);
    }
    XFreePixmap(d, background);
    XFlush(d);
    return true;
}

void OverlayPicture::hide() { release(); }

}  // namespace corvala::platform
