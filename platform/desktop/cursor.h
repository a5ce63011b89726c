// The mouse cursor's display count, kept per process: the cursor is visible
// over the program's windows while the count is 0 or more. A blank override
// cursor stands in while it is below 0.
#pragma once

namespace corvala::platform {

// Raises (true) or lowers (false) the count by one and gives the new count.
int change_cursor_count(bool show);

// Moves the pointer to a position in device-independent screen pixels.
void move_cursor_to(int x, int y);

}  // namespace corvala::platform
