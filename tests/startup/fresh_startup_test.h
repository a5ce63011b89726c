// A start-up test begins from settings, lists and an environment of its own
// and a private home whose data folder (the Windows folder) exists.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "saver/settings/list_files.h"
#include "saver/settings/saver_environment.h"
#include "saver/settings/settings.h"
#include "tests/support/temp_home.h"

namespace corvala::test {

class FreshStartupTest : public testing::Test {
  protected:
    void SetUp() override {
        environment_.windows_dir = home_.data_dir() + "/";
        std::filesystem::create_directories(home_.data_dir());
    }
    TempHome home_;
    HeldSettings held_;
    UserLists lists_;
    SaverEnvironment environment_;
};

}  // namespace corvala::test
