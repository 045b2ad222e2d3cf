#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the command line asks of one run.
struct AppOptions {
    bool headless = false;
    bool autoplay = false;
    std::optional<double> seconds;     // stop after this much game time
    std::string saveDir;
    std::optional<uint64_t> seed;
    std::string screenshot;
    std::string scene;                 // start from this scene instead of the boot scene
    std::vector<std::string> settings; // service settings as key=value
    int width = 540;
    int height = 960;

    // Parses argv; returns the exit code when the run should stop at once (help, bad flags).
    std::optional<int> Parse(int argc, char** argv);
};
