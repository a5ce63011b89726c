// The process's one sound output, shared by every multimedia device: SDL is
// started for audio only (its video part would switch the X screen saver
// off) and the mixer is opened once, on first use. Without a sound device
// every open fails quietly after a single warning, so a show runs silently.
#pragma once

#include <string>

namespace corvala::platform {

// Opens the output on the first call; later calls give the same answer.
bool audio_output_ready();

// Starts opening the output on a worker thread, which takes a moment, so
// that the first file opened later need not wait for it on the window thread.
void open_audio_output_in_background();

// The General MIDI sound font in use: $SDL_SOUNDFONTS when set, else the one
// the Debian package installs. Empty when no such file is present.
std::string sound_font_path();

// The mixer has one music stream; the device that last started it owns it,
// and any other device that had it has lost it.
void claim_music_stream(const void* owner);
bool owns_music_stream(const void* owner);

}  // namespace corvala::platform
