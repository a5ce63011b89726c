// The run state of the show: whether it runs and why it ends, the input
// activity count, the preview and prompt flags, the audio devices' playing
// flags and the scene's size. The scene window, its password prompt and the
// frame decisions share it; the entry procedure owns it.
#pragma once

#include <cstdint>

namespace corvala {

struct ShowRunState {
    bool saver_running = false;
    bool loop_active = false;
    bool quit_requested = false;
    bool password_prompt = false;
    bool config_preview = false;
    std::int32_t redraw_pending = 0;
    std::int32_t activity_count = 0;
    std::int32_t activity_threshold = 22;

    std::int32_t midi_playing = 0;
    std::int32_t wav_playing = 0;

    std::int32_t scene_width = 0;
    std::int32_t scene_height = 0;
};

}  // namespace corvala
