// The keyboard and pointer grabs a running show holds, so that nothing but
// the screen saver's own windows receives input until the show ends. The
// grabs are taken on Qt's own X connection with owner events on: every window
// of the program still gets its input as usual; other programs get none. A
// grabbing window that another program unmaps or minimises is mapped again
// and its grab taken again, so the input never escapes to other programs.
#pragma once

class QWidget;

namespace corvala::platform {

// Grabs the keyboard and the pointer for the shown top-level window. A grab
// the server refuses (the window is not mapped yet, or another program holds
// a grab) is tried again every 100 ms until it succeeds or is released.
void grab_input(QWidget& window);

// Sends the keyboard to this window (a prompt over the show) instead, until
// return_keyboard gives it back to the window of grab_input. Meanwhile a click
// on the grabbing window does not take the focus from it.
void lend_keyboard(QWidget& window);
void return_keyboard();

// Releases both grabs; harmless when none is held.
void release_input();

// True while both grabs are held.
bool input_grabbed();

}  // namespace corvala::platform
