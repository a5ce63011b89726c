// Window lookup over the X window tree. Titles come from _NET_WM_NAME (UTF-8)
// or, failing that, WM_NAME.
#include "platform/desktop/window_lookup.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <string>

#include "platform/desktop/x11_display.h"

namespace corvala::platform {
namespace {

std::string net_wm_name(Display* d, Window w) {
    const Atom net_name = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The length is in 32-bit units, so up to 16384 bytes are read.
    if (XGetWindowProperty(d, w, net_name, 0, 4096, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        // A property of another type or format is ignored, leaving the title empty so that WM_NAME
        // is tried.
        if (type == utf8 && format == 8) title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return title;
}

std::string wm_name(Display* d, Window w) {
    XTextProperty prop{};
    std::string title;
    if (XGetWMName(d, w, &prop) && prop.value) {
        // Copies nitems bytes as stored, in whatever encoding the window set.
        title.assign(reinterpret_cast<char*>(prop.value), prop.nitems);
        XFree(prop.value);
    }
    return title;
}

bool titled(Display* d, Window w, std::string_view title) {
    std::string name = net_wm_name(d, w);
    if (name.empty()) name = wm_name(d, w);
    // A window with neither property is never matched, even by an empty title.
    return !name.empty() && name == title;
}

// Searches a window and, inside window-manager frames, its descendants.
bool tree_has_title(Display* d, Window w, std::string_view title, int depth) {
    if (titled(d, w, title)) return true;
    if (depth == 0) return false;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    // A window that vanished mid-walk fails here and counts as not found; its error is only
    // recorded.
    if (!XQueryTree(d, w, &root, &parent, &children, &count)) return false;
    bool found = false;
    // Stops at the first match, so the rest of the tree is not queried.
    for (unsigned int i = 0; i < count && !found; ++i) {
        found = tree_has_title(d, children[i], title, depth - 1);
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

bool top_level_window_titled(std::string_view title_utf8) {
    Display* d = x11_display();
    if (!d || title_utf8.empty()) return false;
    // Depth 3 checks the root (3), its children (2), grandchildren (1) and great-grandchildren
    // (0), reaching clients inside frames.
    const bool found = tree_has_title(d, DefaultRootWindow(d), title_utf8, 3);
    // Drains errors from vanished windows so a later sync does not take them for its own.
    x11_sync_had_error(d);
    return found;
}

}  // namespace corvala::platform
