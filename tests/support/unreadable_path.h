// A file or folder this thread cannot read, the way a user meets one: its
// read permissions taken away. Root reads anything through two capabilities;
// when the test runs as root, this thread sets them aside for as long as the
// object lives, so root meets the path as a user does. The thread must be
// the one that reads the path (for window tests, the main thread).
#pragma once

#include <sys/types.h>

#include <string>

namespace corvala::test {

class UnreadablePath {
  public:
    // The path keeps only the permission bits `mode` (none by default; 0200
    // leaves a file writable).
    explicit UnreadablePath(std::string path, mode_t mode = 0);
    ~UnreadablePath();  // gives the path and the thread their rights back
    UnreadablePath(const UnreadablePath&) = delete;
    UnreadablePath& operator=(const UnreadablePath&) = delete;

    // Empty when the path cannot be read now; else why not (skip the test).
    const std::string& unavailable() const { return unavailable_; }

  private:
    std::string path_;
    mode_t old_mode_ = 0;
    bool capabilities_set_aside_ = false;
    std::string unavailable_;
};

}  // namespace corvala::test
