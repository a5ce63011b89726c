// The layout is read through the X keyboard extension.
#include "platform/desktop/active_keyboard_layout.h"

#include <X11/XKBlib.h>

#include "platform/desktop/x11_display.h"

namespace corvala::platform {
namespace {

// The keysyms of every shift level of one key in one group. A group past the key's own count
// wraps, e.g. group 2 on a two-group key reads group 0; a key without groups gives an empty list.
std::vector<unsigned long> group_keysyms(XkbDescPtr xkb, int keycode, int group) {
    std::vector<unsigned long> syms;
    const int groups = XkbKeyNumGroups(xkb, keycode);
    if (groups == 0) return syms;
    const int g = group % groups;
    const int width = XkbKeyGroupWidth(xkb, keycode, g);
    for (int level = 0; level < width; ++level)
        syms.push_back(XkbKeySymEntry(xkb, keycode, level, g));
    return syms;
}

}  // namespace

KeyboardLayout active_keyboard_layout() {
    Display* display = x11_display();
    if (!display) return KeyboardLayout({});
    XkbStateRec state{};
    XkbGetState(display, XkbUseCoreKbd, &state);
    XkbDescPtr xkb = XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
    if (!xkb) return KeyboardLayout({});
    std::vector<std::vector<unsigned long>> keys;
    // One entry per keycode from min_key_code upward, so entry i belongs to keycode min_key_code +
    // i.
    for (int keycode = xkb->min_key_code; keycode <= xkb->max_key_code; ++keycode)
        keys.push_back(group_keysyms(xkb, keycode, state.group));
    // The map is freed here; keys already holds copies of its keysyms.
    XkbFreeKeyboard(xkb, 0, True);
    return KeyboardLayout(std::move(keys));
}

}  // namespace corvala::platform
