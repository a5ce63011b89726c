// A typed password normalised key by key: every character becomes what its
// key types with no modifier held, so letters turn upper case and, on a US
// layout, "!" turns "1". The result must stay single-byte Windows text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/keyboard_layout.h"

namespace corvala {

// The converted text (UTF-8), or nullopt when a character cannot become one
// single-byte character: it lies outside Windows-1252, no key of the layout
// types it, its key is a dead key, or the key's plain character lies outside
// Windows-1252.
std::optional<std::string> unshift_text(std::string_view text,
                                        const platform::KeyboardLayout& layout);

}  // namespace corvala
