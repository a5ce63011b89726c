// Plays one MIDI file through SDL2_mixer, the way the screen saver plays its
// tunes, and returns when it has ended. Run with SDL_AUDIODRIVER=disk and
// SDL_DISKAUDIOFILE to capture what a listener would hear. Given track
// numbers, it plays only those tracks beside the tempo track, so a part or a
// group of parts can be heard on its own; given --seconds, it stops after
// that much playing time. --names lists the tracks' names instead.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

uint32_t read_be32(const Bytes& bytes, size_t at) {
    return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 |
           uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
}

struct Chunk {
    size_t begin;
    size_t end;
};

std::vector<Chunk> track_chunks(const Bytes& file) {
    std::vector<Chunk> chunks;
    for (size_t at = 14; at + 8 <= file.size();) {
        size_t end = at + 8 + read_be32(file, at + 4);
        if (end > file.size()) break;
        chunks.push_back({at, end});
        at = end;
    }
    return chunks;
}

// The text of the first track-name event, which the generator puts first.
std::string track_name(const Bytes& file, const Chunk& chunk) {
    size_t at = chunk.begin + 8;
    if (at + 4 > chunk.end || file[at] != 0 || file[at + 1] != 0xff || file[at + 2] != 0x03)
        return "";
    size_t length = file[at + 3];
    if (length >= 0x80 || at + 4 + length > chunk.end) return "";
    return std::string(file.begin() + at + 4, file.begin() + at + 4 + length);
}

// The header, the first track and the tracks in `keep`.
Bytes only_tracks(const Bytes& file, const std::set<int>& keep) {
    Bytes out(file.begin(), file.begin() + 14);
    std::vector<Chunk> chunks = track_chunks(file);
    int kept = 0;
    for (size_t index = 0; index < chunks.size(); ++index) {
        if (index != 0 && !keep.contains(static_cast<int>(index))) continue;
        out.insert(out.end(), file.begin() + chunks[index].begin, file.begin() + chunks[index].end);
        ++kept;
    }
    out[10] = static_cast<uint8_t>(kept >> 8);
    out[11] = static_cast<uint8_t>(kept);
    return out;
}

int usage(const char* program) {
    std::fprintf(stderr, "usage: %s <file.mid> [--names | [--seconds N] [track ...]]\n", program);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage(argv[0]);
    std::ifstream in(argv[1], std::ios::binary);
    Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (file.size() < 14) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    double seconds = 0;
    std::set<int> tracks;
    for (int arg = 2; arg < argc; ++arg) {
        if (std::strcmp(argv[arg], "--names") == 0) {
            std::vector<Chunk> chunks = track_chunks(file);
            for (size_t index = 0; index < chunks.size(); ++index)
                std::printf("%zu %s\n", index, track_name(file, chunks[index]).c_str());
            return 0;
        }
        if (std::strcmp(argv[arg], "--seconds") == 0) {
            if (++arg == argc || (seconds = std::atof(argv[arg])) <= 0) return usage(argv[0]);
        } else if (int track = std::atoi(argv[arg]); track > 0) {
            tracks.insert(track);
        } else {
            return usage(argv[0]);
        }
    }
    if (!tracks.empty()) file = only_tracks(file, tracks);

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
    Uint64 stop_at = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
    while (Mix_PlayingMusic() && (seconds == 0 || SDL_GetTicks64() < stop_at)) SDL_Delay(5);
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    Mix_CloseAudio();
    SDL_Quit();
    return 0;
}
