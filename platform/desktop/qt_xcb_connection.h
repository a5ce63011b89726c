// The xcb connection Qt reads the program's window events from. Grabs and
// event filters that must agree with Qt's own windows go through it.
#pragma once

#include <xcb/xcb.h>

namespace corvala::platform {

// nullptr without a QGuiApplication on the xcb platform.
xcb_connection_t* qt_xcb_connection();

// The atom of the name on that connection; XCB_ATOM_NONE without one.
xcb_atom_t qt_xcb_atom(const char* name);

}  // namespace corvala::platform
