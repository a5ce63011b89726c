// What a multimedia device plays, made from a file. The quick checks (size,
// kind by the first bytes) run where the file is opened; reading and decoding
// the whole file can take seconds for a long recording, so it runs on a
// worker thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

// The mixer's own types, declared here so that users of devices need not
// see the mixer's headers.
struct Mix_Chunk;
struct _Mix_Music;

namespace corvala::platform {

// The mixer's loaders and converters count bytes in an int, so files of this
// size (2 GiB) or more are refused rather than cut short.
inline constexpr long long mci_file_size_limit = 1LL << 31;

enum class MciKind { Music, Sound };

// Music for the sequencer or a sound for the wave device, ready to play.
struct MciMedia {
    MciMedia() = default;
    MciMedia(const MciMedia&) = delete;
    MciMedia& operator=(const MciMedia&) = delete;
    ~MciMedia();

    std::string bytes;  // the music keeps reading from these
    _Mix_Music* music = nullptr;
    std::uint8_t* samples = nullptr;  // the sound's converted samples, owned here
    Mix_Chunk* chunk = nullptr;
};

// True when the file is a regular file below the size limit whose first
// bytes fit the kind: a standard or RIFF-wrapped MIDI file for music, a RIFF
// WAVE file for a sound. Reads only the first bytes.
bool looks_playable(MciKind kind, const std::string& path);

// Reads and decodes the whole file into the mixer's format; nullptr when it
// cannot be read or decoded. Blocks, so it belongs on a worker thread; two
// MIDI files are never loaded at once.
std::unique_ptr<MciMedia> prepare_media(MciKind kind, const std::string& path);

// Frees the media where this is called, but a MIDI file's synthesizer never
// while another is being set up; for worker threads.
void free_media(std::shared_ptr<MciMedia> media);

// The same on a worker thread of its own: giving back the memory of a long
// recording takes long enough to hold a frame of the show.
void free_media_in_background(std::shared_ptr<MciMedia> media);

}  // namespace corvala::platform
