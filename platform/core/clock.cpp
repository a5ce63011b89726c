// Clock and pump on Qt's event dispatcher. A precise single-shot timer wakes
// the dispatcher at the deadline; any event wakes it earlier.
#include "platform/core/clock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <chrono>

namespace corvala::platform {

std::int32_t get_ticks() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

void pump_events() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

namespace {

// One timer serves every wait, made once for the application: starting it
// again costs less than making, registering and unregistering one a wait.
QTimer& wake_timer() {
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    return *timer;
}

}  // namespace

bool wait_until(std::int32_t deadline_ticks, const std::function<bool()>& answer_due) {
    const auto due = [&] { return answer_due && answer_due(); };
    std::int32_t left = ticks_between(deadline_ticks, get_ticks());
    if (left <= 0 || due()) {
        pump_events();
        return !due();
    }
    // No separate pump first: the waiting pass handles pending events before
    // it sleeps, and a transition step's pause is too short to pay for both.
    QTimer& wake = wake_timer();
    for (;;) {
        wake.start(left);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (due()) {
            // Left running, it would wake the program for nothing.
            wake.stop();
            return false;
        }
        left = ticks_between(deadline_ticks, get_ticks());
        if (left <= 0) return true;
    }
}

bool wait_ms(std::int32_t ms, const std::function<bool()>& answer_due) {
    return wait_until(ticks_after(get_ticks(), ms), answer_due);
}

}  // namespace corvala::platform
