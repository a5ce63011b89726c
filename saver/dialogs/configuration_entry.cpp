// The configuration window, started by the "/C" switch.
#include "saver/startup/mode_windows.h"

namespace corvala {

void show_configuration_window() { mode_not_available("/C"); }

}  // namespace corvala
