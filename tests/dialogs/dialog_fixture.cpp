// The shared fixture of the window tests.
#include "tests/dialogs/dialog_fixture.h"

#include <QApplication>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/windows_folder.h"
#include "saver/settings/command_line.h"
#include "saver/startup/load_settings.h"
#include "tests/support/program_runner.h"

namespace corvala::test {

// Creates the installation folder before the temporary home is pointed at it, then loads settings
// into held_ with an environment whose Windows directory always ends in a separator. The handler
// is installed last. It records every box and answers Ok, so no box ever blocks a test and each
// test can read messages afterwards.
DialogTest::DialogTest() {
    std::filesystem::create_directories(install_dir());
    home_.install_at(install_dir());
    environment_.windows_dir = with_trailing_separator(platform::windows_directory());
    load_settings(held_, environment_);
    platform::set_message_box_handler([this](const platform::MessageRequest& request) {
        messages.push_back(request);
        return platform::MessageResult::Ok;
    });
}

void show_with_keyboard(QWidget& window) {
    window.show();
    // Waits up to 10 s for the window to be exposed, so xdotool has a mapped X window to focus.
    EXPECT_TRUE(pump_until([&] { return window.windowHandle()->isExposed(); }, 10000));
    command_output("xdotool windowfocus --sync " + std::to_string(window.winId()));
    // --sync makes xdotool return only after the focus change, and the second pump lets Qt process
    // the activation before any key is sent.
    EXPECT_TRUE(pump_until([&] { return window.isActiveWindow(); }, 10000));
}

void write_marker_program(const std::string& path, const std::string& marker) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the permissions change.
    std::ofstream(path) << "#!/bin/sh\ntouch '" << marker << "'\n";
    // owner_all replaces the file's permissions, giving the owner execute rights so the script can
    // be run directly.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

bool file_appears(const std::string& path, int timeout_ms) {
    return pump_until([&] { return std::filesystem::exists(path); }, timeout_ms);
}

std::vector<unsigned long> windows_titled(const std::string& title) {
    // The title is wrapped in ^ and $ so xdotool's pattern search returns only exact titles; its
    // output is whitespace-separated window ids.
    std::istringstream ids(command_output("xdotool search --name '^" + title + "$'"));
    std::vector<unsigned long> found;
    // Reading stops at the end of the output or at the first token that is not a number.
    for (unsigned long id = 0; ids >> id;) found.push_back(id);
    return found;
}

unsigned long focus_window(const std::string& title) {
    EXPECT_TRUE(wait_for_window(title, 10000)) << title;
    const auto ids = windows_titled(title);
    // Returns 0 when no window bears the title; the failed wait above has already been reported.
    if (ids.empty()) return 0;
    // The program handles the focus change before any key sent after it.
    command_output("xdotool windowfocus --sync " + std::to_string(ids.front()));
    return ids.front();
}

}  // namespace corvala::test
