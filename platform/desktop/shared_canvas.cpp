// MIT-SHM picture on the layer's own Xlib connection.
#include "platform/desktop/shared_canvas.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <memory>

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
    // The shared memory as a pixmap of the server's, where it allows: a
    // rectangle copied from it costs the server far less than a put of the
    // same rectangle (measured on Xvfb: about 0.6 times for flake-sized
    // ones), as no image is made up for each.
    Pixmap pixmap = 0;
    unsigned long window = 0;
    // The last rectangle of a sending goes with `answered`, which makes the
    // server answer once it has read it; the others with `quiet`.
    GC quiet = nullptr;
    GC answered = nullptr;
    // The event of that answer, and the request number of the last
    // rectangle sent. Requests are handled in order, so once the server has
    // answered that request or any later one, every rectangle has been read.
    int answer_type = 0;
    unsigned long last_sent = 0;
    // Wakes the event loop when the server's answers arrive, while waiting;
    // waits can nest through the events served meanwhile.
    std::unique_ptr<QSocketNotifier> answers;
    int waiting = 0;
};

SharedCanvas::~SharedCanvas() { release(); }

void SharedCanvas::release() {
    if (!parts_) return;
    ++generation_;
    Display* d = parts_->display;
    parts_->answers.reset();
    if (parts_->quiet) XFreeGC(d, parts_->quiet);
    if (parts_->answered) XFreeGC(d, parts_->answered);
    if (parts_->pixmap) XFreePixmap(d, parts_->pixmap);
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

bool shared_pixmaps(Display* d) {
    int major = 0;
    int minor = 0;
    Bool pixmaps = False;
    return XShmQueryVersion(d, &major, &minor, &pixmaps) && pixmaps &&
           XShmPixmapFormat(d) == ZPixmap;
}

// A shared image, or nullptr when the server cannot share memory with us.
// The server may write to the memory only where it makes a pixmap of it:
// it never draws there, as the pixmap is only ever copied from.
XImage* create_shared(Display* d, Visual* visual, int depth, int w, int h, XShmSegmentInfo& segment,
                      bool as_pixmap) {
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
    segment.readOnly = as_pixmap ? False : True;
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
    if (!d || width <= 0 || height <= 0 || !screen_is_rgb32(d)) return false;
    const int screen = DefaultScreen(d);
    Visual* visual = DefaultVisual(d, screen);
    const int depth = DefaultDepth(d, screen);
    // An error another user of the connection left unread must not be taken
    // for a failure to share memory.
    static_cast<void>(x11_sync_had_error(d));

    parts_ = new Parts;
    parts_->display = d;
    const bool as_pixmap = XShmQueryExtension(d) && shared_pixmaps(d);
    parts_->image = create_shared(d, visual, depth, width, height, parts_->segment, as_pixmap);
    parts_->shared = parts_->image != nullptr;
    if (parts_->shared && as_pixmap) {
        parts_->pixmap = XShmCreatePixmap(d, RootWindow(d, screen), parts_->segment.shmaddr,
                                          &parts_->segment, width, height, depth);
        if (x11_sync_had_error(d)) parts_->pixmap = 0;
    }
    if (parts_->shared) {
        parts_->answer_type = parts_->pixmap ? NoExpose : XShmGetEventBase(d) + ShmCompletion;
    }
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

void SharedCanvas::put(unsigned long window, const std::vector<QRect>& rects) {
    if (!parts_ || window == 0 || rects.empty()) return;
    Display* d = parts_->display;
    if (parts_->window != window) {
        if (parts_->quiet) XFreeGC(d, parts_->quiet);
        if (parts_->answered) XFreeGC(d, parts_->answered);
        XGCValues values{};
        values.graphics_exposures = False;
        parts_->quiet = XCreateGC(d, window, GCGraphicsExposures, &values);
        values.graphics_exposures = True;
        parts_->answered = XCreateGC(d, window, GCGraphicsExposures, &values);
        parts_->window = window;
    }
    for (const QRect& r : rects) {
        const bool last = &r == &rects.back();
        if (last && parts_->shared) parts_->last_sent = NextRequest(d);
        if (parts_->pixmap) {
            XCopyArea(d, parts_->pixmap, window, last ? parts_->answered : parts_->quiet, r.x(),
                      r.y(), r.width(), r.height(), r.x(), r.y());
        } else if (parts_->shared) {
            XShmPutImage(d, window, parts_->quiet, parts_->image, r.x(), r.y(), r.x(), r.y(),
                         r.width(), r.height(), last ? True : False);
        } else {
            XPutImage(d, window, parts_->quiet, parts_->image, r.x(), r.y(), r.x(), r.y(),
                      r.width(), r.height());
        }
    }
    XFlush(d);
}

namespace {

// Takes the answers that have arrived, without waiting: they leave the
// queue, so they never pile up, and the request number the server has
// reached moves on with every answer read. `mode` QueuedAlready takes only
// what another reading of the connection queued, without a system call.
void take_answers(Display* d, int answer_type, int mode) {
    XEvent event;
    for (int queued = XEventsQueued(d, mode); queued > 0; --queued) {
        if (!XCheckTypedEvent(d, answer_type, &event)) break;
    }
}

}  // namespace

bool SharedCanvas::all_read() {
    if (!parts_ || !parts_->shared) return true;
    Display* d = parts_->display;
    if (LastKnownRequestProcessed(d) >= parts_->last_sent) {
        // A round trip of another user of the connection may have queued
        // answers meanwhile; left there, they would pile up for ever.
        take_answers(d, parts_->answer_type, QueuedAlready);
        return true;
    }
    take_answers(d, parts_->answer_type, QueuedAfterReading);
    return LastKnownRequestProcessed(d) >= parts_->last_sent;
}

bool SharedCanvas::wait_until_read(const std::function<bool()>& answer_due) {
    if (all_read()) return true;
    // The server is behind, or stopped: its answer is awaited in the event
    // loop, so input, timers and signals are still served meanwhile.
    Parts* const parts = parts_;
    const std::uint64_t generation = generation_;
    if (!parts->answers) {
        parts->answers = std::make_unique<QSocketNotifier>(ConnectionNumber(parts->display),
                                                           QSocketNotifier::Read);
    }
    if (parts->waiting++ == 0) parts->answers->setEnabled(true);
    bool read = false;
    while (!read && !(answer_due && answer_due())) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // A new picture in other memory: the old one was let go only once
        // the server had finished with it.
        if (generation_ != generation) return true;
        read = all_read();
    }
    if (--parts->waiting == 0) parts->answers->setEnabled(false);
    return read;
}

}  // namespace corvala::platform
