// Thin wrappers between the screen saver's windows and the system: the two
// flags a running screen saver sets, the wallpaper, the clock and pause, the
// cursor and centring a window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class QWidget;

namespace corvala {

// A running show: the shown scene window ("screen saver running") takes the
// keyboard and pointer grabs and the server's own screen-saver timer goes
// off; the reverse releases the grabs and puts back the timer's timeout and
// interval as they were before the show.
void enter_saver_mode();
void leave_saver_mode();

void set_wallpaper(const std::string& bitmap_path);

std::int32_t get_ticks();
// False when answer_due ended the pause early.
bool wait_ms(std::int32_t ms, const std::function<bool()>& answer_due = {});

// Each changes the display count at least once, then until the cursor is
// visible (show) or hidden (hide).
void show_cursor();
void hide_cursor();

// Centres the window on the primary monitor, keeping its size, then pumps once.
void center_form(QWidget& form);

}  // namespace corvala
