// POSIX file access for the whole-file helpers.
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace corvala::platform {

std::optional<std::string> read_whole_file(const std::string& path) {
    // fstat is asked about the descriptor already opened, so the regular-file check and the read
    // apply to the same file. Folders, devices and pipes give nullopt.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // An interrupted read is retried. Any other error closes the file and gives nullopt,
            // so partial contents are never returned.
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool write_file_atomically(const std::string& path, std::string_view bytes) {
    // The temporary file sits in the target's folder, so the rename stays within one file system.
    // For "x.reg" in process 1234 it is "x.reg.new-1234".
    const std::string temp = path + ".new-" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    bool ok = true;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // An interrupted write is retried; a write of zero or fewer bytes counts as failure.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // The data is synced before the rename, so the name never points at bytes that are not yet on
    // disk.
    ok = ok && ::fsync(fd) == 0;
    // close runs even after a failed write, and a failing close also fails the whole call.
    ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    // On any failure the temporary file is removed. The target changes only through the rename, so
    // it is left as it was.
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

std::optional<long long> regular_file_size(const std::string& path) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file reports that file's size.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<long long>(st.st_size);
}

}  // namespace corvala::platform
