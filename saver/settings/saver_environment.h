// Where the screen saver runs: its folders, the screen's twips factors and,
// for a preview, the host window. The entry procedure records them once;
// the list files and the forms read them, and the audio editor remembers
// the folder it was last in.
#pragma once

#include <cstdint>
#include <string>

namespace corvala {

struct SaverEnvironment {
    // Folders, each with a trailing "/".
    std::string app_path;
    std::string windows_dir;
    std::string audio_browse_path;

    std::int16_t twips_per_pixel_x = 15;
    std::int16_t twips_per_pixel_y = 15;
    std::int32_t host_hwnd = 0;
};

}  // namespace corvala
