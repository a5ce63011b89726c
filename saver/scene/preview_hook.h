// The hook on the preview's picture box while it sits in another program's
// window: a close request sent to the box takes the box back instead of
// destroying it; every other event reaches the box unchanged. One window at
// a time can be hooked.
#pragma once

#include <cstdint>
#include <functional>

namespace corvala {

// Hooks the window; a close request addressed to it then runs take_back and
// nothing else.
void hook_preview_window(std::uint32_t window, std::function<void()> take_back);

// Removes the hook; does nothing while no window is hooked.
void unhook_preview_window();

}  // namespace corvala
