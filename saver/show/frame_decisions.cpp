// The frame loop's tests after the pump.
#include "saver/show/frame_decisions.h"

namespace corvala {

// Frame 80 resets the counter to 0 and clears the activity, so the threshold is tested against the
// input of one 80-frame window.
void count_frame(std::int32_t& frame_counter, ShowRunState& run) {
    frame_counter += 1;
    if (frame_counter == activity_window_frames) {
        frame_counter = 0;
        run.activity_count = 0;
    }
}

// The flag is set before open_prompt is called, and put back if no prompt opens, so a refused
// prompt ends the show instead of leaving the flag set.
void test_activity(ShowRunState& run, const PasswordHooks& hooks) {
    if (run.activity_count <= run.activity_threshold) return;
    run.activity_count = 0;
    if (run.config_preview) {
        run.quit_requested = true;
    } else if (hooks.password_on()) {
        if (!run.password_prompt) {
            run.password_prompt = true;
            if (!hooks.open_prompt()) {
                run.password_prompt = false;
                run.quit_requested = true;
            }
        }
    } else {
        run.quit_requested = true;
    }
}

bool loop_should_end(const ShowRunState& run) { return run.quit_requested && !run.password_prompt; }

bool answer_due(const ShowRunState& run) {
    return !run.saver_running || run.activity_count > run.activity_threshold ||
           loop_should_end(run);
}

}  // namespace corvala
