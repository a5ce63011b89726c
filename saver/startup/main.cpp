// The screen saver program: "/S" full screen, "/C" (or nothing) configure,
// "/P <window>" preview inside another window, "/A" change the password.
#include <QApplication>
#include <string>

#include "saver/startup/start_up.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::string arguments;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) arguments += ' ';
        arguments += argv[i];
    }
    return corvala::run_main(arguments);
}
