// Writes the ten tunes as MIDI files into the folder given on the command
// line. The output depends on nothing but the scores, so every build writes
// the same bytes.
#include <exception>
#include <iostream>

#include "tunes.h"

int main(int argc, char** argv) {
    using namespace corvala::tune_gen;
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <output folder>\n";
        return 2;
    }
    try {
        for (const Tune& tune : all_tunes()) {
            Arrangement arrangement = arrange(tune);
            write_file(std::string(argv[1]) + "/" + tune.file_name,
                       smf_bytes(arrangement.tracks, ticks_per_quarter, arrangement.end_tick));
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
