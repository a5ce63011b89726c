// The about box's system information button: the tool found through the
// machine's hive, started, or reported unavailable.
#include <QPushButton>
#include <cstdlib>
#include <filesystem>

#include "platform/core/registry.h"
#include "saver/dialogs/frm_about.h"
#include "saver/dialogs/system_info.h"
#include "saver/settings/system_password.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/program_runner.h"
#include "tests/support/widget_input.h"

namespace corvala::test {
namespace {

// The path value is tried first. The folder value is consulted only when the path value cannot be
// read.
constexpr const char* path_key = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* folder_key = "SOFTWARE\\Microsoft\\Shared Tools Location";

// A failed ASSERT here only leaves this helper; the test goes on with the value unset.
void set_machine_value(const char* key, const char* name, platform::RegValue value) {
    ASSERT_TRUE(set_registry_value(platform::Hive::LocalMachine, key, name, std::move(value)).ok());
}

platform::RegValue raw(const std::string& data) {
    // Kind::Other carries the value as text in the "hex" form the cases use. This gives data the
    // string and number helpers cannot express, such as a string without its zero or a zero-length
    // value.
    return {platform::RegValue::Kind::Other, data, 0};
}

struct KeyValueCase {
    const char* name;
    platform::RegValue stored;
    KeyValue::Status status;
    const char* text;
};

void PrintTo(const KeyValueCase& c, std::ostream* os) { *os << c.name; }

// 1,023 characters is the longest value read in full. The TooLong case shows that 1,024 gives
// NotFound with empty text.
const std::string longest_that_fits(1023, 'x');

class GetKeyValueReads : public DialogTest, public testing::WithParamInterface<KeyValueCase> {};

// Each case stores one PATH value under the path key and reads it back through get_key_value.
TEST_P(GetKeyValueReads, OneValueAsText) {
    set_machine_value(path_key, "PATH", GetParam().stored);
    const KeyValue read = get_key_value(hkey_local_machine, path_key, "PATH");
    EXPECT_EQ(read.status, GetParam().status);
    EXPECT_EQ(read.text, GetParam().text);
}

constexpr auto read = KeyValue::Status::Read;

// 0x1a2b is 4096 + 2560 + 32 + 11 = 6699, so a number reads back as decimal text. A value of
// another type reads with empty text, and a zero-length value gives NoData.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetKeyValueReads,
    testing::Values(
        KeyValueCase{"String", platform::RegValue::string("/opt/tool"), read, "/opt/tool"},
        KeyValueCase{"NonLatinString", platform::RegValue::string("/opt/инструмент/日本"), read,
                     "/opt/инструмент/日本"},
        KeyValueCase{"StringWithItsZero", raw("hex(1):41,42,00"), read, "AB"},
        KeyValueCase{"Windows1252Bytes", raw("hex(1):43,61,66,e9,00"), read, "Caf\xc3\xa9"},
        KeyValueCase{"StringWithoutItsZero", raw("hex(1):41,42"), read, "AB"},
        KeyValueCase{"Dword", platform::RegValue::number(0x1a2b), read, "6699"},
        KeyValueCase{"OtherTypeGivesNoText", raw("hex:01,02"), read, ""},
        KeyValueCase{"LongestThatFits", platform::RegValue::string(longest_that_fits), read,
                     longest_that_fits.c_str()},
        KeyValueCase{"TooLong", platform::RegValue::string(std::string(1024, 'x')),
                     KeyValue::Status::NotFound, ""},
        KeyValueCase{"ZeroLength", raw("hex(1):"), KeyValue::Status::NoData, ""}),
    [](const testing::TestParamInfo<KeyValueCase>& info) { return info.param.name; });

class AboutSystemInfo : public DialogTest {
  protected:
    // The tests take this file's appearance within five seconds as proof that the tool was
    // started.
    std::string marker() const { return home_.root() + "/tool-ran"; }
    std::string tool_folder() const { return home_.root() + "/tools"; }

    // The about box exists only inside this call and is shown while its system-information button
    // is clicked.
    void press_system_info() {
        FrmAbout about(environment_, nullptr);
        about.show();
        child<QPushButton>(about, "cmdSysInfo")->click();
    }
    void expect_unavailable() {
        // Exactly one box must be raised, and it must be this one.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, "scrnsave:Corvala Screen Saver");
        EXPECT_EQ(messages[0].text, "System Information Is Unavailable At This Time");
        EXPECT_EQ(messages[0].icon, platform::MessageIcon::None);
    }
};

TEST_F(AboutSystemInfo, StartsTheToolNamedByItsPath) {
    // The program is placed exactly where the path value points.
    write_marker_program(home_.root() + "/msinfo", marker());
    set_machine_value(path_key, "PATH", platform::RegValue::string(home_.root() + "/msinfo"));
    set_machine_value(folder_key, "MSINFO", raw("hex(1):"));  // never read
    press_system_info();
    EXPECT_TRUE(file_appears(marker(), 5000));
    EXPECT_TRUE(messages.empty());
}

TEST_F(AboutSystemInfo, StartsTheToolInTheNamedFolder) {
    std::filesystem::create_directories(tool_folder());
    // The folder search looks for this upper-case file name inside the named folder.
    write_marker_program(tool_folder() + "/MSINFO32.EXE", marker());
    // A first value too long to read sends the search on to the folder.
    set_machine_value(path_key, "PATH", platform::RegValue::string(std::string(2000, 'x')));
    set_machine_value(folder_key, "MSINFO", platform::RegValue::string(tool_folder()));
    press_system_info();
    EXPECT_TRUE(file_appears(marker(), 5000));
    EXPECT_TRUE(messages.empty());
}

struct UnavailableCase {
    const char* name;
    std::optional<platform::RegValue> path;
    std::optional<platform::RegValue> folder;
};

void PrintTo(const UnavailableCase& c, std::ostream* os) { *os << c.name; }

class AboutSystemInfoUnavailable : public AboutSystemInfo,
                                   public testing::WithParamInterface<UnavailableCase> {};

// The tool folder exists but holds no program, so a folder value naming it still leads to the
// message.
TEST_P(AboutSystemInfoUnavailable, ShowsTheMessage) {
    std::filesystem::create_directories(tool_folder());
    if (GetParam().path) set_machine_value(path_key, "PATH", *GetParam().path);
    if (GetParam().folder) set_machine_value(folder_key, "MSINFO", *GetParam().folder);
    press_system_info();
    expect_unavailable();
}

// Every case leaves no runnable tool: nothing stored, a folder without the program, a path to
// nothing, an empty path, or a number, which reads as the text "7".
INSTANTIATE_TEST_SUITE_P(
    Cases, AboutSystemInfoUnavailable,
    testing::Values(UnavailableCase{"NothingStored", std::nullopt, std::nullopt},
                    UnavailableCase{"FolderWithoutTheTool", std::nullopt,
                                    platform::RegValue::string("/nonexistent-folder")},
                    UnavailableCase{"PathNamesNoProgram",
                                    platform::RegValue::string("/no/such/tool"), std::nullopt},
                    UnavailableCase{"EmptyPath", platform::RegValue::string(""), std::nullopt},
                    UnavailableCase{"DwordPath", platform::RegValue::number(7), std::nullopt},
                    // A value without data ends the search at once.
                    UnavailableCase{"ZeroLengthPath", raw("hex(1):"),
                                    platform::RegValue::string("/")}),
    [](const testing::TestParamInfo<UnavailableCase>& info) { return info.param.name; });

// With no browser to be found, the web-site button, which has the focus
// when the box opens, reports it and the box stays open.
TEST_F(AboutSystemInfo, EnterPressesTheWebSiteButton) {
    FrmAbout about(environment_, nullptr);
    show_with_keyboard(about);
    // The real PATH is kept so it can be put back. With BROWSER unset and PATH pointing at the
    // empty home folder, no browser can be started.
    const std::string path = std::getenv("PATH");
    ::unsetenv("BROWSER");
    ::setenv("PATH", home_.root().c_str(), 1);
    press_key(Qt::Key_Return);
    // Events are pumped for up to five seconds, until the error box is requested.
    pump_until([&] { return !messages.empty(); }, 5000);
    ::setenv("PATH", path.c_str(), 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Error!");
    EXPECT_EQ(messages[0].text,
              "Error Launching Your Default Browser!\r\r"
              "Please make sure you have a DEFAULT browser selected and try again.");
    // The error does not close the about box.
    EXPECT_TRUE(about.isVisible());
}

TEST_F(AboutSystemInfo, EscapeClosesTheBox) {
    FrmAbout about(environment_, nullptr);
    show_with_keyboard(about);
    // Escape hides the box at once, without the event pumping used above.
    press_key(Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
}

}  // namespace
}  // namespace corvala::test
