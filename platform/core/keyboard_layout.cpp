// Key symbols and characters are converted with xkbcommon's tables, which
// need no display.
#include "platform/core/keyboard_layout.h"

#include <xkbcommon/xkbcommon.h>

#include <QChar>
#include <algorithm>

namespace corvala::platform {
namespace {

constexpr unsigned long first_dead_keysym = 0xfe50;
constexpr unsigned long last_dead_keysym = 0xfe93;

bool is_dead(unsigned long keysym) {
    return keysym >= first_dead_keysym && keysym <= last_dead_keysym;
}

}  // namespace

// Searches level by level across every key, so a character reachable at a lower level on any key
// wins over a higher level elsewhere; the found key's first symbol decides the result, as a dead
// key or as that symbol's character in upper case.
UnshiftedKey KeyboardLayout::unshifted(char32_t character) const {
    const unsigned long wanted = xkb_utf32_to_keysym(character);
    // A character with no key symbol gives the empty result.
    if (wanted == XKB_KEY_NoSymbol) return {};
    std::size_t widest = 0;
    for (const auto& key : keys_) widest = std::max(widest, key.size());
    for (std::size_t level = 0; level < widest; ++level) {
        for (const auto& key : keys_) {
            if (level >= key.size() || key[level] != wanted) continue;
            const unsigned long plain = key.front();
            if (is_dead(plain)) return {UnshiftedKey::Kind::DeadKey, 0};
            const char32_t typed = xkb_keysym_to_utf32(plain);
            // An unshifted symbol that types no character gives the empty result.
            if (typed == 0) return {};
            return {UnshiftedKey::Kind::Character, QChar::toUpper(typed)};
        }
    }
    return {};
}

}  // namespace corvala::platform
