// The full-screen show's entry points: "/S" (show_scene_window, declared in
// mode_windows.h) and the configuration window's preview button.
#pragma once

namespace corvala {

// Sets config_preview, shows the scene window, serves events until it has
// unloaded, then clears config_preview.
void run_show_for_configuration_preview();

}  // namespace corvala
