/*
 * Fills AppOptions from the command line. Options are bound to the members by reference, so
 * parsing writes straight into the object, and an option that is not given leaves its member's
 * default alone.
 */
#include "AppOptions.h"

#include <CLI/CLI.hpp>

std::optional<int> AppOptions::Parse(int argc, char** argv) {
    CLI::App app{"sawdust: a casual game of hands-on woodwork"};
    app.add_flag("--headless", headless, "Run without a window");
    app.add_flag("--autoplay", autoplay, "Let the scripted player play the levels");
    app.add_option("--seconds", seconds, "Stop after this many seconds of game time");
    app.add_option("--save-dir", saveDir, "Folder of the player's record");
    app.add_option("--seed", seed, "Seed of the random source");
    app.add_option("--screenshot", screenshot, "Write the last frame as PNG");
    app.add_option("--scene", scene, "Start from this scene");
    app.add_option("--set", settings, "A service setting as key=value (consent, interstitial, rewarded, haptics, debug-console, option.<Name>)");
    app.add_option("--width", width, "Window width in pixels");
    app.add_option("--height", height, "Window height in pixels");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Prints the help or the error text and gives its exit code, which is 0 for help.
        return app.exit(e);
    }
    return std::nullopt;
}
