// Whole-file reads and atomic whole-file writes: a file is read or written
// completely within one call, and a crash mid-write never leaves it torn.
// A write holds an advisory lock on a lock file beside its target ("<name>.lock")
// for its whole length, goes through one temporary file beside the target
// ("<name>.new", made fresh: whatever lay at that name is removed first, a
// folder refused) and ends in a rename. A symbolic link is written through to
// its target, an existing file keeps its permission bits, a file its user
// cannot write (or made read-only) is never replaced, and a path that is not a
// regular file is refused at once.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace corvala::platform {

// What became of a write: success, or the file and why it failed.
struct [[nodiscard]] FileResult {
    std::string path;
    std::string reason;  // empty on success

    bool ok() const { return reason.empty(); }
};

struct FileContent {
    std::optional<std::string> bytes;  // nullopt when missing or unreadable
    std::string reason;                // why an existing file could not be read
};

// The file's bytes; a missing file gives no bytes and no reason. A FIFO, a
// device or a folder is refused without being opened.
FileContent read_file(const std::string& path);

// The file's bytes, or nullopt when it is missing or cannot be read.
std::optional<std::string> read_whole_file(const std::string& path);

// The permission bits of a new file: fixed ones, or (nullopt) 0666 less the
// process's umask, as other programs make their files.
using NewFileMode = std::optional<mode_t>;

// Replaces the file with the bytes; the old file stays whole on failure.
FileResult write_file_atomically(const std::string& path, std::string_view bytes,
                                 NewFileMode new_file_mode = std::nullopt);

// A read-change-write under one lock: `change` gets the current bytes
// (nullopt for a file that does not exist yet) and gives the new ones. An
// existing file that cannot be read is never replaced.
using FileChange = std::function<std::string(const std::optional<std::string>&)>;
FileResult update_file(const std::string& path, NewFileMode new_file_mode,
                       const FileChange& change);

// Size in bytes of a regular file; nullopt for a folder, a missing file or
// anything that cannot be asked.
std::optional<long long> regular_file_size(const std::string& path);

// How a write waits while another program holds its lock: between two
// attempts it pauses; the default sleeps. A program with windows serves them
// meanwhile. The wait gives up after about ten seconds whatever it does.
class LockWait {
  public:
    virtual ~LockWait() = default;
    virtual void begin() {}
    // Waits about `ms`; false gives up at once.
    virtual bool pause(int ms) = 0;
    virtual void end() {}
};

// For every later write of the process; nullptr brings the default back.
void set_lock_wait(LockWait* wait);

}  // namespace corvala::platform
