// The screen saver program: "/S" full screen, "/C" (or nothing) configure,
// "/P <window>" preview inside another window, "/A" change the password.
#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/desktop/form_style.h"
#include "platform/desktop/x11_application.h"
#include "programs/start_up.h"

int main(int argc, char** argv) {
    // Past a file-size limit a write must fail and be reported, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);

    // The switch is read from the real command line, and the toolkit sees
    // none of it: its own options (-reverse, -style, -platform ...) would
    // otherwise be taken out of the arguments, or change how the show runs.
    std::string arguments;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) arguments += ' ';
        arguments += argv[i];
    }
    // The show follows the monitors of the X screen itself.
    const auto app = corvala::platform::make_x11_application(
        argv[0], corvala::platform::ToolkitScreens::WholeXScreens);
    if (!app) return EXIT_FAILURE;
    corvala::platform::use_form_style();
    return corvala::run_main(arguments);
}
