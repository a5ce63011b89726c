// A start-up test begins from a state of its own and a private home whose
// data folder (the Windows folder) exists.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "saver/settings/shared_state.h"
#include "tests/support/temp_home.h"

namespace corvala::test {

class FreshStartupTest : public testing::Test {
  protected:
    void SetUp() override {
        state_.windows_dir = home_.data_dir() + "/";
        std::filesystem::create_directories(home_.data_dir());
    }
    TempHome home_;
    SharedState state_;
};

}  // namespace corvala::test
