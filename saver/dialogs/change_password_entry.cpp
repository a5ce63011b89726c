// The change-password dialog, started by the "/A" switch.
#include "saver/startup/mode_windows.h"

namespace corvala {

void show_change_password_window() { mode_not_available("/A"); }

}  // namespace corvala
