// How both programs start the toolkit: on X11 whatever QT_QPA_PLATFORM says,
// with none of the command line's options, and only once the X display is
// known to open, since the toolkit aborts the process when it does not.
#pragma once

#include <QApplication>
#include <memory>

namespace corvala::platform {

// What the toolkit takes for its screens: the server's monitors, or each X
// screen whole, the program following the monitors itself. A toolkit that
// follows the monitors moves a window whose monitor goes away to another
// screen, which may be another X screen: a show must stay where it is.
enum class ToolkitScreens { Monitors, WholeXScreens };

// The application on the xcb platform, given only the program's path. Without
// a display that opens (DISPLAY unset, wrong or refused) writes one line on
// standard error naming it and gives nullptr.
std::unique_ptr<QApplication> make_x11_application(char* program_path, ToolkitScreens screens);

}  // namespace corvala::platform
