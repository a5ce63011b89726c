// The installer's last step: records the installation folder in the user's
// settings store, where the screen saver looks for its tunes and the
// catalogue program. A failure ends with a non-zero status and says why, so
// the install step fails instead of leaving a program that cannot start.
#include <cstdio>
#include <string>

#include "platform/core/settings_store.h"
#include "platform/core/user_folders.h"
#include "saver/settings/command_line.h"
#include "saver/settings/settings_table.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s INSTALLATION_FOLDER\n", argv[0]);
        return 2;
    }
    if (!corvala::platform::user_folders_known()) {
        std::fprintf(stderr, "%s: %s, so there is no settings folder to write\n", argv[0],
                     corvala::platform::user_folders_problem().c_str());
        return 1;
    }
    const std::string folder = corvala::with_trailing_separator(argv[1]);
    const auto result = corvala::platform::save_setting(
        corvala::settings_app_name, corvala::settings_section,
        corvala::setting_definition(corvala::Setting::InstallPath).key, folder);
    if (!result.ok()) {
        std::fprintf(stderr, "%s: cannot store the installation folder in %s: %s\n", argv[0],
                     result.path.c_str(), result.reason.c_str());
        return 1;
    }
    return 0;
}
