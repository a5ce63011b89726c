// The command a user is given to record an installation folder reaches the
// helper with the folder as one word, whatever the folder's name holds.
#include "saver/settings/install_registration.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/program_runner.h"

namespace corvala {
namespace {

struct Folder {
    const char* name;
    const char* path;
};

void PrintTo(const Folder& f, std::ostream* os) { *os << f.name; }

class RegisterInstallCommand : public testing::TestWithParam<Folder> {};

TEST_P(RegisterInstallCommand, TheShellReadsTheHelperAndTheFolderAsTwoWords) {
    const std::string folder = GetParam().path;
    const std::string words =
        test::command_output("printf '%s\\n' " + register_install_command(folder));
    EXPECT_EQ(words, folder + "corvala-register-install\n" + folder + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Names, RegisterInstallCommand,
    testing::Values(Folder{"Plain", "/usr/lib/corvala-screensaver/"},
                    Folder{"Blank", "/opt/Corvala Screen Saver/"},
                    Folder{"Quote", "/home/o'brien/.local/lib/corvala-screensaver/"},
                    Folder{"ShellSigns", "/tmp/$(echo x);`echo y`&*?/"},
                    Folder{"NonLatin", "/home/雪/.local/lib/corvala-screensaver/"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvala
