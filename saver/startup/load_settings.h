// Loading the settings as the programs start, with what the user is told
// when that goes wrong.
#pragma once

#include "saver/settings/saver_environment.h"
#include "saver/settings/settings.h"

namespace corvala {

// Reads the settings. A missing installation path shows the fatal message,
// a settings file that cannot be read one that names it and the reason; both
// end the process with a failure status. A first-run set-up that could not
// write is shown once per process.
void load_settings(HeldSettings& held, const SaverEnvironment& environment);

}  // namespace corvala
