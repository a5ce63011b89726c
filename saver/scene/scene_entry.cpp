// The full-screen show, started by the "/S" switch.
#include "saver/startup/mode_windows.h"

namespace corvala {

void show_scene_window() { mode_not_available("/S"); }

}  // namespace corvala
