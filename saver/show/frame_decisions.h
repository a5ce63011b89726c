// What the frame loop decides after each frame's pump: the 80-frame window of
// the input activity count, the activity test (carry on, ask for the
// password, or end the show) and whether the loop ends.
#pragma once

#include <cstdint>
#include <functional>

#include "saver/show/show_run_state.h"

namespace corvala {

inline constexpr std::int32_t activity_window_frames = 80;

// Counts the frame; every 80th clears the activity count.
void count_frame(std::int32_t& frame_counter, ShowRunState& run);

struct PasswordHooks {
    std::function<bool()> password_on;  // the system's password option
    std::function<bool()> open_prompt;  // false: no prompt available
};

// Activity above the threshold: a preview or the option off asks to quit;
// with the option on the prompt opens, unless one is open already. Where no
// prompt can be opened the show ends as with the option off.
void test_activity(ShowRunState& run, const PasswordHooks& hooks);

// Quit asked and no prompt open.
bool loop_should_end(const ShowRunState& run);

// Something the frame loop must act on without waiting for the rest of the
// frame: a close request or signal (saver_running false), input above the
// threshold, or a quit with no prompt open.
bool answer_due(const ShowRunState& run);

}  // namespace corvala
