// MIT-SHM image on the layer's own Xlib connection.
#include "platform/desktop/shared_canvas.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <chrono>

#include "platform/desktop/x11_display.h"

// clang-format off
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
// clang-format on

namespace corvala::platform {

struct SharedCanvas::Parts {
    Display* display = nullptr;
    XImage* image = nullptr;
    XShmSegmentInfo segment{};
    bool shared = false;
    GC gc = nullptr;
    unsigned long gc_window = 0;
    // The event the server sends once it has read a put's last rectangle,
    // how many such events have not been taken yet, and when the last put
    // was sent.
    int completion_type = 0;
    int unread_puts = 0;
    std::chrono::steady_clock::time_point last_put;
};

namespace {

// Taking the server's events costs a system call, more than a small frame's
// drawing. A put sent this long ago has been read unless the server is far
// behind, and then the screen lags anyway: only younger puts are waited for,
// and the events of older ones are taken once this many have gathered.
constexpr auto surely_read_after = std::chrono::milliseconds(10);
constexpr int events_taken_in_bulk = 64;

}  // namespace

SharedCanvas::~SharedCanvas() { release(); }

void SharedCanvas::release() {
    if (!parts_) return;
    Display* d = parts_->display;
    if (parts_->gc) XFreeGC(d, parts_->gc);
    if (parts_->shared) {
        XShmDetach(d, &parts_->segment);
        x11_sync_had_error(d);
        shmdt(parts_->segment.shmaddr);
        parts_->image->data = nullptr;
    }
    if (parts_->image) XDestroyImage(parts_->image);
    delete parts_;
    parts_ = nullptr;
    pixels_ = nullptr;
}

namespace {

bool rgb32_visual(Display* d, Visual* visual, int depth) {
    return depth >= 24 && visual->red_mask == 0xff0000 && visual->green_mask == 0xff00 &&
           visual->blue_mask == 0xff && ImageByteOrder(d) == LSBFirst;
}

// A shared image, or nullptr when the server cannot share memory with us.
XImage* create_shared(Display* d, Visual* visual, int depth, int w, int h,
                      XShmSegmentInfo& segment) {
    if (!XShmQueryExtension(d)) return nullptr;
    XImage* image = XShmCreateImage(d, visual, depth, ZPixmap, nullptr, &segment, w, h);
    if (!image) return nullptr;
    segment.shmid =
        shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * h, IPC_CREAT | 0600);
    if (segment.shmid < 0) {
        XDestroyImage(image);
        return nullptr;
    }
    segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
    // Marked for removal at once: it goes when both sides have detached.
    shmctl(segment.shmid, IPC_RMID, nullptr);
    segment.readOnly = True;
    if (segment.shmaddr == reinterpret_cast<char*>(-1)) {
        image->data = nullptr;
        XDestroyImage(image);
        return nullptr;
    }
    const bool attached = XShmAttach(d, &segment) && !x11_sync_had_error(d);
    if (!attached) {
        shmdt(segment.shmaddr);
        image->data = nullptr;
        XDestroyImage(image);
        return nullptr;
    }
    return image;
}

}  // namespace

bool SharedCanvas::create(int width, int height) {
    release();
    Display* d = x11_display();
    if (!d || width <= 0 || height <= 0) return false;
    const int screen = DefaultScreen(d);
    Visual* visual = DefaultVisual(d, screen);
    const int depth = DefaultDepth(d, screen);
    if (!rgb32_visual(d, visual, depth)) return false;

    parts_ = new Parts;
    parts_->display = d;
    parts_->image = create_shared(d, visual, depth, width, height, parts_->segment);
    parts_->shared = parts_->image != nullptr;
    if (parts_->shared) parts_->completion_type = XShmGetEventBase(d) + ShmCompletion;
    if (!parts_->image) {
        parts_->image = XCreateImage(d, visual, depth, ZPixmap, 0, nullptr, width, height, 32, 0);
        if (parts_->image) {
            parts_->image->data = static_cast<char*>(
                calloc(static_cast<std::size_t>(parts_->image->bytes_per_line), height));
        }
    }
    if (!parts_->image || !parts_->image->data || parts_->image->bits_per_pixel != 32) {
        release();
        return false;
    }
    pixels_ = reinterpret_cast<std::uint8_t*>(parts_->image->data);
    bytes_per_line_ = parts_->image->bytes_per_line;
    return true;
}

void SharedCanvas::put(unsigned long window, const std::vector<QRect>& rects, bool track_reading) {
    if (!parts_ || window == 0 || rects.empty()) return;
    Display* d = parts_->display;
    if (parts_->gc_window != window) {
        if (parts_->gc) XFreeGC(d, parts_->gc);
        parts_->gc = XCreateGC(d, window, 0, nullptr);
        parts_->gc_window = window;
    }
    for (const QRect& r : rects) {
        if (parts_->shared) {
            const bool last = track_reading && &r == &rects.back();
            XShmPutImage(d, window, parts_->gc, parts_->image, r.x(), r.y(), r.x(), r.y(),
                         r.width(), r.height(), last ? True : False);
        } else {
            XPutImage(d, window, parts_->gc, parts_->image, r.x(), r.y(), r.x(), r.y(), r.width(),
                      r.height());
        }
    }
    if (parts_->shared && track_reading) {
        ++parts_->unread_puts;
        parts_->last_put = std::chrono::steady_clock::now();
    }
    XFlush(d);
}

void SharedCanvas::wait_until_read() {
    if (!parts_ || parts_->unread_puts == 0) return;
    const bool recent = std::chrono::steady_clock::now() - parts_->last_put < surely_read_after;
    if (!recent && parts_->unread_puts < events_taken_in_bulk) return;
    Display* d = parts_->display;
    XEvent event;
    while (parts_->unread_puts > 0 && XCheckTypedEvent(d, parts_->completion_type, &event)) {
        --parts_->unread_puts;
    }
    if (parts_->unread_puts == 0) return;
    // The server is behind: a round trip waits for it, and brings in the
    // events of every put before it.
    XSync(d, False);
    while (XCheckTypedEvent(d, parts_->completion_type, &event)) continue;
    parts_->unread_puts = 0;
}

}  // namespace corvala::platform
