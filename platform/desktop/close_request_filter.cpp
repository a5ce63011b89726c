// The close request is a WM_PROTOCOLS client message whose first datum is
// WM_DELETE_WINDOW; Qt reads it from its xcb connection, so the filter looks
// at xcb events.
#include "platform/desktop/close_request_filter.h"

#include <QCoreApplication>

#include "platform/desktop/qt_xcb_connection.h"

namespace corvala::platform {

CloseRequestFilter::CloseRequestFilter(std::uint32_t window_id,
                                       std::function<void()> on_close_request)
    : window_id_(window_id), on_close_request_(std::move(on_close_request)) {
    protocols_atom_ = qt_xcb_atom("WM_PROTOCOLS");
    delete_window_atom_ = qt_xcb_atom("WM_DELETE_WINDOW");
    QCoreApplication::instance()->installNativeEventFilter(this);
}

CloseRequestFilter::~CloseRequestFilter() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

bool CloseRequestFilter::nativeEventFilter(const QByteArray& event_type, void* message, qintptr*) {
    if (event_type != "xcb_generic_event_t" || protocols_atom_ == XCB_ATOM_NONE) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->window != window_id_ || client->type != protocols_atom_ || client->format != 32 ||
        client->data.data32[0] != delete_window_atom_) {
        return false;
    }
    on_close_request_();
    return true;
}

}  // namespace corvala::platform
