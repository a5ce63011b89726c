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
#include "saver/settings/shared_state.h"
#include "saver/startup/load_settings.h"
#include "saver/startup/mode_windows.h"

namespace corvala {
namespace {

std::int16_t rounded_twips(double twips) {
    return static_cast<std::int16_t>(round_half_even(twips));
}

// "/S": show the scene and serve events until it clears saver_running.
int run_show(SharedState& state, SceneShows& shows) {
    state.saver_running = true;
    shows.show_scene_window();
    while (state.saver_running) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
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

bool no_window_titled(std::string_view title) { return !platform::top_level_window_titled(title); }

int run_main(std::string_view arguments) {
    platform::serve_windows_during_lock_waits();
    SharedState s;
    SceneShows shows(s);
    s.app_path = with_trailing_separator(QCoreApplication::applicationDirPath().toStdString());
    s.audio_browse_path = s.app_path;
    s.twips_per_pixel_x = rounded_twips(platform::twips_per_pixel_x());
    s.twips_per_pixel_y = rounded_twips(platform::twips_per_pixel_y());
    const std::string mode = command_mode(arguments);
    if (!user_folders_or_refusal()) return EXIT_FAILURE;
    s.windows_dir = get_windows_dir();
    load_settings(s);

    if (mode == "/C") {
        if (!no_window_titled(configuration_title)) return 0;
        show_configuration_window(s, shows);
        return QApplication::exec();
    }
    if (mode == "/S") {
        if (!no_window_titled(scene_title)) return 0;
        return run_show(s, shows);
    }
    if (mode == "/P") {
        s.host_hwnd = host_handle_from(arguments);
        load_preview_window(s);
        return QApplication::exec();
    }
    if (mode == "/A") {
        show_change_password_window(s);
        return QApplication::exec();
    }
    return 0;
}

}  // namespace corvala
