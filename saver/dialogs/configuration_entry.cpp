// The configuration window, started by the "/C" switch or by no switch. The
// window lives until it closes, and its closing ends the process at once.
#include <cstdio>
#include <cstdlib>

#include "saver/dialogs/frm_configuration.h"
#include "saver/startup/mode_windows.h"

namespace corvala {

void show_configuration_window(HeldSettings& held, UserLists& lists, SaverEnvironment& environment,
                               SceneShows& shows) {
    auto* window = new FrmConfiguration(held, lists, environment, shows, [] {
        std::fflush(nullptr);
        std::_Exit(0);
    });
    window->show_window();
}

}  // namespace corvala
