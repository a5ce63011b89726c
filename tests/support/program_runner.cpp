// Process control with fork/exec and waitpid; window polling through the
// platform's window lookup.
#include "tests/support/program_runner.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "platform/core/clock.h"
#include "platform/desktop/window_lookup.h"

namespace corvala::test {
namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

// The condition is asked once more after the deadline, so even a timeout of 0 asks it exactly
// once.
bool poll_until(const std::function<bool()>& condition, int timeout_ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (Clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}

bool pump_until(const std::function<bool()>& condition, int timeout_ms) {
    return poll_until(
        [&] {
            platform::pump_events();
            return condition();
        },
        timeout_ms);
}

// Queued calls run in posting order, so once this one has run, every earlier posted event has been
// handled; the shared_ptr keeps the flag alive if the call runs after a wait that gave up.
bool serve_posted_events(int timeout_ms) {
    // Shared with the posted call, which may outlive a wait that gave up.
    const auto served = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [served] { *served = true; }, Qt::QueuedConnection);
    return pump_until([&] { return *served; }, timeout_ms);
}

std::string saver_program() { return CORVALA_SAVER_PROGRAM; }

RunningProgram::RunningProgram(const std::string& program,
                               const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // If fork fails pid_ stays negative, so running() is false; an exec failure shows up as exit
    // status 127.
    pid_ = ::fork();
    if (pid_ == 0) {
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
}

// The killed child is reaped for up to 2 s so that it does not stay behind as a zombie.
RunningProgram::~RunningProgram() {
    if (pid_ > 0 && running()) {
        ::kill(pid_, SIGKILL);
        wait_for_exit(2000);
    }
}

bool RunningProgram::running() {
    if (ended_ || pid_ <= 0) return false;
    int status = 0;
    // WNOHANG reaps without blocking; once ended_ is set, waitpid is never called on this pid
    // again.
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        // A death by signal is reported as 128 plus the signal number, e.g. SIGKILL (9) gives 137.
        exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !ended_;
}

bool RunningProgram::wait_for_exit(int timeout_ms) {
    return poll_until([this] { return !running(); }, timeout_ms);
}

void RunningProgram::signal(int signal_number) {
    if (running()) ::kill(pid_, signal_number);
}

bool wait_for_window(const std::string& title, int timeout_ms) {
    return poll_until([&] { return platform::top_level_window_titled(title); }, timeout_ms);
}

bool wait_for_no_window(const std::string& title, int timeout_ms) {
    return poll_until([&] { return !platform::top_level_window_titled(title); }, timeout_ms);
}

// Each attempt waits up to 2 s for the reaction, so the default 3 attempts take at most about 6 s.
bool press_key_until(const std::string& key, const std::function<bool()>& reacted, int attempts) {
    for (int i = 0; i < attempts; ++i) {
        command_output("xdotool key " + key);
        if (poll_until(reacted, 2000)) return true;
    }
    return false;
}

std::string command_output(const std::string& command) {
    std::string output;
    // When popen fails the output is empty; the command's exit status is ignored.
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
        ::pclose(pipe);
    }
    return output;
}

}  // namespace corvala::test
