// A strict reader of Standard MIDI Files for the tests: it throws on any
// chunk, length or event that does not add up, and returns every event of
// every track with its absolute tick.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvala::tests {

struct SmfEvent {
    uint32_t tick;
    uint8_t status;             // 0xff for meta events
    uint8_t meta_type;          // meta events only
    std::vector<uint8_t> data;  // channel data bytes, or the meta payload
};

struct SmfFile {
    int format;
    int division;
    std::vector<std::vector<SmfEvent>> tracks;
};

SmfFile read_smf(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> read_bytes(const std::string& path);

// Playing time in seconds up to the last event, following every tempo change.
double duration_seconds(const SmfFile& file);

}  // namespace corvala::tests
