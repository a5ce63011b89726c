// The one way the show opens the password prompt, so the frame loop does not
// depend on how the prompt is built.
#pragma once

namespace corvala {

// Opens the prompt non-modally (creating it when needed) and gives true; false
// when no prompt is available, in which case the caller ends the show as if
// the password option were off. The prompt sets and clears
// shared().password_prompt and shared().redraw_pending itself.
bool open_password_prompt();

// Closes an open prompt, and its message if one is up, as Cancel would.
void close_password_prompt();

}  // namespace corvala
