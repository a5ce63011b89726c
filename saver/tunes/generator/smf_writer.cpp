// Events are kept in absolute ticks and turned into delta times only when a
// chunk is written, so parts can be added in any order.
#include "smf_writer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace corvala::tune_gen {

namespace {

// Writes the low `width` bytes of value, most significant first; a tempo of 500000 with width 3
// gives 07 A1 20.
void put_be(Bytes& out, uint32_t value, int width) {
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
        out.push_back((value >> shift) & 0xff);
}

// Variable-length number: seven bits per byte, most significant group first, with the high bit set
// on every byte but the last; 200 gives 81 48, and zero still gives one byte, 00.
void put_varlen(Bytes& out, uint32_t value) {
    uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = value & 0x7f;
        value >>= 7;
    } while (value != 0);
    while (count > 1) out.push_back(groups[--count] | 0x80);
    out.push_back(groups[0]);
}

// Out-of-range values throw instead of being masked into another byte.
uint8_t data_byte(int value) {
    if (value < 0 || value > 127) throw std::runtime_error("MIDI data byte out of range");
    return static_cast<uint8_t>(value);
}

uint8_t status(int kind, int channel) {
    if (channel < 0 || channel > 15) throw std::runtime_error("MIDI channel out of range");
    return static_cast<uint8_t>(kind | channel);
}

}  // namespace

// Added first at tick 0 with order 1, so the stable sort keeps it ahead of the other tick-0
// settings; only note-offs, order 0, could come before it.
MidiTrack::MidiTrack(const std::string& name) {
    Bytes meta = {0xff, 0x03};
    put_varlen(meta, static_cast<uint32_t>(name.size()));
    meta.insert(meta.end(), name.begin(), name.end());
    add(0, 1, std::move(meta));
}

void MidiTrack::add(uint32_t tick, int order, Bytes bytes) {
    events_.push_back({tick, order, std::move(bytes)});
}

// Velocity 0 would read as a note-off, so it is clamped to 1..127; a zero length would sort the
// note-off, order 0, ahead of its own note-on.
void MidiTrack::note(uint32_t start, uint32_t length, int channel, int pitch, int velocity) {
    if (length == 0) throw std::runtime_error("note without length");
    add(start, 2,
        {status(0x90, channel), data_byte(pitch), data_byte(std::clamp(velocity, 1, 127))});
    add(start + length, 0, {status(0x80, channel), data_byte(pitch), 64});
    has_notes_ = true;
}

void MidiTrack::program(uint32_t tick, int channel, int number) {
    add(tick, 1, {status(0xc0, channel), data_byte(number)});
}

void MidiTrack::controller(uint32_t tick, int channel, int number, int value) {
    add(tick, 1, {status(0xb0, channel), data_byte(number), data_byte(value)});
}

// Tempo is stored as microseconds per quarter: 120 per minute gives 500000.
void MidiTrack::tempo(uint32_t tick, double quarters_per_minute) {
    auto micros = static_cast<uint32_t>(std::lround(60'000'000.0 / quarters_per_minute));
    Bytes meta = {0xff, 0x51, 0x03};
    put_be(meta, micros, 3);
    add(tick, 1, std::move(meta));
}

// The denominator is stored as a power of two, 8 as 3; the loop rounds other values up, so 6 also
// gives 3.
void MidiTrack::time_signature(uint32_t tick, int numerator, int denominator) {
    int power = 0;
    while ((1 << power) < denominator) ++power;
    add(tick, 1, {0xff, 0x58, 0x04, data_byte(numerator), data_byte(power), 24, 8});
}

uint32_t MidiTrack::last_tick() const {
    uint32_t last = 0;
    for (const auto& event : events_) last = std::max(last, event.tick);
    return last;
}

Bytes MidiTrack::chunk(uint32_t end_tick) const {
    // Sorts a copy, so chunk stays const and can be called again; the stable sort keeps events
    // with equal tick and order in the order they were added.
    std::vector<Event> sorted = events_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    Bytes body;
    uint32_t now = 0;
    for (const auto& event : sorted) {
        // Deltas never go negative because the events are sorted by tick.
        put_varlen(body, event.tick - now);
        now = event.tick;
        body.insert(body.end(), event.bytes.begin(), event.bytes.end());
    }
    put_varlen(body, std::max(end_tick, now) - now);
    body.insert(body.end(), {0xff, 0x2f, 0x00});

    Bytes out = {'M', 'T', 'r', 'k'};
    put_be(out, static_cast<uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes smf_bytes(const std::vector<MidiTrack>& tracks, int ticks_per_quarter, uint32_t end_tick) {
    for (const auto& track : tracks) end_tick = std::max(end_tick, track.last_tick());
    // Header: length 6, format 1, the track count and the ticks per quarter, each big-endian.
    Bytes out = {'M', 'T', 'h', 'd'};
    put_be(out, 6, 4);
    put_be(out, 1, 2);
    put_be(out, static_cast<uint32_t>(tracks.size()), 2);
    put_be(out, static_cast<uint32_t>(ticks_per_quarter), 2);
    for (const auto& track : tracks) {
        Bytes chunk = track.chunk(end_tick);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

void write_file(const std::string& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // The stream is checked after writing, so a file that cannot be opened and a short write both
    // throw.
    if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace corvala::tune_gen
