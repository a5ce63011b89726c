// The keyboard layout the user types with on the program's X display.
#pragma once

#include "platform/core/keyboard_layout.h"

namespace corvala::platform {

// The current layout group of the display's core keyboard; a layout without
// keys when there is no X display.
KeyboardLayout active_keyboard_layout();

}  // namespace corvala::platform
