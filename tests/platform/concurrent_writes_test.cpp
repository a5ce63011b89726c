// Real processes writing the same files: two writers at once never undo each
// other, a writer killed at any moment leaves every file whole, old or new,
// with at most one temporary file beside it, and the installer fails loudly
// rather than lose the user's settings.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <thread>

#include "platform/core/file_io.h"
#include "platform/core/registry.h"
#include "platform/core/settings_store.h"
#include "tests/support/program_runner.h"
#include "tests/support/temp_home.h"

namespace corvala::platform {
namespace {

// The limit is generous because each run does hundreds of real file writes under contention.
constexpr int timeout_ms = 120000;

TEST(ConcurrentWrites, TwoWritersKeepEachOthersValues) {
    test::TempHome home;
    // Both writers start before either is waited on, so their writes to the same section overlap.
    test::RunningProgram first(CORVALA_SETTINGS_WRITER, {"keys", "a", "150"});
    test::RunningProgram second(CORVALA_SETTINGS_WRITER, {"keys", "b", "150"});
    ASSERT_TRUE(first.wait_for_exit(timeout_ms));
    ASSERT_TRUE(second.wait_for_exit(timeout_ms));
    EXPECT_EQ(first.exit_status(), 0);
    EXPECT_EQ(second.exit_status(), 0);
    const SettingsSection stored("App", "Config");
    for (int i = 0; i < 150; ++i) {
        // The "lost" default makes a key that one writer's save dropped fail visibly, rather than
        // compare equal to an empty string.
        EXPECT_EQ(stored.get("a" + std::to_string(i), "lost"), std::to_string(i));
        EXPECT_EQ(stored.get("b" + std::to_string(i), "lost"), std::to_string(i));
    }
}

TEST(ConcurrentWrites, TheInstallerBesideAnotherWriterKeepsInstallPath) {
    test::TempHome home;
    // "$0" is the first argument after the script, here the install registrar. The `|| exit 1`
    // ends the loop at the first failed run, so the shell's status reports it.
    const std::string installer_loop =
        "for i in $(seq 100); do \"$0\" /opt/corvala$i || exit 1; done";
    test::RunningProgram installer("/bin/sh", {"-c", installer_loop, CORVALA_REGISTER_INSTALL});
    test::RunningProgram writer(CORVALA_SETTINGS_WRITER, {"keys", "a", "150"});
    ASSERT_TRUE(installer.wait_for_exit(timeout_ms));
    ASSERT_TRUE(writer.wait_for_exit(timeout_ms));
    EXPECT_EQ(installer.exit_status(), 0);
    // The last of the 100 runs passes /opt/corvala100, and the stored value carries a trailing
    // slash.
    EXPECT_EQ(get_setting("Tarnix Corvala Screen Saver", "Config", "install_path", ""),
              "/opt/corvala100/");
    EXPECT_EQ(get_setting("App", "Config", "a149", ""), "149");
}

// A text is whole only at exactly the expected size with every byte equal to the first. A file cut
// short, or one mixing two different fills, fails.
bool whole(const std::optional<std::string>& text, std::size_t size) {
    if (!text || text->size() != size) return false;
    return text->find_first_not_of(text->front()) == std::string::npos;
}

TEST(KilledWrites, LeaveEveryFileWholeAndOneTemporaryFileAtMost) {
    test::TempHome home;
    const std::string hive = hive_file_path(Hive::CurrentUser);
    const std::string list = home.root() + "/list.dat";
    // The fixed seed makes the kill moments repeat from run to run.
    std::mt19937 random(12345);
    for (int round = 0; round < 100; ++round) {
        // Before sleeping, the loop waits until regular_file_size reports the list file or the
        // writer has ended, so the random delay counts from when writing is under way.
        test::RunningProgram writer(CORVALA_SETTINGS_WRITER, {"alternate", list});
        while (!regular_file_size(list) && writer.running()) std::this_thread::yield();
        // A random moment within the write, so each round kills it elsewhere.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        writer.signal(SIGKILL);
        ASSERT_TRUE(writer.wait_for_exit(timeout_ms));
        // After each kill, both the hive value and the list file must still be whole, whichever of
        // old or new they hold.
        ASSERT_TRUE(whole(get_setting("App", "Config", "big", ""), 200000)) << "round " << round;
        // A missing file reads as empty and fails. Only the first 200000 bytes are compared.
        ASSERT_TRUE(whole(read_whole_file(list).value_or("").substr(0, 200000), 200000))
            << "round " << round;
    }
    // Leftover .new files are counted beside the hive and in the home folder, after all 100 kills.
    for (const auto& folder :
         {std::filesystem::path(hive).parent_path(), std::filesystem::path(home.root())}) {
        int temporary = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            // The comparison's bool adds as 0 or 1.
            temporary += entry.path().extension() == ".new";
        }
        EXPECT_LE(temporary, 1) << folder;
    }
}

}  // namespace
}  // namespace corvala::platform

namespace corvala::platform {
namespace {

// The prefix can wrap the run, for example to switch user. Stderr is merged into stdout, and the
// exit code is appended as "status=N", so one string carries both the message and the result.
std::string installer_run(const std::string& prefix) {
    return test::command_output(prefix + " '" CORVALA_REGISTER_INSTALL
                                         "' /opt/new 2>&1; echo \"status=$?\"");
}

TEST(Installer, FailsLoudlyWhenTheSettingsCannotBeWritten) {
    test::TempHome home;
    ASSERT_TRUE(
        save_setting("Tarnix Corvala Screen Saver", "Config", "install_path", "/opt/old/").ok());
    const std::string hive = hive_file_path(Hive::CurrentUser);
    // Any existing lock file is removed first, so that a directory can take its name.
    std::filesystem::remove(hive + ".lock");
    std::filesystem::create_directory(hive + ".lock");  // stops every write, even root's
    // The failure message must name the hive path, and the stored install path must keep its old
    // value.
    const std::string output = installer_run("");
    EXPECT_NE(output.find("status=1"), std::string::npos) << output;
    EXPECT_NE(output.find(hive), std::string::npos) << output;
    EXPECT_EQ(get_setting("Tarnix Corvala Screen Saver", "Config", "install_path", ""),
              "/opt/old/");
}

// A hive that exists but cannot be read is never replaced by one holding only
// the new value. Root reads any file, so as root the installer runs as nobody.
TEST(Installer, NeverReplacesAnUnreadableHive) {
    test::TempHome home;
    ASSERT_TRUE(save_setting("Tarnix Corvala Screen Saver", "Config", "frame_rate", "50").ok());
    const std::string hive = hive_file_path(Hive::CurrentUser);
    std::string prefix;
    // Only as root: the temporary home is handed to user and group 65534 and opened with mode 755,
    // so that user can reach it, then the installer runs under setpriv as that user. If setpriv is
    // missing, the test is skipped.
    if (::geteuid() == 0) {
        if (test::command_output("command -v setpriv").empty())
            GTEST_SKIP() << "no setpriv to run as nobody";
        test::command_output("chown -R 65534:65534 '" + home.root() + "' && chmod 755 '" +
                             home.root() + "'");
        prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    }
    ::chmod(hive.c_str(), 0);
    // The hive has just been set to mode 0 and is restored to 0600 right after, so the final
    // get_setting can read it.
    const std::string output = installer_run(prefix);
    ::chmod(hive.c_str(), 0600);
    EXPECT_NE(output.find("status=1"), std::string::npos) << output;
    EXPECT_NE(output.find("cannot be read"), std::string::npos) << output;
    EXPECT_EQ(get_setting("Tarnix Corvala Screen Saver", "Config", "frame_rate", ""), "50");
}

// A folder the file cannot hold, a settings file made read-only, a HOME
// that is not a folder: each ends with status 1 and names the cause.
TEST(Installer, RefusesWhatItCannotStoreAndSaysWhy) {
    test::TempHome home;
    ASSERT_TRUE(
        save_setting("Tarnix Corvala Screen Saver", "Config", "install_path", "/opt/old/").ok());
    const std::string hive = hive_file_path(Hive::CurrentUser);
    // Variable assignments placed before the command apply to that one run only.
    const auto run = [](const std::string& environment, const std::string& folder) {
        return test::command_output(environment + " '" CORVALA_REGISTER_INSTALL "' '" + folder +
                                    "' 2>&1; echo \"status=$?\"");
    };

    // A folder containing a newline must be refused with a message about the line break.
    std::string output = run("", "/opt/new\nline");
    EXPECT_NE(output.find("status=1"), std::string::npos) << output;
    EXPECT_NE(output.find("line break"), std::string::npos) << output;

    ::chmod(hive.c_str(), 0400);
    // The hive is made read-only (0400) only around this run, then restored before the checks.
    output = run("", "/opt/new");
    ::chmod(hive.c_str(), 0600);
    EXPECT_NE(output.find("status=1"), std::string::npos) << output;
    EXPECT_NE(output.find(hive + ": It is read-only"), std::string::npos) << output;

    // HOME is made relative and the two XDG variables are emptied, so the refusal must name HOME.
    output = run("HOME=relative/home XDG_CONFIG_HOME= XDG_DATA_HOME=", "/opt/new");
    EXPECT_NE(output.find("status=1"), std::string::npos) << output;
    EXPECT_NE(output.find("HOME is \"relative/home\""), std::string::npos) << output;

    // None of the three refusals may have changed the stored value.
    EXPECT_EQ(get_setting("Tarnix Corvala Screen Saver", "Config", "install_path", ""),
              "/opt/old/");
}

TEST(Installer, StoresANonLatinFolderAsItIs) {
    test::TempHome home;
    // A multibyte folder name must be stored byte for byte, with only the trailing slash added.
    const std::string folder = "/home/\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd/\xe6\x97\xa5\xe6\x9c\xac";
    const std::string output = test::command_output("'" CORVALA_REGISTER_INSTALL "' '" + folder +
                                                    "' 2>&1; echo \"status=$?\"");
    EXPECT_NE(output.find("status=0"), std::string::npos) << output;
    EXPECT_EQ(get_setting("Tarnix Corvala Screen Saver", "Config", "install_path", ""),
              folder + "/");
}

}  // namespace
}  // namespace corvala::platform
