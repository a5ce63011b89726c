// Writers of tiny WAV and MIDI files, byte by byte, for the audio tests.
#include "tests/audio/sound_files.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace corvala::test {
namespace {

// Appends the low `bytes` bytes of value, least significant first, for RIFF and WAV fields;
// put_le(out, 0x1234, 2) appends 0x34 then 0x12.
void put_le(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Appends most significant byte first, as MIDI chunk lengths and header fields need; put_be(out,
// 96, 2) appends 0x00 then 0x60.
void put_be(std::string& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void save(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The track bytes are built before the header, because the track chunk's length field must count
// the tempo event and every note event.
std::string midi_tune(int notes) {
    std::string track;
    track += std::string("\x00\xc0\x00", 3);  // piano
    for (int i = 0; i < notes; ++i) {
        // Keys climb by one from 60 and wrap after eight notes, so the ninth note (i = 8) uses key
        // 60 again.
        const char key = static_cast<char>(60 + (i % 8));
        track += std::string("\x00\x90", 2) + key + '\x70';
        track += std::string("\x60\x80", 2) + key + '\x40';  // 96 ticks later
    }
    track += std::string("\x00\xff\x2f\x00", 4);
    // The header chunk has length 6, then format 0, one track and the time division, in the order
    // the standard fixes.
    std::string file = "MThd";
    put_be(file, 6, 4);
    put_be(file, 0, 2);
    put_be(file, 1, 2);
    put_be(file, 96, 2);  // ticks per quarter note
    // 125000 microseconds per quarter note: 480 notes a minute.
    const std::string tempo("\x00\xff\x51\x03\x01\xe8\x48", 7);
    file += "MTrk";
    put_be(file, static_cast<std::uint32_t>(tempo.size() + track.size()), 4);
    return file + tempo + track;
}

void write_wav(const std::string& path, int milliseconds, double amplitude) {
    constexpr int rate = 22050;
    // 200 ms gives 4410 frames, which is 8820 bytes of 16-bit mono data.
    const long long frames = static_cast<long long>(rate) * milliseconds / 1000;
    // A whole second holds a whole number of periods, so long files repeat it.
    std::string second;
    for (int i = 0; i < rate; ++i) {
        const double sample = amplitude * std::sin(2.0 * M_PI * 440.0 * i / rate);
        // Cutting to int16 and then to uint16 keeps the two's complement bits of negative samples;
        // an amplitude of 0 makes every byte 0.
        put_le(second, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample)), 2);
    }
    std::string data;
    data.reserve(static_cast<std::size_t>(frames) * 2);
    // Whole seconds are copied, then the remainder; 500 ms is 11025 frames, so a single pass
    // copies 22050 bytes.
    for (long long done = 0; done < frames; done += rate)
        data.append(second, 0,
                    static_cast<std::size_t>(std::min<long long>(rate, frames - done)) * 2);
    std::string file = "RIFF";
    // The 36 covers the WAVE tag (4 bytes), the fmt chunk (24) and the data chunk header (8).
    put_le(file, static_cast<std::uint32_t>(36 + data.size()), 4);
    file += "WAVEfmt ";
    put_le(file, 16, 4);
    put_le(file, 1, 2);  // PCM
    put_le(file, 1, 2);  // mono
    put_le(file, rate, 4);
    put_le(file, rate * 2, 4);
    put_le(file, 2, 2);
    put_le(file, 16, 2);
    file += "data";
    put_le(file, static_cast<std::uint32_t>(data.size()), 4);
    save(path, file + data);
}

}  // namespace

void write_tone_wav(const std::string& path, int milliseconds, int amplitude) {
    write_wav(path, milliseconds, amplitude);
}

void write_silent_wav(const std::string& path, int milliseconds) {
    write_wav(path, milliseconds, 0.0);
}

void write_midi_tune(const std::string& path, int notes) { save(path, midi_tune(notes)); }

void write_rmi_tune(const std::string& path, int notes) {
    const std::string midi = midi_tune(notes);
    std::string file = "RIFF";
    // The RIFF size counts the RMID tag, the data chunk header, the MIDI bytes and a pad byte when
    // the length is odd; the data chunk's own size leaves the pad out.
    put_le(file, static_cast<std::uint32_t>(4 + 8 + midi.size() + (midi.size() & 1)), 4);
    file += "RMIDdata";
    put_le(file, static_cast<std::uint32_t>(midi.size()), 4);
    file += midi;
    if (midi.size() & 1) file.push_back('\0');
    save(path, file);
}

int peak_since(const std::string& raw_output, std::size_t from) {
    std::ifstream in(raw_output, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Returns -1 unless at least two bytes lie at or after from; the whole file is read on each
    // call.
    if (bytes.size() <= from + 1) return -1;
    int peak = 0;
    // Rounding from down to even keeps reads on whole samples: from = 7 starts at byte 6.
    for (std::size_t i = from & ~std::size_t{1}; i + 1 < bytes.size(); i += 2) {
        const auto low = static_cast<unsigned char>(bytes[i]);
        const auto high = static_cast<unsigned char>(bytes[i + 1]);
        const int sample = static_cast<std::int16_t>(low | (high << 8));
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

std::size_t file_size(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // A file that does not exist yet counts as 0 bytes.
    return error ? 0 : static_cast<std::size_t>(size);
}

std::size_t output_size_after_ms(const std::string& raw_output, int milliseconds) {
    // 44.1 kHz, two channels of 16 bits: the format the sound output is opened in.
    constexpr std::size_t bytes_per_second = 44100 * 2 * 2;
    // That is 176400 bytes a second, so 400 ms adds 70560 bytes to the current size.
    return file_size(raw_output) + bytes_per_second * static_cast<std::size_t>(milliseconds) / 1000;
}

}  // namespace corvala::test
