// The installer's last step: records the installation folder in the user's
// settings store, where the screen saver looks for its tunes and the
// catalogue program.
#include <cstdio>
#include <string>

#include "platform/settings_store.h"
#include "saver/startup/shared_state.h"
#include "saver/startup/command_line.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s INSTALLATION_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = corvala::with_trailing_separator(argv[1]);
    if (!corvala::platform::save_setting(corvala::settings_app_name, corvala::settings_section,
                                         "install_path", folder)) {
        std::fprintf(stderr, "%s: cannot write the settings store\n", argv[0]);
        return 1;
    }
    return 0;
}
