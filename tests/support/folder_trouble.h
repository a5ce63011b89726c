// Runs a program with one folder read-only or full, the way a user meets
// them. As root: in a private mount namespace, a read-only bind mount, or a
// small tmpfs that holds a copy of the folder and is filled to its last
// page. Otherwise: the folder's permissions, or a file-size limit of 0 (with
// SIGXFSZ ignored, so a write fails instead of killing the program).
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/support/program_runner.h"

namespace corvala::test {

enum class Trouble { ReadOnly, Full };

class FolderTrouble {
  public:
    FolderTrouble(Trouble trouble, std::string folder);
    ~FolderTrouble();  // gives the folder its permissions back
    FolderTrouble(const FolderTrouble&) = delete;
    FolderTrouble& operator=(const FolderTrouble&) = delete;

    // Empty when the trouble can be made here; else why not (skip the test).
    const std::string& unavailable() const { return unavailable_; }

    // The program, started with the folder in trouble.
    RunningProgram start(const std::string& program, const std::vector<std::string>& arguments);

    // A path as that program sees it: inside its own mount namespace as root.
    std::string seen_by(const RunningProgram& program, const std::string& path) const;

  private:
    Trouble trouble_;
    std::string folder_;
    bool as_root_ = false;
    bool permissions_changed_ = false;
    std::string unavailable_;
};

}  // namespace corvala::test
