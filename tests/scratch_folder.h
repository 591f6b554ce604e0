// A fresh current directory for each test of the save file, so that tests running side by side never see each
// other's saves.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

// The desktop keeps "Plimzo.dat" in the current directory: every such test runs in a fresh one of its own.
class WithoutSaveFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "plimzo-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        scratch_ = pattern;
        home_ = std::filesystem::current_path();
        std::filesystem::current_path(scratch_);
    }
    void TearDown() override {
        std::filesystem::current_path(home_);
        std::filesystem::remove_all(scratch_);
    }

private:
    std::filesystem::path scratch_, home_;
};
