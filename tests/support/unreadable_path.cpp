// The capabilities through the capget and capset calls, which act on the
// calling thread only.
#include "tests/support/unreadable_path.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace corvala::test {
namespace {

constexpr unsigned read_anything = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// Sets aside or takes back the two capabilities; false when the call fails.
bool use_read_anything(bool use) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    if (use) {
        data[0].effective |= data[0].permitted & read_anything;
    } else {
        data[0].effective &= ~read_anything;
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

// A folder counts as read once it can be listed.
bool readable(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    if (S_ISDIR(st.st_mode)) {
        DIR* const dir = ::opendir(path.c_str());
        if (dir == nullptr) return false;
        ::closedir(dir);
        return true;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace

UnreadablePath::UnreadablePath(std::string path, mode_t mode) : path_(std::move(path)) {
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0 || ::chmod(path_.c_str(), mode) != 0) {
        unavailable_ = "the permissions of " + path_ + " cannot be changed";
        return;
    }
    old_mode_ = st.st_mode & 07777;
    if (::geteuid() == 0) capabilities_set_aside_ = use_read_anything(false);
    if (readable(path_)) unavailable_ = "this process reads a path without read permissions";
}

UnreadablePath::~UnreadablePath() {
    if (capabilities_set_aside_) use_read_anything(true);
    if (old_mode_ != 0) ::chmod(path_.c_str(), old_mode_);
}

}  // namespace corvala::test
