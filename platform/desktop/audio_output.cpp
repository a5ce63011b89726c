// SDL2_mixer opened once per process. The finished callbacks are not used:
// devices ask the mixer on the program's own thread whether their sound is
// still playing, so nothing runs on the audio thread but the mixer itself.
#include "platform/desktop/audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

namespace corvala::platform {
namespace {

constexpr const char* debian_sound_font = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int output_rate = 44100;
constexpr int output_channels = 2;
constexpr int chunk_frames = 1024;

// The mixer has one music stream per process, so its owner is one too.
const void* g_music_owner = nullptr;

bool open_output() {
    // Without this SDL turns SIGINT and SIGTERM into events nobody reads,
    // and the program could no longer be stopped.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(output_rate, MIX_DEFAULT_FORMAT, output_channels, chunk_frames) != 0) {
        std::fprintf(stderr, "corvala-screensaver: no sound output, playing silently (%s)\n",
                     SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MID);
    const std::string font = sound_font_path();
    if (!font.empty()) Mix_SetSoundFonts(font.c_str());
    return true;
}

}  // namespace

bool audio_output_ready() {
    static const bool ready = open_output();
    return ready;
}

std::string sound_font_path() {
    const char* chosen = std::getenv("SDL_SOUNDFONTS");
    const std::string path = chosen && *chosen ? chosen : debian_sound_font;
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) ? path : std::string();
}

void open_audio_output_in_background() {
    // The mixer's output is opened once per process.
    static std::once_flag started;
    std::call_once(started, [] { std::thread([] { audio_output_ready(); }).detach(); });
}

void claim_music_stream(const void* owner) { g_music_owner = owner; }

bool owns_music_stream(const void* owner) { return owner && g_music_owner == owner; }

}  // namespace corvala::platform
