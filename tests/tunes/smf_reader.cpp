// Running status, meta and system-exclusive events are all understood, so a
// file that plays elsewhere reads here too; anything beyond the declared
// lengths is an error.
#include "smf_reader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace corvala::tests {

namespace {

// Reads one chunk's bytes, from its start up to its end, and throws at that end instead of running
// into the next chunk. It keeps a reference to the byte vector, so the vector must outlive the
// cursor.
class Cursor {
  public:
    Cursor(const std::vector<uint8_t>& bytes, size_t from, size_t to)
        : bytes_(bytes), at_(from), end_(to) {}

    bool done() const { return at_ >= end_; }

    uint8_t byte() {
        if (at_ >= end_) throw std::runtime_error("event runs past the end of its chunk");
        return bytes_[at_++];
    }

    uint8_t peek() const {
        if (at_ >= end_) throw std::runtime_error("event runs past the end of its chunk");
        return bytes_[at_];
    }

    // Each byte carries seven bits, most significant first, and a set top bit means another byte
    // follows. For example, 0x81 0x00 gives 128. A fifth byte is refused.
    uint32_t varlen() {
        uint32_t value = 0;
        for (int count = 0; count < 4; ++count) {
            uint8_t b = byte();
            value = (value << 7) | (b & 0x7f);
            if ((b & 0x80) == 0) return value;
        }
        throw std::runtime_error("variable-length number longer than four bytes");
    }

    // Every byte goes through byte(), so a declared length that passes the chunk's end throws
    // partway through.
    std::vector<uint8_t> take(uint32_t count) {
        std::vector<uint8_t> out;
        for (uint32_t i = 0; i < count; ++i) out.push_back(byte());
        return out;
    }

  private:
    const std::vector<uint8_t>& bytes_;
    size_t at_;
    size_t end_;
};

// Reads a big-endian unsigned number of width bytes. For example, 0x00 0x06 at width 2 gives 6.
uint32_t be(const std::vector<uint8_t>& bytes, size_t at, int width) {
    if (at + width > bytes.size()) throw std::runtime_error("file ends inside a chunk header");
    uint32_t value = 0;
    for (int i = 0; i < width; ++i) value = (value << 8) | bytes[at + i];
    return value;
}

bool tag_is(const std::vector<uint8_t>& bytes, size_t at, const char* tag) {
    return at + 4 <= bytes.size() && std::equal(tag, tag + 4, bytes.begin() + at);
}

// Delta times add up into the absolute tick. Running holds the last channel status, so an event
// that starts with a data byte reuses it. Meta and system-exclusive events leave it unchanged. The
// track ends only at the end-of-track meta event (type 0x2f), and that event must use up the chunk
// exactly.
std::vector<SmfEvent> read_track(Cursor cursor) {
    std::vector<SmfEvent> events;
    uint32_t tick = 0;
    uint8_t running = 0;
    while (!cursor.done()) {
        tick += cursor.varlen();
        // Peeked, not consumed: under running status this byte is the first data byte and must
        // stay for take below.
        uint8_t status = cursor.peek();
        if (status & 0x80)
            cursor.byte();
        else if (running == 0)
            throw std::runtime_error("data byte without a status");
        else
            status = running;

        if (status == 0xff) {
            uint8_t type = cursor.byte();
            events.push_back({tick, status, type, cursor.take(cursor.varlen())});
            if (type == 0x2f) {
                if (!cursor.done()) throw std::runtime_error("events after the end of track");
                return events;
            }
        } else if (status == 0xf0 || status == 0xf7) {
            events.push_back({tick, status, 0, cursor.take(cursor.varlen())});
        } else {
            running = status;
            int kind = status & 0xf0;
            // Program change (0xc0) and channel pressure (0xd0) carry one data byte, and every
            // other channel message carries two.
            int count = (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
            std::vector<uint8_t> data = cursor.take(count);
            for (uint8_t d : data)
                if (d & 0x80) throw std::runtime_error("data byte above 127");
            events.push_back({tick, status, 0, data});
        }
    }
    throw std::runtime_error("track without end-of-track event");
}

}  // namespace

// The header's length must be 6. Format sits at offset 8, the track count at 10 and the division
// at 12. Every chunk after the header must be MTrk, so any other chunk type throws.
SmfFile read_smf(const std::vector<uint8_t>& bytes) {
    if (!tag_is(bytes, 0, "MThd") || be(bytes, 4, 4) != 6)
        throw std::runtime_error("no six-byte MThd header");
    SmfFile file{static_cast<int>(be(bytes, 8, 2)), static_cast<int>(be(bytes, 12, 2)), {}};
    uint32_t declared = be(bytes, 10, 2);
    // A set top bit means SMPTE timing, which is refused. Zero is refused too, because
    // duration_seconds divides by it.
    if (file.division == 0 || (file.division & 0x8000))
        throw std::runtime_error("division is not in ticks per quarter note");
    size_t at = 14;
    while (at < bytes.size()) {
        if (!tag_is(bytes, at, "MTrk")) throw std::runtime_error("chunk is not MTrk");
        // An eight-byte chunk header, the tag and then a four-byte length, precedes the track
        // data.
        size_t end = at + 8 + be(bytes, at + 4, 4);
        if (end > bytes.size()) throw std::runtime_error("chunk length runs past the file");
        file.tracks.push_back(read_track(Cursor(bytes, at + 8, end)));
        at = end;
    }
    if (file.tracks.size() != declared)
        throw std::runtime_error("header declares " + std::to_string(declared) +
                                 " tracks, file holds " + std::to_string(file.tracks.size()));
    return file;
}

std::vector<uint8_t> read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The tempo map starts at 500000 microseconds per quarter at tick 0. Tempo events from all tracks
// merge by tick, and a later one at the same tick overwrites an earlier one. For example, with
// division 480, no tempo events and a last tick of 960: 960 * 500000 / 480 / 1e6 = 1.0 second.
double duration_seconds(const SmfFile& file) {
    std::map<uint32_t, uint32_t> tempo_at = {{0, 500000}};
    uint32_t last = 0;
    for (const auto& track : file.tracks) {
        for (const SmfEvent& event : track) {
            last = std::max(last, event.tick);
            if (event.status == 0xff && event.meta_type == 0x51 && event.data.size() == 3)
                tempo_at[event.tick] = event.data[0] << 16 | event.data[1] << 8 | event.data[2];
        }
    }
    double seconds = 0;
    // Each span runs from one tempo change to the next, cut off at the last event. A change at or
    // after the last event adds nothing and ends the loop.
    for (auto it = tempo_at.begin(); it != tempo_at.end() && it->first < last; ++it) {
        auto next = std::next(it);
        uint32_t until = next == tempo_at.end() ? last : std::min(next->first, last);
        seconds += double(until - it->first) * it->second / file.division / 1e6;
    }
    return seconds;
}

}  // namespace corvala::tests
