// The layout is read through the X keyboard extension; key symbols and
// characters are converted with xkbcommon's tables.
#include "platform/desktop/keyboard_layout.h"

#include <QChar>

#include "platform/desktop/x11_display.h"

// Xlib after Qt: its macros clash with Qt's names.
#include <X11/XKBlib.h>
#include <xkbcommon/xkbcommon.h>

namespace corvala::platform {
namespace {

// Keysyms within this range are taken as dead keys.
constexpr unsigned long first_dead_keysym = 0xfe50;
constexpr unsigned long last_dead_keysym = 0xfe93;

bool is_dead(unsigned long keysym) {
    return keysym >= first_dead_keysym && keysym <= last_dead_keysym;
}

std::vector<unsigned long> group_keysyms(XkbDescPtr xkb, int keycode, int group) {
    std::vector<unsigned long> syms;
    const int groups = XkbKeyNumGroups(xkb, keycode);
    if (groups == 0) return syms;
    // A group past the key's own count wraps around: group 2 on a key with two groups reads group
    // 0.
    const int g = group % groups;
    const int width = XkbKeyGroupWidth(xkb, keycode, g);
    // Level 0 is the key's unshifted symbol, and the higher levels follow in order.
    for (int level = 0; level < width; ++level)
        syms.push_back(XkbKeySymEntry(xkb, keycode, level, g));
    return syms;
}

}  // namespace

KeyboardLayout KeyboardLayout::active() {
    Display* display = x11_display();
    if (!display) return KeyboardLayout({});
    XkbStateRec state{};
    XkbGetState(display, XkbUseCoreKbd, &state);
    XkbDescPtr xkb = XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
    if (!xkb) return KeyboardLayout({});
    std::vector<std::vector<unsigned long>> keys;
    // There is one entry per keycode from min_key_code up, each holding the symbols of the active
    // group.
    for (int keycode = xkb->min_key_code; keycode <= xkb->max_key_code; ++keycode)
        keys.push_back(group_keysyms(xkb, keycode, state.group));
    // The symbols are copied out first, so the map can be freed here.
    XkbFreeKeyboard(xkb, 0, True);
    return KeyboardLayout(std::move(keys));
}

UnshiftedKey KeyboardLayout::unshifted(char32_t character) const {
    const unsigned long wanted = xkb_utf32_to_keysym(character);
    if (wanted == XKB_KEY_NoSymbol) return {};
    std::size_t widest = 0;
    for (const auto& key : keys_) widest = std::max(widest, key.size());
    // Levels are searched lowest first across every key, so a character typed unshifted on one key
    // wins over a shifted one on another.
    for (std::size_t level = 0; level < widest; ++level) {
        for (const auto& key : keys_) {
            if (level >= key.size() || key[level] != wanted) continue;
            // The answer is the key's level 0 symbol, so a character found at level 1 of a key
            // whose level 0 types "1" gives "1".
            const unsigned long plain = key.front();
            if (is_dead(plain)) return {UnshiftedKey::Kind::DeadKey, 0};
            const char32_t typed = xkb_keysym_to_utf32(plain);
            if (typed == 0) return {};
            // The result is uppercased, so an "a" key reports "A".
            return {UnshiftedKey::Kind::Character, QChar::toUpper(typed)};
        }
    }
    return {};
}

}  // namespace corvala::platform
