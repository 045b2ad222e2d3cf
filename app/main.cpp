/*
 * Starts the game: options, service settings, random seed, type registration, world, first scene,
 * then the frame loop. The order matters, since the services are configured before any scene loads
 * and the types must be known by then. Bad settings end the process with 2, a scene that fails to
 * load with 1.
 */
#include "AppOptions.h"
#include "DemoSpinner.h"
#include "RegisterAllTypes.h"
#include "RunLoop.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/World.h"
#include "game/helpers/ScriptedAutoplay.h"
#include "services/ServiceSettings.h"
#include "services/Services.h"

#include <cstdlib>

namespace {

bool ApplySettings(const AppOptions& options) {
    services::ServiceSettings settings;
    if (!options.saveDir.empty()) settings.Apply("save-dir", options.saveDir);
    bool ok = true;
    for (const auto& kv : options.settings) {
        // Splits at the first equals sign, so "a=b=c" gives key "a" and value "b=c".
        const auto eq = kv.find('=');
        if (eq == std::string::npos) {
            engine::Log::Error("--set expects key=value, got '" + kv + "'");
            ok = false;
            continue;
        }
        // Apply stands left of && so that it still runs after an earlier setting has failed.
        ok = settings.Apply(kv.substr(0, eq), kv.substr(eq + 1)) && ok;
    }
    services::Services::Configure(settings);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    AppOptions options;
    // Tests whether a code is present, not its value: help returns 0 and must still stop here.
    if (auto code = options.Parse(argc, argv)) return *code;
    if (!ApplySettings(options)) return 2;
    if (options.seed) engine::Random::Seed(*options.seed);

    // Every layer's types, so that the boot scene and everything it loads can name them.
    RegisterAllTypes();
    DemoSpinner::Register();
    engine::World world;
    // Each loaded level with a scripted player plays itself; the others wait for input.
    if (options.autoplay) game::ScriptedAutoplay::Attach(world);
    // A scene named on the command line wins, then Boot if it exists, then Demo.
    const std::string first = !options.scene.empty() ? options.scene : engine::SceneManager::SceneExists("Boot") ? "Boot" : "Demo";
    if (!engine::SceneManager::LoadScene(first)) return 1;
    engine::Log::Info("Started scene " + first);

    return RunLoop(options, world);
}
