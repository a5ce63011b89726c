// What window tests ask of the X server directly: the picture on the screen
// and the window manager's close request and ping.
#pragma once

#include <QImage>

namespace corvala::test {

// The whole screen as the X server shows it, at any depth: the default X
// screen, or the X screen of that number.
QImage root_screenshot(int screen = -1);

// True while another client holds the keyboard (pointer) grab.
bool keyboard_grabbed_elsewhere();
bool pointer_grabbed_elsewhere();

// True once a show has switched the server's own screen-saver timer off, as
// it does when it has set itself up.
bool server_saver_timer_off();

// Sends WM_DELETE_WINDOW to the window, as a window manager's close box does.
void send_close_request(unsigned long window);

// Sends the window's owner a _NET_WM_PING, as a window manager asks whether
// a program still answers, and waits for the answer (true) or gives up
// (false). A program answers once it has read every event that came before.
bool answers_ping(unsigned long window, int timeout_ms);

}  // namespace corvala::test
