// A Standard MIDI File built in memory: each track collects timed events and
// the file is written as format 1, one chunk per track, the first carrying
// tempo and metre.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvala::tune_gen {

using Bytes = std::vector<uint8_t>;

class MidiTrack {
  public:
    explicit MidiTrack(const std::string& name);

    void note(uint32_t start, uint32_t length, int channel, int pitch, int velocity);
    void program(uint32_t tick, int channel, int number);
    void controller(uint32_t tick, int channel, int number, int value);
    void tempo(uint32_t tick, double quarters_per_minute);
    void time_signature(uint32_t tick, int numerator, int denominator);

    bool has_notes() const { return has_notes_; }
    uint32_t last_tick() const;

    // The track chunk, its end-of-track event placed at end_tick or after
    // the last event, whichever is later.
    Bytes chunk(uint32_t end_tick) const;

  private:
    struct Event {
        uint32_t tick;
        int order;  // at one tick: note-offs, then settings, then note-ons
        Bytes bytes;
    };
    void add(uint32_t tick, int order, Bytes bytes);

    std::vector<Event> events_;
    bool has_notes_ = false;
};

// Every track ends at the same tick: `end_tick` or the last event of any
// track, whichever is later.
Bytes smf_bytes(const std::vector<MidiTrack>& tracks, int ticks_per_quarter, uint32_t end_tick);
void write_file(const std::string& path, const Bytes& bytes);

}  // namespace corvala::tune_gen
