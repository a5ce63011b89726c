// What the change-password dialog accepts: both entries normalised key by
// key through the keyboard layout, the same, and at most 30 characters; each
// refusal with the message the user is shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/keyboard_layout.h"
#include "platform/core/message_request.h"

namespace corvala {

struct NormalisedEntries {
    std::string first;   // UTF-8
    std::string second;  // UTF-8
};

struct NewPasswordCheck {
    // Unset when an entry holds a character that cannot be used; nothing
    // else is checked then, and the entries stay as they were typed.
    std::optional<NormalisedEntries> entries;
    // The message that refuses the pair; unset when the pair can be stored.
    std::optional<platform::MessageRequest> refusal;
};

NewPasswordCheck check_new_password(std::string_view first, std::string_view second,
                                    const platform::KeyboardLayout& layout);

}  // namespace corvala
