// The real program with a configuration or data folder it cannot write, as a
// user meets one (read-only or full): every dialog that saves says so, naming
// the file; the change-password dialog and the editors stay open with the
// user's input, the options dialog closes after saying so once. And the
// options dialog saving beside other programs that change the store.
#include "platform/core/file_io.h"
#include "platform/core/registry.h"
#include "platform/core/settings_store.h"
#include "saver/settings/list_files.h"
#include "saver/settings/password_scrambler.h"
#include "saver/settings/product_names.h"
#include "saver/settings/settings_table.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/folder_trouble.h"
#include "tests/support/program_runner.h"
#include "tests/support/x11_helpers.h"

namespace corvala::test {
namespace {

constexpr int timeout_ms = 10000;
// The failed-write message is titled with the product name, and windows are looked up by that
// title.
const std::string message_title(product_name);

// Waits for the failed-write message and answers it.
void answer_failure_message() {
    // An ASSERT inside a void helper returns only from the helper; the calling test goes on to its
    // own checks.
    ASSERT_TRUE(wait_for_window(message_title, timeout_ms)) << "the failed-write message";
    focus_window(message_title);
    command_output("xdotool key Return");
    ASSERT_TRUE(wait_for_no_window(message_title, timeout_ms));
}

class StorageTrouble : public DialogTest, public testing::WithParamInterface<Trouble> {
  protected:
    std::string hive() const { return platform::hive_file_path(platform::Hive::CurrentUser); }
};

// Names the two instances "read_only" and "full".
std::string trouble_name(const testing::TestParamInfo<Trouble>& info) {
    return info.param == Trouble::ReadOnly ? "read_only" : "full";
}

}  // namespace

void PrintTo(Trouble trouble, std::ostream* os) {
    *os << (trouble == Trouble::ReadOnly ? "read-only" : "full");
}

namespace {

TEST_P(StorageTrouble, ChangePasswordSaysSoAndStaysOpenStoringNothing) {
    // Makes the configuration folder read-only or full. When that cannot be arranged,
    // unavailable() gives the reason and the test is skipped instead of failing.
    FolderTrouble trouble(GetParam(), home_.config_dir());
    if (!trouble.unavailable().empty()) GTEST_SKIP() << trouble.unavailable();
    // The hive as it was before the program starts; dereferencing needs the file to exist already.
    const std::string before = *platform::read_whole_file(hive());
    // The program starts through trouble, and seen_by below reads the hive at the path that
    // program uses.
    RunningProgram program = trouble.start(saver_program(), {"/A", "1234"});
    focus_window("Change  Password");
    command_output("xdotool type --delay 20 frost");
    command_output("xdotool key Tab");
    command_output("xdotool type --delay 20 frost");
    command_output("xdotool key Tab Return");
    answer_failure_message();
    EXPECT_TRUE(wait_for_window("Change  Password", timeout_ms)) << "stays open";
    EXPECT_TRUE(program.running());
    // The hive must be unchanged byte for byte.
    EXPECT_EQ(platform::read_whole_file(trouble.seen_by(program, hive())), before);
}

// Closes the options by the close box without touching a control. After one message is answered,
// none may be left open.
TEST_P(StorageTrouble, OptionsSaySoOnceAndClose) {
    FolderTrouble trouble(GetParam(), home_.config_dir());
    if (!trouble.unavailable().empty()) GTEST_SKIP() << trouble.unavailable();
    RunningProgram program = trouble.start(saver_program(), {"/C"});
    focus_window(std::string(configuration_title));
    command_output("xdotool key alt+o");
    const unsigned long options = focus_window("Screen Saver Options");
    send_close_request(options);
    answer_failure_message();
    EXPECT_TRUE(wait_for_no_window("Screen Saver Options", timeout_ms));
    EXPECT_TRUE(windows_titled(message_title).empty()) << "said once";
    EXPECT_TRUE(program.running());
}

// One editor case: the key that opens the editor from the options, its title, the xdotool words
// that edit it, and the folder trouble.
struct Editor {
    const char* name;
    const char* open_key;
    const char* title;
    const char* edit_keys;
    Trouble trouble;
};

void PrintTo(const Editor& e, std::ostream* os) { *os << e.name; }

class EditorTrouble : public DialogTest, public testing::WithParamInterface<Editor> {};

TEST_P(EditorTrouble, SaysSoAndStaysOpenWithTheEdits) {
    // One tune in the list, so that saving it has something to write.
    const std::string tune = install_dir() + "tune.mid";
    ASSERT_TRUE(platform::write_file_atomically(tune, "MThd tune").ok());
    ASSERT_TRUE(write_list_file(audio_file_path(environment_), {tune}).ok());
    FolderTrouble trouble(GetParam().trouble, home_.data_dir());
    if (!trouble.unavailable().empty()) GTEST_SKIP() << trouble.unavailable();
    // Both list files are read before the program starts, so the end checks that neither editor
    // wrote either file.
    const auto captions = platform::read_whole_file(caption_file_path(environment_));
    const auto audio = platform::read_whole_file(audio_file_path(environment_));
    RunningProgram program = trouble.start(saver_program(), {"/C"});
    focus_window(std::string(configuration_title));
    command_output("xdotool key alt+o");
    focus_window("Screen Saver Options");
    command_output(std::string("xdotool key ") + GetParam().open_key);
    focus_window(GetParam().title);
    // edit_keys are appended after "xdotool ", for example "key Tab type --delay 20 Aurora".
    command_output(std::string("xdotool ") + GetParam().edit_keys);
    command_output("xdotool key alt+e");
    answer_failure_message();
    EXPECT_TRUE(wait_for_window(GetParam().title, timeout_ms)) << "stays open";
    EXPECT_EQ(platform::read_whole_file(trouble.seen_by(program, caption_file_path(environment_))),
              captions);
    EXPECT_EQ(platform::read_whole_file(trouble.seen_by(program, audio_file_path(environment_))),
              audio);
}

std::string stored(std::string_view key) {
    return platform::get_setting(settings_app_name, settings_section, key, "<missing>");
}

// Types a password twice into the change-password dialog and presses "OK".
void set_password(const std::string& password) {
    focus_window("Change  Password");
    command_output("xdotool type --delay 20 " + password);
    command_output("xdotool key Tab");
    command_output("xdotool type --delay 20 " + password);
    command_output("xdotool key Tab Return");
}

using SavesBeside = DialogTest;

// The options dialog stays open in one program while "/A", the installer and
// a hand edit change the store; its "Ok" writes only what it changed itself,
// also after its own change-password dialog stored a password.
TEST_F(SavesBeside, OptionsKeepWhatOtherProgramsStoredMeanwhile) {
    RunningProgram program(saver_program(), {"/C"});
    focus_window(std::string(configuration_title));
    command_output("xdotool key alt+o");
    focus_window("Screen Saver Options");
    // alt+p opens the options dialog's own change-password dialog.
    command_output("xdotool key alt+p");
    set_password("ice");
    // Waits for the stored password first, then for the window to close.
    ASSERT_TRUE(poll_until([] { return stored("misc") == scrambled_form("ICE"); }, timeout_ms));
    ASSERT_TRUE(wait_for_no_window("Change  Password", timeout_ms));

    // A second program with "/A" stores another password while the first program's options dialog
    // stays open.
    RunningProgram other(saver_program(), {"/A", "1234"});
    set_password("frost");
    ASSERT_TRUE(other.wait_for_exit(timeout_ms));
    ASSERT_EQ(stored("misc"), scrambled_form("FROST"));
    // Runs the install registration with a new folder; the echoed status must be 0.
    EXPECT_NE(command_output("'" CORVALA_REGISTER_INSTALL "' /opt/moved; echo status=$?")
                  .find("status=0"),
              std::string::npos);
    // A third writer sets the frame rate directly in the store.
    ASSERT_TRUE(
        platform::save_setting(settings_app_name, settings_section, "frame_rate", "100").ok());

    focus_window("Screen Saver Options");
    // After "Ok", only show_time may have changed; the password, frame rate and install path
    // written meanwhile must survive.
    command_output("xdotool key alt+t alt+o");  // the clock off, then "Ok"
    ASSERT_TRUE(wait_for_no_window("Screen Saver Options", timeout_ms));
    EXPECT_EQ(stored("show_time"), "0");
    EXPECT_EQ(stored("misc"), scrambled_form("FROST"));
    EXPECT_EQ(stored("frame_rate"), "100");
    EXPECT_EQ(stored("install_path"), "/opt/moved/");
    EXPECT_TRUE(program.running());
}

// Each storage test runs once with a read-only folder and once with a full one.
INSTANTIATE_TEST_SUITE_P(Folders, StorageTrouble, testing::Values(Trouble::ReadOnly, Trouble::Full),
                         trouble_name);

// The caption cases tab to the text box and type a caption. The audio cases only press Tab and
// rely on the tune already in the list to give the save something to write.
INSTANTIATE_TEST_SUITE_P(
    Editors, EditorTrouble,
    testing::Values(Editor{"captions_read_only", "alt+c", "Edit Screen Saver Captions",
                           "key Tab type --delay 20 Aurora", Trouble::ReadOnly},
                    Editor{"captions_full", "alt+c", "Edit Screen Saver Captions",
                           "key Tab type --delay 20 Aurora", Trouble::Full},
                    Editor{"audio_read_only", "alt+e",
                           "Edit Screen Saver Audio Files ( .wav .mid )", "key Tab",
                           Trouble::ReadOnly},
                    Editor{"audio_full", "alt+e", "Edit Screen Saver Audio Files ( .wav .mid )",
                           "key Tab", Trouble::Full}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvala::test
