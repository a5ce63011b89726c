// Folder trouble through unshare and mount, or permissions and ulimit.
#include "tests/support/folder_trouble.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace corvala::test {
namespace {

// Single-quotes the text for sh; each ' becomes '\'' (close, escaped quote, reopen), so it's
// becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Run by sh -c inside unshare -m; the closing exec "$0" "$@" replaces the shell with the program,
// $0 being its path and "$@" its arguments.
std::string mount_script(Trouble trouble, const std::string& folder) {
    const std::string d = quoted(folder);
    // The folder is bind-mounted onto itself, then that bind is remounted read-only.
    if (trouble == Trouble::ReadOnly) {
        return "mount --bind " + d + " " + d + " && mount -o remount,bind,ro " + d +
               " && exec \"$0\" \"$@\"";
    }
    // The contents are copied aside, a 64 KiB tmpfs is mounted over the folder, the copy is put
    // back, and dd fills the rest; dd is expected to fail once space runs out, hence || true.
    return "copy=$(mktemp -d) && cp -a " + d + "/. \"$copy\"/ && " +
           "mount -t tmpfs -o size=64k tmpfs " + d + " && cp -a \"$copy\"/. " + d +
           "/ && rm -rf \"$copy\" && { dd if=/dev/zero of=" + d +
           "/.filler bs=4k 2>/dev/null || true; } && exec \"$0\" \"$@\"";
}

}  // namespace

FolderTrouble::FolderTrouble(Trouble trouble, std::string folder)
    : trouble_(trouble), folder_(std::move(folder)) {
    as_root_ = ::geteuid() == 0;
    // As root, the trouble needs a private mount namespace; this probes whether unshare -m works
    // here.
    if (as_root_ && std::system("unshare -m true 2>/dev/null") != 0) {
        unavailable_ = "running as root without the right to mount in a private namespace";
    }
    if (!as_root_ && trouble_ == Trouble::ReadOnly) {
        // Restored to 0755 by the destructor only when this chmod succeeded.
        permissions_changed_ = ::chmod(folder_.c_str(), 0555) == 0;
    }
}

FolderTrouble::~FolderTrouble() {
    if (permissions_changed_) ::chmod(folder_.c_str(), 0755);
}

RunningProgram FolderTrouble::start(const std::string& program,
                                    const std::vector<std::string>& arguments) {
    std::vector<std::string> wrapped;
    std::string runner = "/bin/sh";
    if (as_root_) {
        runner = "/usr/bin/unshare";
        wrapped = {"-m", "/bin/sh", "-c", mount_script(trouble_, folder_), program};
    } else if (trouble_ == Trouble::Full) {
        // The ignored SIGXFSZ and the limit of 0 both carry over through exec into the program.
        wrapped = {"-c", "trap '' XFSZ; ulimit -f 0 && exec \"$0\" \"$@\"", program};
    } else {
        // Read-only without root: the folder's permissions were already changed, so the shell only
        // execs the program.
        wrapped = {"-c", "exec \"$0\" \"$@\"", program};
    }
    // The arguments follow the program path so that they become "$@".
    wrapped.insert(wrapped.end(), arguments.begin(), arguments.end());
    return RunningProgram(runner, wrapped);
}

std::string FolderTrouble::seen_by(const RunningProgram& program, const std::string& path) const {
    if (!as_root_) return path;
    // /proc/<pid>/root shows the file tree as that process sees it, inside its own mount
    // namespace.
    return "/proc/" + std::to_string(program.pid()) + "/root" + path;
}

}  // namespace corvala::test
