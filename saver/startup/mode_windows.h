// The windows that the start-up hands over to, one per mode; each subsystem
// defines its own.
#pragma once

namespace corvala {

void show_configuration_window();    // "/C": non-modal; the program lives until it closes
void show_scene_window();            // "/S": non-modal; clears saver_running when it unloads
void load_preview_window();          // "/P": loaded, never shown, into the host_hwnd window
void show_change_password_window();  // "/A": non-modal

}  // namespace corvala
