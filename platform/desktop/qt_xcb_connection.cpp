// Qt's xcb connection through its X11 native interface.
#include "platform/desktop/qt_xcb_connection.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

namespace corvala::platform {

// Reaches Qt's xcb connection through the QX11Application native interface, with null for no
// QGuiApplication or no X11 interface; qt_xcb_atom interns a name on it, waiting for the server's
// reply.
xcb_connection_t* qt_xcb_connection() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) return nullptr;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t qt_xcb_atom(const char* name) {
    xcb_connection_t* c = qt_xcb_connection();
    if (!c) return XCB_ATOM_NONE;
    // only_if_exists is 0, so the server creates the atom when the name is new.
    const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t value = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}

}  // namespace corvala::platform
