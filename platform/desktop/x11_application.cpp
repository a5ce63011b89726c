// The platform is chosen with the toolkit's own option rather than its
// environment variable, and the variable that keeps the toolkit away from
// RandR is set only while the application starts: programs started from ours
// keep the environment the user gave.
#include "platform/desktop/x11_application.h"

#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace corvala::platform {
namespace {

constexpr char no_randr[] = "QT_XCB_NO_XRANDR";

bool display_opens() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool opens = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    if (opens) return true;
    const char* display = std::getenv("DISPLAY");
    if (display && *display) {
        std::fprintf(stderr, "%s: cannot open the X display \"%s\"\n",
                     program_invocation_short_name, display);
    } else {
        std::fprintf(stderr, "%s: cannot open the X display: DISPLAY is not set\n",
                     program_invocation_short_name);
    }
    return false;
}

// Message handlers are process-wide and get no context of ours.
QtMessageHandler g_previous_handler = nullptr;

// Without RandR the toolkit warns of "fake screens" for every X screen, which
// is what was asked of it.
void drop_fake_screen_warning(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
    if (message.startsWith(QLatin1String("There is no XRandR"))) return;
    g_previous_handler(type, context, message);
}

}  // namespace

std::unique_ptr<QApplication> make_x11_application(char* program_path, ToolkitScreens screens) {
    if (!display_opens()) return nullptr;
    // The toolkit keeps both for the application's whole life.
    static int argc = 3;
    static char platform_option[] = "-platform";
    static char xcb[] = "xcb";
    static char* argv[] = {program_path, platform_option, xcb, nullptr};
    if (screens == ToolkitScreens::Monitors) return std::make_unique<QApplication>(argc, argv);

    std::optional<QByteArray> user_value;
    if (qEnvironmentVariableIsSet(no_randr)) user_value = qgetenv(no_randr);
    qputenv(no_randr, "1");
    g_previous_handler = qInstallMessageHandler(drop_fake_screen_warning);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(g_previous_handler);
    if (user_value) {
        qputenv(no_randr, *user_value);
    } else {
        qunsetenv(no_randr);
    }
    return app;
}

}  // namespace corvala::platform
