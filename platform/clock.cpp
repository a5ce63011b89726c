// Clock and pump on Qt's event dispatcher. A precise single-shot timer wakes
// the dispatcher at the deadline; any event wakes it earlier.
#include "platform/clock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <chrono>

namespace corvala::platform {

std::int32_t get_ticks() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

void pump_events() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void wait_until(std::int32_t deadline_ticks) {
    pump_events();
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (;;) {
        const std::int32_t left = ticks_between(deadline_ticks, get_ticks());
        if (left <= 0) return;
        wake.start(left);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void wait_ms(std::int32_t ms) {
    wait_until(static_cast<std::int32_t>(static_cast<std::uint32_t>(get_ticks()) +
                                         static_cast<std::uint32_t>(ms)));
}

}  // namespace corvala::platform
