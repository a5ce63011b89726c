// What a message box asks: plain data, so logic can describe a message to
// show without linking the widgets that show it.
#pragma once

#include <string>

namespace corvala::platform {

enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageResult { Ok, Cancel, Yes, No };

struct MessageRequest {
    std::string title;
    std::string text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

}  // namespace corvala::platform
