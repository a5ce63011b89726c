// A second program that writes the settings store and a list file, for the
// tests of two writers at once and of writes killed half-way:
//   settings_writer keys PREFIX COUNT  stores PREFIX0 .. PREFIX<COUNT-1>
//   settings_writer alternate LIST     stores "big" and LIST, all "a" then all
//                                      "b", until it is killed
#include <cstdlib>
#include <string>

#include "platform/core/file_io.h"
#include "platform/core/settings_store.h"

namespace {

constexpr std::size_t big_size = 200000;

int store_keys(const std::string& prefix, int count) {
    for (int i = 0; i < count; ++i) {
        const auto key = prefix + std::to_string(i);
        if (!corvala::platform::save_setting("App", "Config", key, std::to_string(i)).ok())
            return 1;
    }
    return 0;
}

int alternate(const std::string& list) {
    for (char letter = 'a';; letter = letter == 'a' ? 'b' : 'a') {
        const std::string text(big_size, letter);
        if (!corvala::platform::save_setting("App", "Config", "big", text).ok()) return 1;
        if (!corvala::platform::write_file_atomically(list, text + "\r\n").ok()) return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "keys" && argc == 4) return store_keys(argv[2], std::atoi(argv[3]));
    if (mode == "alternate" && argc == 3) return alternate(argv[2]);
    return 2;
}
