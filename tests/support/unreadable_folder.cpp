// The capabilities through the capget and capset calls, which act on the
// calling thread only.
#include "tests/support/unreadable_folder.h"

#include <dirent.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace corvala::test {
namespace {

constexpr unsigned read_any_folder = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// Sets aside or takes back the two capabilities; false when the call fails.
bool use_read_any_folder(bool use) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    if (use) {
        data[0].effective |= data[0].permitted & read_any_folder;
    } else {
        data[0].effective &= ~read_any_folder;
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

bool listable(const std::string& folder) {
    DIR* const dir = ::opendir(folder.c_str());
    if (dir == nullptr) return false;
    ::closedir(dir);
    return true;
}

}  // namespace

UnreadableFolder::UnreadableFolder(std::string folder) : folder_(std::move(folder)) {
    if (::chmod(folder_.c_str(), 0) != 0) {
        unavailable_ = "the folder's permissions cannot be changed";
        return;
    }
    if (::geteuid() == 0) capabilities_set_aside_ = use_read_any_folder(false);
    if (listable(folder_)) unavailable_ = "this process lists a folder without permissions";
}

UnreadableFolder::~UnreadableFolder() {
    if (capabilities_set_aside_) use_read_any_folder(true);
    ::chmod(folder_.c_str(), 0755);
}

}  // namespace corvala::test
