// A keyboard layout's key symbols, asked the way a password is normalised:
// which key types a character, and what that same key types with no
// modifier held (letters in upper case).
#pragma once

#include <vector>

namespace corvala::platform {

struct UnshiftedKey {
    enum class Kind {
        Character,  // `character` is what the key types unmodified
        NoKey,      // no key of the layout types the character, or its key types none
        DeadKey,    // the key types a dead key (an accent waiting for the next key)
    };
    Kind kind = Kind::NoKey;
    char32_t character = 0;
};

class KeyboardLayout {
  public:
    // The key symbols of every key, listed by shift level.
    explicit KeyboardLayout(std::vector<std::vector<unsigned long>> keysyms_by_key)
        : keys_(std::move(keysyms_by_key)) {}

    // The key is the first that types the character at the lowest shift
    // level, so a plain key wins over one that needs Shift or AltGr.
    UnshiftedKey unshifted(char32_t character) const;

  private:
    std::vector<std::vector<unsigned long>> keys_;
};

}  // namespace corvala::platform
