// Input grabs through xcb on the connection Qt reads its events from: a grab
// on any other connection would steal the events from Qt itself.
#include "platform/desktop/input_grab.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include "platform/desktop/qt_xcb_connection.h"

namespace corvala::platform {
namespace {

constexpr int retry_ms = 100;

bool grab_keyboard(xcb_connection_t* c, xcb_window_t window) {
    const auto cookie =
        xcb_grab_keyboard(c, 1, window, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(c, cookie, nullptr);
    const bool ok = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    return ok;
}

bool grab_pointer(xcb_connection_t* c, xcb_window_t window) {
    constexpr std::uint16_t mask = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                   XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_ENTER_WINDOW |
                                   XCB_EVENT_MASK_LEAVE_WINDOW;
    const auto cookie = xcb_grab_pointer(c, 1, window, mask, XCB_GRAB_MODE_ASYNC,
                                         XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME);
    xcb_grab_pointer_reply_t* reply = xcb_grab_pointer_reply(c, cookie, nullptr);
    const bool ok = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    return ok;
}

// A click makes the toolkit give the X focus to the window clicked, which
// would take the keys from a window the keyboard is lent to.
void refuse_focus(QWidget& window, bool refuse) {
    QList<QWidget*> windows = window.findChildren<QWidget*>();
    windows.append(&window);
    for (QWidget* w : windows) {
        if (QWindow* native = w->windowHandle())
            native->setFlag(Qt::WindowDoesNotAcceptFocus, refuse);
    }
}

xcb_window_t native_window(QWidget* widget) {
    return widget && widget->isVisible() ? static_cast<xcb_window_t>(widget->winId()) : XCB_NONE;
}

// What the program asked for, and what the server has granted so far. The
// server drops a grab when its window is unmapped: when another program
// unmaps or minimises a grabbing window, it is mapped again and the grabs
// are taken again as soon as it is.
class Grabs : public QAbstractNativeEventFilter {
  public:
    Grabs() {
        retry_.setInterval(retry_ms);
        QObject::connect(&retry_, &QTimer::timeout, [this] { apply(); });
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const std::uint8_t kind = event->response_type & 0x7f;
        if (kind == XCB_UNMAP_NOTIFY) {
            unmapped(reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window);
        } else if (kind == XCB_MAP_NOTIFY && owner_) {
            apply();
        }
        return false;
    }

    void grab(QWidget& window) {
        owner_ = &window;
        keyboard_held_ = pointer_held_ = false;
        apply();
    }

    void lend(QWidget* window) {
        borrower_ = window;
        keyboard_held_ = false;
        if (owner_) {
            refuse_focus(*owner_, window != nullptr);
            apply();
        }
    }

    void release() {
        retry_.stop();
        if (owner_ && borrower_) refuse_focus(*owner_, false);
        const bool had_grabs = owner_ != nullptr;
        owner_ = nullptr;
        borrower_ = nullptr;
        keyboard_held_ = pointer_held_ = false;
        xcb_connection_t* c = qt_xcb_connection();
        if (had_grabs && c) {
            xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
            xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
            xcb_flush(c);
        }
    }

    bool held() const { return owner_ && keyboard_held_ && pointer_held_; }

  private:
    void unmapped(xcb_window_t window) {
        xcb_connection_t* c = qt_xcb_connection();
        if (!c || !owner_ || window == XCB_NONE) return;
        const bool owner = window == native_window(owner_);
        if (!owner && window != native_window(borrower_)) return;
        xcb_map_window(c, window);
        xcb_flush(c);
        keyboard_held_ = false;
        if (owner) pointer_held_ = false;
        if (!retry_.isActive()) retry_.start();
    }

    void apply() {
        xcb_connection_t* c = qt_xcb_connection();
        if (!c || !owner_) {
            retry_.stop();
            return;
        }
        const xcb_window_t keyboard_window = native_window(borrower_ ? borrower_ : owner_);
        if (!keyboard_held_ && keyboard_window != XCB_NONE) {
            keyboard_held_ = grab_keyboard(c, keyboard_window);
        }
        const xcb_window_t pointer_window = native_window(owner_);
        if (!pointer_held_ && pointer_window != XCB_NONE) {
            pointer_held_ = grab_pointer(c, pointer_window);
        }
        if (keyboard_held_ && pointer_held_) {
            retry_.stop();
        } else if (!retry_.isActive()) {
            retry_.start();
        }
    }

    QPointer<QWidget> owner_;
    QPointer<QWidget> borrower_;
    bool keyboard_held_ = false;
    bool pointer_held_ = false;
    QTimer retry_;
};

Grabs& grabs() {
    // The grabs belong to the process's one X connection.
    static Grabs* instance = new Grabs;  // lives as long as the application's timers
    return *instance;
}

}  // namespace

void grab_input(QWidget& window) { grabs().grab(window); }

void lend_keyboard(QWidget& window) { grabs().lend(&window); }

void return_keyboard() { grabs().lend(nullptr); }

void release_input() { grabs().release(); }

bool input_grabbed() { return grabs().held(); }

}  // namespace corvala::platform
