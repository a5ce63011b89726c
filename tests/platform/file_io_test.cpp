// Whole-file writes: what a write keeps (mode, links, the old file on
// failure), what it refuses (folders, FIFOs, unreadable and read-only files),
// and that whatever lies at the temporary file's name is never trusted.
#include "platform/core/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include "tests/support/temp_home.h"
#include "tests/support/unreadable_path.h"

namespace corvala::platform {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh TempHome, and path() places names under its root so tests never share
// files.
class FileIo : public testing::Test {
  protected:
    std::string path(const std::string& name) const { return home_.root() + "/" + name; }
    // Masking with 07777 keeps the permission bits plus setuid, setgid and sticky, and drops the
    // file-type bits. The stat result is not checked, so a missing file yields 0.
    static mode_t mode_of(const std::string& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_mode & 07777;
    }
    // update_file hands over the current bytes, or nullopt when there is no file, so a new file
    // gets "x" and each later call adds one more. 0600 is the mode asked for a file that does not
    // exist yet.
    static FileResult append_x(const std::string& path) {
        return update_file(path, 0600, [](const auto& bytes) { return bytes.value_or("") + "x"; });
    }
    test::TempHome home_;
};

// The first call creates the file with mode 0600. After the chmod to 0640, the second call must
// keep 0640 and leave "xx".
TEST_F(FileIo, NewFilesTakeTheirModeAndExistingOnesKeepTheirs) {
    ASSERT_TRUE(append_x(path("new")).ok());
    EXPECT_EQ(mode_of(path("new")), 0600u);
    ::chmod(path("new").c_str(), 0640);
    ASSERT_TRUE(append_x(path("new")).ok());
    EXPECT_EQ(mode_of(path("new")), 0640u);
    EXPECT_EQ(read_whole_file(path("new")), "xx");
}

// The link target is relative and resolves from the link's folder. The write must reach
// real/target and leave the link itself a link.
TEST_F(FileIo, ASymbolicLinkIsWrittenThrough) {
    fs::create_directory(path("real"));
    ASSERT_TRUE(write_file_atomically(path("real/target"), "old").ok());
    fs::create_symlink("real/target", path("link"));
    ASSERT_TRUE(append_x(path("link")).ok());
    EXPECT_TRUE(fs::is_symlink(path("link")));
    EXPECT_EQ(read_whole_file(path("real/target")), "oldx");
}

// The reads and both kinds of write must fail without waiting, since a FIFO opened for reading
// would block. The final check shows the FIFO was not swapped for a regular file.
TEST_F(FileIo, PathsThatAreNoRegularFileAreRefusedAtOnce) {
    fs::create_directory(path("folder"));
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    for (const auto& name : {"folder", "fifo"}) {
        const FileContent read = read_file(path(name));
        EXPECT_FALSE(read.bytes) << name;
        EXPECT_FALSE(read.reason.empty()) << name;
        const FileResult write = append_x(path(name));
        EXPECT_FALSE(write.ok()) << name;
        EXPECT_EQ(write.path, path(name));
        EXPECT_FALSE(write_file_atomically(path(name), "x").ok()) << name;
    }
    EXPECT_TRUE(fs::is_fifo(path("fifo")));
}

// UnreadablePath leaves only the write bit (0200) for its scope and restores the file when the
// scope ends, before the read-back. The test is skipped when it reports it could not make the file
// unreadable.
TEST_F(FileIo, AnUnreadableFileIsNeverReplaced) {
    ASSERT_TRUE(write_file_atomically(path("hive"), "every setting").ok());
    FileResult result;
    {
        const test::UnreadablePath unreadable(path("hive"), 0200);
        if (!unreadable.unavailable().empty()) GTEST_SKIP() << unreadable.unavailable();
        result = append_x(path("hive"));
    }
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.reason.find("cannot be read"), std::string::npos) << result.reason;
    EXPECT_EQ(read_whole_file(path("hive")), "every setting");
}

// Removes the lock file left by the first write, so that a folder can take its name.
TEST_F(FileIo, AFailedWriteNamesTheFileAndKeepsTheOldOne) {
    ASSERT_TRUE(write_file_atomically(path("list"), "old").ok());
    // A folder where the lock file belongs stops every write, even root's.
    fs::remove(path("list.lock"));
    fs::create_directory(path("list.lock"));
    const FileResult result = write_file_atomically(path("list"), "new");
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.path, path("list"));
    EXPECT_FALSE(result.reason.empty());
    EXPECT_EQ(read_whole_file(path("list")), "old");
}

// A file its user made read-only stays as it is, also for root; the reason
// comes with the file's name.
TEST_F(FileIo, AReadOnlyFileIsNotReplaced) {
    // Both modes lack every write bit. The chmod back to 0600 comes before the checks, so the next
    // round's setup write and the home's removal still work.
    for (const mode_t mode : {mode_t{0400}, mode_t{0444}}) {
        ASSERT_TRUE(write_file_atomically(path("hive"), "kept").ok());
        ::chmod(path("hive").c_str(), mode);
        const FileResult update = append_x(path("hive"));
        const FileResult write = write_file_atomically(path("hive"), "new");
        ::chmod(path("hive").c_str(), 0600);
        for (const FileResult& result : {update, write}) {
            EXPECT_EQ(result.path, path("hive"));
            EXPECT_EQ(result.reason, "It is read-only") << std::oct << mode;
        }
        EXPECT_EQ(read_whole_file(path("hive")), "kept");
    }
}

// plant puts something at the temporary name before the write. other is a separate file that the
// write must leave untouched.
struct Planted {
    const char* name;
    void (*plant)(const std::string& temp, const std::string& other);
};

void PrintTo(const Planted& p, std::ostream* os) { *os << p.name; }

// Reuses the FileIo fixture with a Planted parameter.
class PlantedTemporaryFile : public FileIo, public testing::WithParamInterface<Planted> {};

// A FIFO would block the write for ever; a hard link or a symbolic link would
// have another file written and its mode changed.
TEST_P(PlantedTemporaryFile, IsReplacedByAFreshFile) {
    ASSERT_TRUE(write_file_atomically(path("hive"), "old").ok());
    std::ofstream(path("other")) << "another file";
    ::chmod(path("other").c_str(), 0644);
    // The temporary name is the target's name with ".new" appended.
    GetParam().plant(path("hive.new"), path("other"));
    // The write runs on its own thread so that a blocking open on a planted FIFO cannot hang the
    // test. After 20 seconds, opening the FIFO's read end without blocking releases a writer stuck
    // in open, so get() returns.
    auto write = std::async(std::launch::async, [&] { return append_x(path("hive")); });
    if (write.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "the write hangs";
        ::close(::open(path("hive.new").c_str(), O_RDONLY | O_NONBLOCK));  // lets it go on
    }
    EXPECT_TRUE(write.get().ok());
    EXPECT_EQ(read_whole_file(path("hive")), "oldx");
    // Neither the content nor the mode of the file a link pointed to may change.
    EXPECT_EQ(read_whole_file(path("other")), "another file");
    EXPECT_EQ(mode_of(path("other")), 0644u);
    // symlink_status counts a dangling symbolic link as existing, so this proves nothing at all is
    // left at the temporary name.
    EXPECT_FALSE(fs::exists(fs::symlink_status(path("hive.new"))));
}

INSTANTIATE_TEST_SUITE_P(
    Files, PlantedTemporaryFile,
    testing::Values(Planted{"fifo", [](const std::string& temp,
                                       const std::string&) { ::mkfifo(temp.c_str(), 0600); }},
                    Planted{"hard_link",
                            [](const std::string& temp, const std::string& other) {
                                fs::create_hard_link(other, temp);
                            }},
                    Planted{"symbolic_link",
                            [](const std::string& temp, const std::string& other) {
                                fs::create_symlink(other, temp);
                            }}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder at the temporary name is neither removed nor written into. The reason must say "folder"
// and give the temporary path.
TEST_F(FileIo, AFolderAtTheTemporaryNameIsRefusedByName) {
    ASSERT_TRUE(write_file_atomically(path("list"), "old").ok());
    fs::create_directory(path("list.new"));
    const FileResult result = write_file_atomically(path("list"), "new");
    EXPECT_EQ(result.path, path("list"));
    EXPECT_NE(result.reason.find("folder"), std::string::npos) << result.reason;
    EXPECT_NE(result.reason.find(path("list.new")), std::string::npos) << result.reason;
    EXPECT_EQ(read_whole_file(path("list")), "old");
    EXPECT_TRUE(fs::is_directory(path("list.new")));
}

// A leftover temporary file, as from a killed write, must be ignored. After two updates the folder
// holds only the file and its lock, and the content is "oldxx".
TEST_F(FileIo, ALeftoverTemporaryFileIsNeverMultiplied) {
    ASSERT_TRUE(write_file_atomically(path("hive"), "old").ok());
    std::ofstream(path("hive.new")) << "torn by a kill";
    ASSERT_TRUE(append_x(path("hive")).ok());
    ASSERT_TRUE(append_x(path("hive")).ok());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(home_.root())) {
        const auto name = entry.path().filename().string();
        if (name.starts_with("hive")) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"hive", "hive.lock"}));
    EXPECT_EQ(read_whole_file(path("hive")), "oldxx");
}

}  // namespace
}  // namespace corvala::platform
