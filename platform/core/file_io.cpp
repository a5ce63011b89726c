// POSIX file access for the whole-file helpers.
#include "platform/core/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace corvala::platform {
namespace {

constexpr const char* not_regular = "It is not a regular file";
constexpr const char* read_only = "It is read-only";
constexpr const char* locked_elsewhere = "Another program keeps it locked";
constexpr const char* wait_given_up = "Another program keeps it locked, and this one is ending";
// A lock is held for one whole-file write, a few milliseconds; a holder that
// keeps it this long is stuck, and the write fails rather than hang.
constexpr auto lock_bound = std::chrono::seconds(10);
constexpr int lock_pause_ms = 5;

std::string system_reason(int error) { return std::strerror(error); }

FileResult failure(const std::string& path, std::string reason) {
    return {path, reason.empty() ? std::string("Unknown error") : std::move(reason)};
}

class SleepingWait : public LockWait {
  public:
    bool pause(int ms) override {
        const timespec pause{0, ms * 1'000'000L};
        ::nanosleep(&pause, nullptr);
        return true;
    }
};

LockWait*& chosen_lock_wait() {
    // One for the process, as its windows are.
    static LockWait* chosen = nullptr;
    return chosen;
}

LockWait& current_lock_wait() {
    static SleepingWait sleeping;
    LockWait* chosen = chosen_lock_wait();
    return chosen ? *chosen : sleeping;
}

// The path with every symbolic link followed, so a write replaces the file
// the link points to and leaves the link in place.
std::string through_links(std::string path) {
    for (int depth = 0; depth < 40; ++depth) {
        char target[4096];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
        if (n < 0) break;
        std::string next(target, static_cast<std::size_t>(n));
        if (next.front() != '/') {
            const auto slash = path.rfind('/');
            next = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + next;
        }
        path = std::move(next);
    }
    return path;
}

class FileLock {
  public:
    explicit FileLock(const std::string& target) {
        fd_ = ::open((target + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd_ < 0) {
            reason_ = system_reason(errno);
            return;
        }
        if (!held_now()) wait_for_holder();
    }
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Empty while the lock is held.
    const std::string& reason() const { return reason_; }

  private:
    // True once the lock is taken; false while another program holds it or
    // when taking it failed (reason_ says why).
    bool held_now() {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) reason_ = system_reason(errno);
        return false;
    }

    void wait_for_holder() {
        if (!reason_.empty()) return;
        LockWait& wait = current_lock_wait();
        const auto deadline = std::chrono::steady_clock::now() + lock_bound;
        wait.begin();
        for (;;) {
            if (!wait.pause(lock_pause_ms)) {
                reason_ = wait_given_up;
                break;
            }
            if (held_now() || !reason_.empty()) break;
            if (std::chrono::steady_clock::now() >= deadline) {
                reason_ = locked_elsewhere;
                break;
            }
        }
        wait.end();
    }

    int fd_ = -1;
    std::string reason_;
};

bool write_all(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The temporary file, made afresh: whatever lies at its name (a leftover of a
// killed write, a planted FIFO, link or hard link) is removed first, so
// nothing but the new file is ever opened or written. -1 with a reason when
// that cannot be done.
int fresh_temporary(const std::string& temp, mode_t open_mode, std::string& reason) {
    struct stat st {};
    if (::lstat(temp.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            reason = "A folder is in the way of its temporary file " + temp;
            return -1;
        }
        if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
            reason = "Its temporary file " + temp + " cannot be removed: " + system_reason(errno);
            return -1;
        }
    }
    const int fd = ::open(
        temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, open_mode);
    if (fd < 0) {
        reason = system_reason(errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        reason = not_regular;
        return -1;
    }
    return fd;
}

// The permission bits the written file takes: an existing file's own, else
// the new ones (nullopt: as the umask makes them). False for a path that
// exists but is not a regular file.
bool target_bits(const std::string& target, NewFileMode new_file_mode,
                 std::optional<mode_t>& bits) {
    struct stat st {};
    bits = new_file_mode;
    if (::stat(target.c_str(), &st) != 0) return true;
    bits = st.st_mode & 07777;
    return S_ISREG(st.st_mode);
}

// Why an existing file must not be replaced, or empty. One its user cannot
// write is refused; so is one whose owner took away their own write
// permission, even for root, who could write it anyway.
std::string write_refusal(const std::string& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) return {};
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return errno == EACCES ? read_only : system_reason(errno);
    if (st.st_uid == ::geteuid() && (st.st_mode & S_IWUSR) == 0) return read_only;
    return {};
}

// Writes the bytes to a fresh temporary file beside the target and renames it
// over the target. The caller holds the target's lock.
FileResult replace_locked(const std::string& path, const std::string& target,
                          std::string_view bytes, std::optional<mode_t> bits) {
    const std::string temp = target + ".new";
    std::string reason;
    const int fd = fresh_temporary(temp, bits ? 0600 : 0666, reason);
    if (fd < 0) return failure(path, reason);
    bool ok = (!bits || ::fchmod(fd, *bits) == 0) && write_all(fd, bytes) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (ok) return {path, {}};
    ::unlink(temp.c_str());
    return failure(path, system_reason(error));
}

FileResult locked_write(const std::string& path, NewFileMode new_file_mode,
                        const FileChange* change, std::string_view bytes) {
    const std::string target = through_links(path);
    std::optional<mode_t> bits;
    if (!target_bits(target, new_file_mode, bits)) return failure(path, not_regular);
    const FileLock lock(target);
    if (!lock.reason().empty()) return failure(path, lock.reason());
    std::string new_bytes;
    if (change) {
        const FileContent current = read_file(target);
        if (!current.reason.empty()) return failure(path, "It cannot be read: " + current.reason);
        new_bytes = (*change)(current.bytes);
        bytes = new_bytes;
    }
    if (const std::string refusal = write_refusal(target); !refusal.empty())
        return failure(path, refusal);
    return replace_locked(path, target, bytes, bits);
}

}  // namespace

FileContent read_file(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return {};
        return {std::nullopt, system_reason(errno)};
    }
    if (!S_ISREG(st.st_mode)) return {std::nullopt, not_regular};
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {std::nullopt, system_reason(errno)};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {std::nullopt, not_regular};
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return {std::nullopt, system_reason(error)};
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return {std::move(bytes), {}};
}

std::optional<std::string> read_whole_file(const std::string& path) {
    return read_file(path).bytes;
}

FileResult write_file_atomically(const std::string& path, std::string_view bytes,
                                 NewFileMode new_file_mode) {
    return locked_write(path, new_file_mode, nullptr, bytes);
}

FileResult update_file(const std::string& path, NewFileMode new_file_mode,
                       const FileChange& change) {
    return locked_write(path, new_file_mode, &change, {});
}

std::optional<long long> regular_file_size(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<long long>(st.st_size);
}

void set_lock_wait(LockWait* wait) { chosen_lock_wait() = wait; }

}  // namespace corvala::platform
