// The entry procedure. It lives in the program, not the start-up library,
// because it reaches every mode's window.
#include "programs/start_up.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "common/number_text.h"
#include "platform/core/user_folders.h"
#include "platform/core/windows_folder.h"
#include "platform/desktop/lock_wait.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/screen_metrics.h"
#include "platform/desktop/window_lookup.h"
#include "saver/scene/scene_entry.h"
#include "saver/settings/command_line.h"
#include "saver/settings/list_files.h"
#include "saver/settings/product_names.h"
#include "saver/settings/saver_environment.h"
#include "saver/settings/settings.h"
#include "saver/show/show_run_state.h"
#include "saver/startup/load_settings.h"
#include "saver/startup/mode_windows.h"

namespace corvala {
namespace {

std::int16_t rounded_twips(double twips) {
    // The value is rounded by round_half_even and narrowed to 16 bits.
    return static_cast<std::int16_t>(round_half_even(twips));
}

// "/S": show the scene and serve events until it clears saver_running.
int run_show(ShowRunState& run, SceneShows& shows) {
    // The flag is set before the scene window is shown, so the scene can clear it. Each pass then
    // blocks until more events arrive.
    run.saver_running = true;
    shows.show_scene_window();
    while (run.saver_running) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Output streams are flushed, and _Exit then ends the process without static destructors or
    // atexit handlers. The function therefore never returns.
    std::fflush(nullptr);
    std::_Exit(0);
}

// Without the user's own folders there is no safe place for the settings
// and lists: a guessed shared folder could be planted by another user.
bool user_folders_or_refusal() {
    if (platform::user_folders_known()) return true;
    platform::message_box(
        nullptr, {std::string(product_name),
                  "Corvala Screen Saver cannot start: " + platform::user_folders_problem() +
                      ", so it has no folder of yours to keep its settings "
                      "and lists in.",
                  platform::MessageIcon::Critical, platform::MessageButtons::Ok});
    return false;
}

}  // namespace

std::string get_windows_dir() { return with_trailing_separator(platform::windows_directory()); }

int run_main(std::string_view arguments) {
    // This is set up first, before any settings or windows.
    platform::serve_windows_during_lock_waits();
    HeldSettings held;
    UserLists lists;
    SaverEnvironment environment;
    ShowRunState run;
    SceneShows shows(held, lists, environment, run);
    // The program's own folder is stored with a trailing separator and is also the first folder
    // offered for audio browsing.
    environment.app_path =
        with_trailing_separator(QCoreApplication::applicationDirPath().toStdString());
    environment.audio_browse_path = environment.app_path;
    environment.twips_per_pixel_x = rounded_twips(platform::twips_per_pixel_x());
    environment.twips_per_pixel_y = rounded_twips(platform::twips_per_pixel_y());
    const std::string mode = command_mode(arguments);
    // The check runs before the data folder is found and before any settings are loaded, so
    // nothing is read from a guessed folder.
    if (!user_folders_or_refusal()) return EXIT_FAILURE;
    environment.windows_dir = get_windows_dir();
    load_settings(held, environment);

    if (mode == "/C") {
        // When a configuration window with this title already exists, the program ends with status
        // 0 rather than opening a second one.
        if (platform::top_level_window_titled(configuration_title)) return 0;
        show_configuration_window(held, lists, environment, shows);
        return QApplication::exec();
    }
    if (mode == "/S") {
        // Likewise, a running scene window makes a second "/S" end at once.
        if (platform::top_level_window_titled(scene_title)) return 0;
        return run_show(run, shows);
    }
    if (mode == "/P") {
        // The host window handle is taken from the command-line arguments before the preview
        // window loads.
        environment.host_hwnd = host_handle_from(arguments);
        load_preview_window(environment);
        return QApplication::exec();
    }
    if (mode == "/A") {
        show_change_password_window(held, environment);
        return QApplication::exec();
    }
    // Any other mode ends with status 0 and shows nothing.
    return 0;
}

}  // namespace corvala
