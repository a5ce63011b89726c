// Scrambling with the build's key and alphabets. A stored text the scrambler
// cannot have written (an odd last letter, a letter outside its alphabet)
// loses only those letters: the rest still unscrambles.
#include "saver/settings/password_scrambler.h"

#include "corvala_build_settings.h"
#include "platform/core/text_codec.h"

namespace corvala {
namespace {

unsigned char key_code_for(std::size_t position) {
    const auto& key = build::scramble_key;
    return static_cast<unsigned char>(key[position % key.size()]);
}

}  // namespace

std::string scrambled_form(std::string_view password) {
    const std::string bytes = platform::utf8_to_cp1252(password);
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::size_t i = 1; i <= bytes.size(); ++i) {
        const unsigned c = static_cast<unsigned char>(bytes[i - 1]) ^ key_code_for(i);
        out += build::scramble_high[c / 16];
        out += build::scramble_low[c % 16];
    }
    return out;
}

std::string unscrambled_form(std::string_view scrambled) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < scrambled.size(); i += 2) {
        const auto high = build::scramble_high.find(scrambled[i]);
        const auto low = build::scramble_low.find(scrambled[i + 1]);
        if (high == std::string_view::npos || low == std::string_view::npos) continue;
        const std::size_t character_number = i / 2 + 1;
        bytes += static_cast<char>((high * 16 + low) ^ key_code_for(character_number));
    }
    return platform::cp1252_to_utf8(bytes);
}

void scramble_password(HeldSettings& held) {
    held.settings.password_scrambled = scrambled_form(held.password);
}

void unscramble_password(HeldSettings& held) {
    held.password = unscrambled_form(held.settings.password_scrambled);
}

}  // namespace corvala
