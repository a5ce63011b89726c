// Loading the settings as the programs start, with what the user is told
// when that goes wrong.
#pragma once

#include "saver/settings/shared_state.h"

namespace corvala {

// Reads the settings. A missing installation path shows the fatal message
// and ends the process with a failure status; a first-run set-up that could
// not write is shown once per process.
void load_settings(SharedState& state);

}  // namespace corvala
