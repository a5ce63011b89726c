// The messages of loading the settings.
#include "saver/startup/load_settings.h"

#include <cstdio>
#include <cstdlib>

#include "platform/desktop/message_box.h"
#include "saver/settings/install_registration.h"
#include "saver/settings/product_names.h"
#include "saver/settings/settings.h"
#include "saver/startup/write_failure.h"

namespace corvala {
namespace {

// Flushing every output stream first lets the standard-error text and any buffered output reach
// their destination, since std::_Exit ends the process at once without flushing, without running
// atexit handlers or static destructors, and with the failure status.
[[noreturn]] void end_process_failed() {
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

void load_settings(HeldSettings& held, const SaverEnvironment& environment) {
    // The lambda is handed to read_settings, and held.first_run_failure_shown keeps the
    // write-failure box to one showing however often a failed first-run write is reported,
    // including across later loads with the same held settings.
    const auto show_first_run_failure = [&held](const platform::FileResult& failure) {
        if (held.first_run_failure_shown) return;
        held.first_run_failure_shown = true;
        show_write_failure(nullptr, failure);
    };
    // read_settings receives its address; only the StoreUnreadable case reads it back to build the
    // box's text.
    platform::FileResult unreadable;
    switch (read_settings(held, environment, show_first_run_failure, &unreadable)) {
        // Only a successful read returns; each failure case breaks out of the switch and ends the
        // process below.
        case SettingsRead::Read:
            return;
        case SettingsRead::InstallPathMissing:
            // Each user of a shared installation records it once; the box
            // cannot say how, so standard error does, and an idle watcher's
            // log keeps it.
            std::fprintf(stderr,
                         "corvala-screensaver: Installation Path Not Found: this user's settings "
                         "do not record the installation folder; record it with:\n  %s\n",
                         register_install_command(environment.app_path).c_str());
            platform::message_box(nullptr,
                                  {std::string(product_name), missing_install_path_message(),
                                   platform::MessageIcon::None, platform::MessageButtons::Ok});
            break;
        // Unlike the missing-path box, which has no icon, this one is critical and names the
        // failure held in unreadable.
        case SettingsRead::StoreUnreadable:
            platform::message_box(
                nullptr, {std::string(product_name), unreadable_settings_message(unreadable),
                          platform::MessageIcon::Critical, platform::MessageButtons::Ok});
            break;
    }
    // Reached once either failure's box call returns, and for any SettingsRead value the switch
    // does not list.
    end_process_failed();
}

}  // namespace corvala
