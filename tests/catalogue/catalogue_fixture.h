// What the catalogue's window tests share: data folders written from text,
// a browser stand-in that records the addresses it is given, and input:
// QTest for the window of this process, xdotool for the real program.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "tests/catalogue/temp_folder.h"

namespace tarnix::test {

// One product record of 20 fields on one line.
std::string product_line(const std::string& name, const std::string& description,
                         const std::string& home_page, const std::string& download);

// Writes "pid.txt" and "tarnix_products.txt" into the folder; a missing text
// leaves that file out.
void write_data_files(const std::string& folder, const std::string* pid,
                      const std::string* products);

// Points the default browser (the BROWSER variable and the XDG web-address
// handlers) at a script that appends each address to a file. The settings go
// into the process environment, which started programs inherit.
class BrowserRecorder {
  public:
    BrowserRecorder();
    void clear() const;
    std::vector<std::string> addresses() const;
    // Waits (serving events) until `count` addresses have been recorded.
    bool wait_for(std::size_t count, int timeout_ms = 5000) const;

  private:
    TempFolder folder_;
    std::string record_file_;
};

// Serves events until the condition holds or the time is up.
bool wait_until(const std::function<bool()>& condition, int timeout_ms = 5000);

// Runs an xdotool command line (its arguments after "xdotool").
void xdotool(const std::string& arguments);

// Clicks once, or twice as a double click, at a point of the widget, in its
// own pixels. Clicks and keys go through QTest as the window system hands
// them over, and are handled before the call returns.
void click(QWidget* widget, int x, int y, int clicks = 1);
void click_centre(QWidget* widget);

// Gives the widget's window the keyboard focus.
void focus_window(QWidget* widget);
// A key for the focus window.
void press_key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace tarnix::test
