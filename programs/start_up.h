// The entry procedure: records folders and screen factors, loads the
// settings and hands over to the window of the mode the command line names.
#pragma once

#include <string>
#include <string_view>

namespace corvala {

std::string get_windows_dir();

// Needs a QApplication; gives the process's exit status. The settings, the
// lists, the environment, the show's run state and the shows that the mode's
// windows share live in it for the whole run.
int run_main(std::string_view arguments);

}  // namespace corvala
