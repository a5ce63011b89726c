// The windows that the start-up hands over to, one per mode. Each subsystem
// defines its own; a mode whose window is not built yet reports that and
// ends the program.
#pragma once

#include <string_view>

namespace corvala {

void show_configuration_window();    // "/C": non-modal; the program lives until it closes
void show_scene_window();            // "/S": non-modal; clears saver_running when it unloads
void load_preview_window();          // "/P": loaded, never shown, into the host_hwnd window
void show_change_password_window();  // "/A": non-modal

[[noreturn]] void mode_not_available(std::string_view mode);

}  // namespace corvala
