// Helpers of the catalogue's window tests.
#include "tests/catalogue/catalogue_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tarnix::test {
namespace {

// Creates missing parent folders first, so callers can name nested paths; binary mode keeps "\r\n"
// as given, and the temporary stream writes and closes at the end of the statement.
void write_file(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

// Six fields are filled, then fourteen commas each open one more field, leaving fields 7 to 19
// empty and field 20 "end": twenty in all. Values are not quoted, so a comma inside one adds a
// field.
std::string product_line(const std::string& name, const std::string& description,
                         const std::string& home_page, const std::string& download) {
    std::string line = "X1," + name + "," + description + "," + home_page + "," + download + ",v1";
    for (int field = 7; field <= 20; ++field) line += ",";
    return line + "end\r\n";
}

// A null pointer skips that file; an empty text still writes an empty file.
void write_data_files(const std::string& folder, const std::string* pid,
                      const std::string* products) {
    if (pid) write_file(folder + "/pid.txt", *pid);
    if (products) write_file(folder + "/tarnix_products.txt", *products);
}

// folder_ is declared before record_file_, so the folder exists when the record path is built from
// it.
BrowserRecorder::BrowserRecorder() : record_file_(folder_.path() + "/opened.txt") {
    const std::string script = folder_.path() + "/browser.sh";
    // The script appends its first argument and a line end to the record file on each call.
    write_file(script, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + record_file_ + "'\n");
    // Sets the permissions to owner read, write and execute, so the script can be run.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    write_file(folder_.path() + "/config/mimeapps.list",
               "[Default Applications]\n"
               "x-scheme-handler/http=recording-browser.desktop\n"
               "x-scheme-handler/https=recording-browser.desktop\n");
    write_file(
        folder_.path() + "/data/applications/recording-browser.desktop",
        "[Desktop Entry]\nType=Application\nName=Recording browser\nExec=" + script + " %u\n");
    ::setenv("BROWSER", script.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder_.path() + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (folder_.path() + "/data").c_str(), 1);
    ::unsetenv("XDG_CURRENT_DESKTOP");
    ::unsetenv("DEFAULT_BROWSER");
}

// Afterwards addresses() is empty, since reading a missing file yields no lines, until the next
// address is appended.
void BrowserRecorder::clear() const { std::filesystem::remove(record_file_); }

std::vector<std::string> BrowserRecorder::addresses() const {
    std::vector<std::string> lines;
    std::ifstream in(record_file_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Each poll rereads the whole record file.
bool BrowserRecorder::wait_for(std::size_t count, int timeout_ms) const {
    return wait_until([&] { return addresses().size() >= count; }, timeout_ms);
}

bool wait_until(const std::function<bool()>& condition, int timeout_ms) {
    QElapsedTimer timer;
    timer.start();
    // The condition is checked before any waiting, so one that already holds returns true at once;
    // otherwise events are served up to 20 ms per round until the timeout has passed.
    while (!condition()) {
        if (timer.elapsed() > timeout_ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Runs while this process serves its events, so input arrives as a user's
// would, not in one burst after the command ends.
void xdotool(const std::string& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"),
                  QProcess::splitCommand(QString::fromStdString(arguments)));
    // Returns after ten seconds even if xdotool still runs; the outcome is not checked.
    wait_until([&] { return process.state() == QProcess::NotRunning; }, 10000);
    // Serves the events the last input caused before returning.
    QCoreApplication::processEvents();
}

void click(QWidget* widget, int x, int y, int clicks) {
    QWindow* window = widget->window()->windowHandle();
    // Maps the widget-local point to the screen and back into the top-level window, whose
    // coordinates QTest expects.
    const QPoint at = window->mapFromGlobal(widget->mapToGlobal(QPoint(x, y)));
    // Two gives a double click; any other count gives one click.
    if (clicks == 2) {
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
    } else {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    }
}

// Integer halves: a 75 by 23 widget is clicked at 37, 11.
void click_centre(QWidget* widget) { click(widget, widget->width() / 2, widget->height() / 2); }

void focus_window(QWidget* widget) {
    xdotool("windowfocus --sync " + std::to_string(widget->window()->winId()));
    // Qt may see the activation after xdotool returns, so the active state is awaited for up to
    // two seconds, its result ignored.
    wait_until([&] { return widget->window()->isActiveWindow(); }, 2000);
}

void press_key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Goes to whichever window has the focus at the moment of the call.
    QTest::keyClick(QGuiApplication::focusWindow(), key, modifiers);
}

}  // namespace tarnix::test
