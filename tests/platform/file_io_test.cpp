// Whole-file writes: what a write keeps (mode, links, the old file on
// failure), what it refuses (folders, FIFOs, unreadable files), and that a
// leftover temporary file is reused rather than multiplied.
#include "platform/core/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/support/temp_home.h"

namespace corvala::platform {
namespace {

namespace fs = std::filesystem;

class FileIo : public testing::Test {
  protected:
    std::string path(const std::string& name) const { return home_.root() + "/" + name; }
    static mode_t mode_of(const std::string& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_mode & 07777;
    }
    static FileResult append_x(const std::string& path) {
        return update_file(path, 0600, [](const auto& bytes) { return bytes.value_or("") + "x"; });
    }
    test::TempHome home_;
};

TEST_F(FileIo, NewFilesTakeTheirModeAndExistingOnesKeepTheirs) {
    ASSERT_TRUE(append_x(path("new")).ok());
    EXPECT_EQ(mode_of(path("new")), 0600u);
    ::chmod(path("new").c_str(), 0640);
    ASSERT_TRUE(append_x(path("new")).ok());
    EXPECT_EQ(mode_of(path("new")), 0640u);
    EXPECT_EQ(read_whole_file(path("new")), "xx");
}

TEST_F(FileIo, ASymbolicLinkIsWrittenThrough) {
    fs::create_directory(path("real"));
    ASSERT_TRUE(write_file_atomically(path("real/target"), "old").ok());
    fs::create_symlink("real/target", path("link"));
    ASSERT_TRUE(append_x(path("link")).ok());
    EXPECT_TRUE(fs::is_symlink(path("link")));
    EXPECT_EQ(read_whole_file(path("real/target")), "oldx");
}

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

TEST_F(FileIo, AnUnreadableFileIsNeverReplaced) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads a mode-000 file; the process test covers it";
    ASSERT_TRUE(write_file_atomically(path("hive"), "every setting").ok());
    ::chmod(path("hive").c_str(), 0);
    const FileResult result = append_x(path("hive"));
    ::chmod(path("hive").c_str(), 0600);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.reason.find("cannot be read"), std::string::npos) << result.reason;
    EXPECT_EQ(read_whole_file(path("hive")), "every setting");
}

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

TEST_F(FileIo, ALeftoverTemporaryFileIsReused) {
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
