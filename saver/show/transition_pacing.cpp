// The deadline of the gathered pauses.
#include "saver/show/transition_pacing.h"

#include "platform/core/clock.h"

namespace corvala {

bool TransitionPacing::pause_ends_batch(std::int32_t ms, std::int32_t now) {
    using platform::ticks_after;
    using platform::ticks_between;
    // A deadline more than a batch in the past belongs to an earlier
    // transition, or to steps slower than their pauses: the count starts
    // again from now rather than skip the waits to catch up.
    if (!started_ || ticks_between(now, deadline_) > batch_ms) {
        deadline_ = now;
        batch_start_ = now;
        started_ = true;
    }
    deadline_ = ticks_after(deadline_, ms);
    if (ticks_between(deadline_, batch_start_) < batch_ms &&
        ticks_between(now, batch_start_) < batch_ms) {
        return false;
    }
    // The next batch starts when this one's wait ends.
    batch_start_ = ticks_between(deadline_, now) > 0 ? deadline_ : now;
    return true;
}

}  // namespace corvala
