/*
 * Gives the service tests a private temporary folder, a captured log and a clock they step by
 * hand. SetUp resets the shared engine state before each test, and TearDown drops pending tasks
 * and deletes the folder. Frame is what makes delayed callbacks run, so nothing queued is
 * delivered until a test calls it.
 */
#pragma once
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A fresh folder per test, a quiet log and an empty task queue.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "sawdust-services-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so it needs a writable string; a failure here
        // stops the test body from running.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        engine::Log::SetQuiet(true);
        engine::Log::ClearCaptured();
        engine::Tasks::Clear();
        engine::Time::Reset();
    }

    void TearDown() override {
        // Pending callbacks may refer to locals of the test body that has just ended, so they are
        // dropped and not run.
        engine::Tasks::Clear();
        std::error_code ignored;
        // The error_code overload keeps a failed cleanup from throwing.
        std::filesystem::remove_all(folder, ignored);
    }

    // One headless frame: the clock steps, then the frame's tasks run.
    static void Frame() {
        engine::Time::BeginFrame(1.0 / 60.0);
        // Pump receives the time and frame number that BeginFrame has just advanced, so the order
        // of these two lines matters.
        engine::Tasks::Pump(engine::Time::unscaledTimeAsDouble(), engine::Time::frameCount());
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        // Replaces any earlier content, and the temporary stream closes the file before the caller
        // goes on.
        std::ofstream(path, std::ios::binary) << text;
    }

    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        // A file that cannot be opened gives an empty string, not a failure.
        text << in.rdbuf();
        return text.str();
    }

    static bool LoggedError() {
        // Looks at everything captured since the last clear, so tests that loop over cases must
        // clear the log before each one.
        for (const auto& line : engine::Log::Captured()) {
            if (line.level == engine::LogLevel::Error) return true;
        }
        return false;
    }

    std::filesystem::path folder;
};
