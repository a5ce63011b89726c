// Self-pipe from the signal handler to a socket notifier on the event loop.
#include "platform/core/close_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace corvala::platform {
namespace {

// Signals are process-wide, and the handler can reach nothing but a global.
int g_pipe[2] = {-1, -1};

unsigned g_requests_made = 0;

std::function<void()>& close_handler() {
    // One for the process, as the signals are.
    static std::function<void()> handler;
    return handler;
}

void on_signal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(g_pipe[1], &byte, 1);
}

void drain_pipe() {
    char bytes[16];
    while (read(g_pipe[0], bytes, sizeof bytes) > 0) {
    }
}

void set_disposition(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal_number, &action, nullptr);
    }
}

bool make_pipe_once() {
    if (g_pipe[0] >= 0) return true;
    if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        drain_pipe();
        ++g_requests_made;
        if (close_handler()) close_handler()();
    });
    return true;
}

}  // namespace

void route_close_signals(std::function<void()> handler) {
    close_handler() = std::move(handler);
    if (make_pipe_once()) set_disposition(on_signal);
}

void stop_routing_close_signals() {
    set_disposition(SIG_DFL);
    close_handler() = nullptr;
}

unsigned close_requests_made() { return g_requests_made; }

}  // namespace corvala::platform
