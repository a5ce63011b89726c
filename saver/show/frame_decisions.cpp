// The frame loop's tests after the pump.
#include "saver/show/frame_decisions.h"

namespace corvala {

void count_frame(std::int32_t& frame_counter, SharedState& state) {
    frame_counter += 1;
    if (frame_counter == activity_window_frames) {
        frame_counter = 0;
        state.activity_count = 0;
    }
}

void test_activity(SharedState& state, const PasswordHooks& hooks) {
    if (state.activity_count <= state.activity_threshold) return;
    state.activity_count = 0;
    if (state.config_preview) {
        state.quit_requested = true;
    } else if (hooks.password_on()) {
        if (!state.password_prompt) {
            state.password_prompt = true;
            if (!hooks.open_prompt()) {
                state.password_prompt = false;
                state.quit_requested = true;
            }
        }
    } else {
        state.quit_requested = true;
    }
}

bool loop_should_end(const SharedState& state) {
    return state.quit_requested && !state.password_prompt;
}

bool answer_due(const SharedState& state) {
    return !state.saver_running || state.activity_count > state.activity_threshold ||
           loop_should_end(state);
}

}  // namespace corvala
