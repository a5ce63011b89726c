// Root-window wallpaper. The pixmap is made on a connection of its own that
// closes with RetainPermanent, so the picture outlives the program; the
// pixmap a previous run left behind is freed when both properties name it.
#include "platform/desktop/wallpaper.h"

#include <QImage>
#include <cstdlib>

#include "platform/core/visual_channels.h"
#include "platform/desktop/x11_display.h"

// Qt before Xlib: Xlib's macros (Status, None, ...) clash with Qt's headers.
// clang-format off
#include <X11/Xatom.h>
#include <X11/Xutil.h>
// clang-format on

namespace corvala::platform {
namespace {

Pixmap root_property_pixmap(Display* d, Window root, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Pixmap pixmap = None;
    if (XGetWindowProperty(d, root, property, 0, 1, False, XA_PIXMAP, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        if (type == XA_PIXMAP && format == 32 && count == 1) {
            pixmap = *reinterpret_cast<Pixmap*>(data);
        }
        XFree(data);
    }
    return pixmap;
}

int ignore_errors(Display*, XErrorEvent*) { return 0; }

void free_previous_wallpaper(Display* d, Window root, Atom root_pmap, Atom esetroot_pmap) {
    const Pixmap a = root_property_pixmap(d, root, root_pmap);
    const Pixmap b = root_property_pixmap(d, root, esetroot_pmap);
    if (a != None && a == b) XKillClient(d, a);
}

// The picture in the root visual's own pixel layout: its channel masks,
// bits per pixel and byte order, whatever the depth.
XImage* in_screen_format(Display* d, const QImage& image) {
    const int screen = DefaultScreen(d);
    Visual* visual = DefaultVisual(d, screen);
    XImage* ximage = XCreateImage(d, visual, static_cast<unsigned>(DefaultDepth(d, screen)),
                                  ZPixmap, 0, nullptr, static_cast<unsigned>(image.width()),
                                  static_cast<unsigned>(image.height()), 32, 0);
    if (!ximage) return nullptr;
    ximage->data = static_cast<char*>(
        std::malloc(static_cast<std::size_t>(ximage->bytes_per_line) * image.height()));
    if (!ximage->data) {
        XDestroyImage(ximage);
        return nullptr;
    }
    const VisualChannels channels(visual->red_mask, visual->green_mask, visual->blue_mask);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) XPutPixel(ximage, x, y, channels.pixel(row[x]));
    }
    return ximage;
}

}  // namespace

bool set_root_wallpaper(const std::string& bitmap_path) {
    QImage picture(QString::fromStdString(bitmap_path));
    if (picture.isNull()) return false;
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    auto* previous_handler = XSetErrorHandler(ignore_errors);
    const Window root = DefaultRootWindow(d);
    const int screen = DefaultScreen(d);
    const QImage image = picture
                             .scaled(DisplayWidth(d, screen), DisplayHeight(d, screen),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    XImage* ximage = in_screen_format(d, image);
    if (!ximage) {
        XCloseDisplay(d);
        XSetErrorHandler(previous_handler);
        return false;
    }
    const Atom root_pmap = XInternAtom(d, "_XROOTPMAP_ID", False);
    const Atom esetroot_pmap = XInternAtom(d, "ESETROOT_PMAP_ID", False);
    XGrabServer(d);
    free_previous_wallpaper(d, root, root_pmap, esetroot_pmap);
    Pixmap pixmap = pixmap_of(d, root, ximage);
    XDestroyImage(ximage);
    for (const Atom property : {root_pmap, esetroot_pmap}) {
        XChangeProperty(d, root, property, XA_PIXMAP, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&pixmap), 1);
    }
    XSetWindowBackgroundPixmap(d, root, pixmap);
    XClearWindow(d, root);
    XUngrabServer(d);
    XSetCloseDownMode(d, RetainPermanent);
    XCloseDisplay(d);
    XSetErrorHandler(previous_handler);
    return true;
}

}  // namespace corvala::platform
