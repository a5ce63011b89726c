// The full-screen show, started by the "/S" switch or by the configuration
// window's preview button.
#include "saver/scene/scene_entry.h"

#include "saver/startup/mode_windows.h"

namespace corvala {

void show_scene_window() { mode_not_available("/S"); }

void run_show_for_configuration_preview() {}

}  // namespace corvala
