// Plays one MIDI file through SDL2_mixer, the way the screen saver plays its
// tunes, and returns when it has ended. Run with SDL_AUDIODRIVER=disk and
// SDL_DISKAUDIOFILE to capture what a listener would hear. Given a track
// number, it plays only that track beside the tempo track, so each part can
// be heard on its own.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

uint32_t read_be32(const Bytes& bytes, size_t at) {
    return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 |
           uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
}

// The header, the first track and track `keep`, as a two-track file.
Bytes solo(const Bytes& file, int keep) {
    Bytes out(file.begin(), file.begin() + 14);
    out[10] = 0;
    out[11] = 2;
    size_t at = 14;
    for (int index = 0; at + 8 <= file.size(); ++index) {
        size_t end = at + 8 + read_be32(file, at + 4);
        if (end > file.size()) break;
        if (index == 0 || index == keep)
            out.insert(out.end(), file.begin() + at, file.begin() + end);
        at = end;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <file.mid> [track]\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (file.size() < 14) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    if (argc == 3) file = solo(file, std::atoi(argv[2]));

    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        std::fprintf(stderr, "audio: %s\n", Mix_GetError());
        return 1;
    }
    Mix_Init(MIX_INIT_MID);
    Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromConstMem(file.data(), int(file.size())), 1);
    if (music == nullptr) {
        std::fprintf(stderr, "load: %s\n", Mix_GetError());
        return 1;
    }
    const char* fonts = Mix_GetSoundFonts();
    std::fprintf(stderr, "sound font: %s\n", fonts ? fonts : "(none)");
    Mix_PlayMusic(music, 0);
    while (Mix_PlayingMusic()) SDL_Delay(5);
    Mix_FreeMusic(music);
    Mix_CloseAudio();
    SDL_Quit();
    return 0;
}
