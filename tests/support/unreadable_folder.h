// A folder this thread cannot list, the way a user meets one: its permissions
// taken away. Root reads any folder through two capabilities; when the test
// runs as root, this thread sets them aside for as long as the object lives,
// so root meets the folder as a user does. The thread must be the one that
// lists the folder (for window tests, the main thread).
#pragma once

#include <string>

namespace corvala::test {

class UnreadableFolder {
  public:
    explicit UnreadableFolder(std::string folder);
    ~UnreadableFolder();  // gives the folder and the thread their rights back
    UnreadableFolder(const UnreadableFolder&) = delete;
    UnreadableFolder& operator=(const UnreadableFolder&) = delete;

    // Empty when the folder cannot be listed now; else why not (skip the test).
    const std::string& unavailable() const { return unavailable_; }

  private:
    std::string folder_;
    bool capabilities_set_aside_ = false;
    std::string unavailable_;
};

}  // namespace corvala::test
