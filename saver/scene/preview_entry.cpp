// The preview inside another program's window, started by the "/P" switch.
#include "saver/startup/mode_windows.h"

namespace corvala {

void load_preview_window() { mode_not_available("/P"); }

}  // namespace corvala
