// The pauses between a transition's steps, gathered. An effect pauses a few
// milliseconds after each of its steps, and the window's flush and wake-up
// for each pause cost more than the step itself, while a screen shows no
// more than about sixty pictures a second anyway. So the steps' pauses add up
// to a deadline, and once a batch's worth of pauses is owed, or the steps
// themselves have taken that long, the window shows the steps so far and
// waits until that deadline: the steps keep their order and the effect its
// duration, and events are still served every batch.
#pragma once

#include <cstdint>

namespace corvala {

class TransitionPacing {
  public:
    // The longest run of steps shown at once, in milliseconds.
    static constexpr std::int32_t batch_ms = 16;

    // Adds a pause of ms after a step, at the tick count now. True when the
    // steps so far are to be shown and the wait to last until deadline().
    bool pause_ends_batch(std::int32_t ms, std::int32_t now);
    std::int32_t deadline() const { return deadline_; }

  private:
    std::int32_t deadline_ = 0;
    std::int32_t batch_start_ = 0;
    bool started_ = false;
};

}  // namespace corvala
