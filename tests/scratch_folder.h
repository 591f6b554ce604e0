// A fresh current directory for each test of the save file, so that tests running side by side never see each
// other's saves.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

// The desktop keeps "Plimzo.dat" in the current directory: every such test runs in a fresh one of its own.
class WithoutSaveFile : public ::testing::Test {
protected:
    void SetUp() override {
        // A fresh name, made by the one who creates it: create_directory is false for a name that is taken.
        std::random_device entropy;
        do scratch_ = std::filesystem::temp_directory_path() / ("plimzo-test-" + std::to_string(entropy()));
        while (!std::filesystem::create_directory(scratch_));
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
