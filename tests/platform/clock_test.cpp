// The wait serves events while it waits and always pumps at least once.
#include "platform/core/clock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

namespace corvala::platform {
namespace {

TEST(Clock, DifferencesAreWrapSafe) {
    EXPECT_EQ(ticks_between(-2147483647 - 1 + 10, 2147483647 - 10), 21);
    EXPECT_EQ(ticks_between(100, 40), 60);
    EXPECT_EQ(ticks_between(40, 100), -60);
}

TEST(Clock, WaitPumpsOnceEvenForNothingAndServesTimers) {
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    for (const int ms : {0, -5}) {
        int posted = 0;
        QMetaObject::invokeMethod(
            &app, [&] { ++posted; }, Qt::QueuedConnection);
        wait_ms(ms);
        EXPECT_EQ(posted, 1) << ms;
    }
    int fired = 0;
    QTimer::singleShot(20, [&] { ++fired; });
    const auto start = get_ticks();
    // The wait's own length is under test: it lasts and serves the timer.
    wait_ms(80);
    EXPECT_EQ(fired, 1);
    EXPECT_GE(ticks_between(get_ticks(), start), 80);
}

TEST(Clock, AnAnswerDueEndsTheLongestWaitAtTheEventThatAskedForIt) {
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    bool asked = false;
    QTimer::singleShot(20, [&] { asked = true; });
    const auto start = get_ticks();
    const std::int32_t far =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(start) + std::uint32_t{2147483647});
    EXPECT_FALSE(wait_until(far, [&] { return asked; }));
    EXPECT_LT(ticks_between(get_ticks(), start), 1000);
    EXPECT_TRUE(wait_until(get_ticks(), [] { return false; }));
}

}  // namespace
}  // namespace corvala::platform
