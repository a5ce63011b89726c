// Opening a web address in the desktop's default browser and starting a
// program without waiting for it. Results follow the Windows shell: 32 or
// more on success, below 32 on failure.
#pragma once

#include <string>

namespace corvala::platform {

int shell_open_url(const std::string& url);
int shell_start_program(const std::string& path);

inline bool shell_succeeded(int result) { return result >= 32; }

}  // namespace corvala::platform
