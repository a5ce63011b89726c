// What the window tests share: a temporary home with an installation folder
// and first-run lists, settings loaded from it, recorded message boxes, and
// real keyboard input through xdotool.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "platform/desktop/message_box.h"
#include "saver/scene/scene_entry.h"
#include "saver/settings/list_files.h"
#include "saver/settings/saver_environment.h"
#include "saver/settings/settings.h"
#include "saver/show/show_run_state.h"
#include "tests/support/temp_home.h"

namespace corvala::test {

class DialogTest : public testing::Test {
  protected:
    DialogTest();

    std::string install_dir() const { return home_.root() + "/install/"; }

    // Every box is recorded and answered with OK.
    std::vector<platform::MessageRequest> messages;

    TempHome home_;
    HeldSettings held_;
    UserLists lists_;
    SaverEnvironment environment_;
    ShowRunState run_;
    SceneShows shows_{held_, lists_, environment_, run_};
};

template <class T>
T* child(const QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found) ADD_FAILURE() << "no control " << name;
    return found;
}

// Shows the window and gives it the X keyboard focus.
void show_with_keyboard(QWidget& window);

// Writes an executable shell script that creates `marker` when run.
void write_marker_program(const std::string& path, const std::string& marker);

bool file_appears(const std::string& path, int timeout_ms);

// The X windows of other processes that bear exactly this title.
std::vector<unsigned long> windows_titled(const std::string& title);

// Waits for the window and gives it the keyboard, as a click on it would.
unsigned long focus_window(const std::string& title);

}  // namespace corvala::test
