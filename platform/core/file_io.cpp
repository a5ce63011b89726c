// POSIX file access for the whole-file helpers.
#include "platform/core/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace corvala::platform {
namespace {

constexpr const char* not_regular = "It is not a regular file";
constexpr const char* locked_elsewhere = "Another program keeps it locked";
// A lock is held for one whole-file write, a few milliseconds; a holder that
// keeps it this long is stuck, and the write fails rather than hang.
constexpr int lock_attempts = 2000;
constexpr long lock_pause_ns = 5'000'000;

std::string system_reason(int error) { return std::strerror(error); }

FileResult failure(const std::string& path, std::string reason) {
    return {path, reason.empty() ? std::string("Unknown error") : std::move(reason)};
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
        const timespec pause{0, lock_pause_ns};
        for (int attempt = 0; attempt < lock_attempts; ++attempt) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
            if (errno != EWOULDBLOCK && errno != EINTR) break;
            ::nanosleep(&pause, nullptr);
        }
        reason_ = errno == EWOULDBLOCK ? locked_elsewhere : system_reason(errno);
    }
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Empty while the lock is held.
    const std::string& reason() const { return reason_; }

  private:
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

// Writes the bytes to the one temporary file beside the target and renames
// it over the target. The caller holds the target's lock.
FileResult replace_locked(const std::string& path, const std::string& target,
                          std::string_view bytes, mode_t mode) {
    const std::string temp = target + ".new";
    const int fd =
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return failure(path, system_reason(errno));
    bool ok = ::fchmod(fd, mode) == 0 && write_all(fd, bytes) && ::fsync(fd) == 0;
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

// The mode the written file takes: an existing file's own, else the new one.
// Fails for a path that exists but is not a regular file.
std::optional<mode_t> mode_for(const std::string& target, mode_t new_file_mode) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) return new_file_mode;
    if (!S_ISREG(st.st_mode)) return std::nullopt;
    return st.st_mode & 07777;
}

FileResult locked_write(const std::string& path, mode_t new_file_mode, const FileChange* change,
                        std::string_view bytes) {
    const std::string target = through_links(path);
    const auto mode = mode_for(target, new_file_mode);
    if (!mode) return failure(path, not_regular);
    const FileLock lock(target);
    if (!lock.reason().empty()) return failure(path, lock.reason());
    if (!change) return replace_locked(path, target, bytes, *mode);
    const FileContent current = read_file(target);
    if (!current.reason.empty()) return failure(path, "It cannot be read: " + current.reason);
    return replace_locked(path, target, (*change)(current.bytes), *mode);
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
                                 mode_t new_file_mode) {
    return locked_write(path, new_file_mode, nullptr, bytes);
}

FileResult update_file(const std::string& path, mode_t new_file_mode, const FileChange& change) {
    return locked_write(path, new_file_mode, &change, {});
}

std::optional<long long> regular_file_size(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<long long>(st.st_size);
}

}  // namespace corvala::platform
