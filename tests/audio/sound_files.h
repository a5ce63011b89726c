// Small sound files made on the spot for the audio tests, and a look at what
// the disk audio driver wrote.
#pragma once

#include <cstddef>
#include <string>

namespace corvala::test {

// A 16-bit mono 22050 Hz WAV file holding a 440 Hz tone of the given length
// and peak.
void write_tone_wav(const std::string& path, int milliseconds, int amplitude = 12000);

// The same with every sample 0.
void write_silent_wav(const std::string& path, int milliseconds);

// A one-track standard MIDI file playing `notes` quarter notes on a piano at
// 480 per minute (125 ms each).
void write_midi_tune(const std::string& path, int notes);

// The same tune inside a RIFF "RMID" wrapper.
void write_rmi_tune(const std::string& path, int notes);

// The largest sample magnitude in the 16-bit output written from byte
// `from` of the file to its end; -1 when nothing was written there.
int peak_since(const std::string& raw_output, std::size_t from);

std::size_t file_size(const std::string& path);

// The size the output will have once this many more milliseconds of sound,
// silence included, follow what has been written so far.
std::size_t output_size_after_ms(const std::string& raw_output, int milliseconds);

}  // namespace corvala::test
