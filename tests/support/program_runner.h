// Starting one of our programs as a real process in a test, waiting for its
// windows and its end, and stopping it if the test fails first.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace corvala::test {

// The screen saver program of this build.
std::string saver_program();

class RunningProgram {
  public:
    // The child inherits the test's environment (DISPLAY, HOME, ...).
    RunningProgram(const std::string& program, const std::vector<std::string>& arguments);
    ~RunningProgram();  // kills the process if it still runs
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    pid_t pid() const { return pid_; }

    // True when the process ended within the time; its exit status is kept.
    bool wait_for_exit(int timeout_ms);
    bool running();
    int exit_status() const { return exit_status_; }
    void signal(int signal_number);

  private:
    pid_t pid_ = -1;
    bool ended_ = false;
    int exit_status_ = -1;
};

// Asks the condition every 20 ms until it holds (true) or the time is up (false).
bool poll_until(const std::function<bool()>& condition, int timeout_ms);
// The same, handling this process's events before each question.
bool pump_until(const std::function<bool()>& condition, int timeout_ms);
// Handles this process's events until one posted now has been handled, and
// with it every event posted before (true), or the time is up (false).
bool serve_posted_events(int timeout_ms = 5000);

// Polls the X server until a top-level window has the title (true) or the
// time is up (false).
bool wait_for_window(const std::string& title, int timeout_ms);
bool wait_for_no_window(const std::string& title, int timeout_ms);

// Presses a key (xdotool key name) until the program reacts. A show drops
// the input gathered in the last frame of each 80-frame activity window, so
// about one key press in 80 goes unanswered; the key is pressed again after
// a while, at most `attempts` times. True when the reaction came.
bool press_key_until(const std::string& key, const std::function<bool()>& reacted,
                     int attempts = 3);

// Runs a shell command (xdotool, xset, import ...) and gives its output.
std::string command_output(const std::string& command);

}  // namespace corvala::test
