// Time and the event pump. The millisecond clock is monotonic; deadlines are
// compared with a wrap-safe difference, so a wait ends correctly however long
// the system has been up. Waiting never spins: it sleeps in the event loop
// until the next event or the deadline, so input is served at once and an
// idle show costs little processor time.
#pragma once

#include <cstdint>
#include <functional>

namespace corvala::platform {

// Milliseconds of a monotonic clock, truncated to 32 bits.
std::int32_t get_ticks();

// a - b as a signed distance, correct across a wrap of the 32-bit clock.
inline std::int32_t ticks_between(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// The tick count ms after ticks, wrapping as the clock does.
inline std::int32_t ticks_after(std::int32_t ticks, std::int32_t ms) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks) +
                                     static_cast<std::uint32_t>(ms));
}

// Handles every pending event once.
void pump_events();

// Handles pending events, then sleeps in the event loop (serving events as
// they come) until the deadline. Always pumps at least once. When given,
// `answer_due` is asked after every pump: true ends the wait at once, so
// input or a close request that the caller must act on is never held up.
// Gives false when the wait ended that way, true when the deadline came.
bool wait_until(std::int32_t deadline_ticks, const std::function<bool()>& answer_due = {});

// wait_until(get_ticks() + ms, answer_due).
bool wait_ms(std::int32_t ms, const std::function<bool()>& answer_due = {});

}  // namespace corvala::platform
