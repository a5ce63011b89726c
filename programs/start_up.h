// The entry procedure: records folders and screen factors, loads the
// settings and hands over to the window of the mode the command line names.
#pragma once

#include <string>
#include <string_view>

namespace corvala {

std::string get_windows_dir();

bool no_window_titled(std::string_view title);

// Needs a QApplication; gives the process's exit status. The state that the
// mode's windows share, and the shows, live in it for the whole run.
int run_main(std::string_view arguments);

}  // namespace corvala
