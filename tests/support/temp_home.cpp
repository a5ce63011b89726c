// TempHome: a mkdtemp folder with config, data and system-config folders.
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/settings_store.h"

namespace corvala::test {
namespace {

// The four variables the constructor points into the temporary folder and the destructor puts
// back.
constexpr const char* variables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS"};

}  // namespace

TempHome::TempHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvala-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, which is why pattern is a writable string.
    root_ = ::mkdtemp(pattern.data());
    for (const char* name : variables) {
        const char* value = std::getenv(name);
        // "\x01" marks a variable that was not set, so the destructor unsets it instead of setting
        // it to a value.
        saved_.emplace_back(name, value ? value : std::string("\x01"));
    }
    ::setenv("HOME", root_.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root_ + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root_ + "/data").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (root_ + "/etc-xdg").c_str(), 1);
}

TempHome::~TempHome() {
    for (const auto& [name, value] : saved_) {
        if (value == "\x01") {
            ::unsetenv(name.c_str());
        } else {
            ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing in the destructor.
    std::filesystem::remove_all(root_, ec);
}

std::string TempHome::data_dir() const { return root_ + "/data/corvala-screensaver"; }

std::string TempHome::config_dir() const { return root_ + "/config/corvala-screensaver"; }

void TempHome::install_at(const std::string& folder) const {
    // Called on a constructed TempHome, after HOME and the XDG variables point into the temporary
    // folder.
    const auto result =
        platform::save_setting("Tarnix Corvala Screen Saver", "Config", "install_path", folder);
    EXPECT_TRUE(result.ok()) << result.path << ": " << result.reason;
}

}  // namespace corvala::test
