// Every message box of both programs goes through this one call, so a test
// can answer it (or fail on one nobody expected) instead of being blocked.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/message_request.h"

class QMessageBox;
class QWidget;

namespace corvala::platform {

// Shows a modal box with exactly this title, text, icon and buttons and gives
// the button the user chose.
MessageResult message_box(QWidget* parent, const MessageRequest& request);

// The box message_box shows, built but not yet shown.
std::unique_ptr<QMessageBox> make_message_box(QWidget* parent, const MessageRequest& request);

// Replaces the box for the rest of the process (tests); an empty handler
// brings the real box back.
void set_message_box_handler(std::function<MessageResult(const MessageRequest&)> handler);

}  // namespace corvala::platform
