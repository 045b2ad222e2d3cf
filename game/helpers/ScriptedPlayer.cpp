/*
 * Keeps a map from scene name to factory, filled by Register and searched by Create.
 */
#include "game/helpers/ScriptedPlayer.h"

#include <map>

namespace game {

namespace {

std::map<std::string, ScriptedPlayer::Factory>& Players() {
    // Built on first use, so a Register call during static initialisation already finds it
    // constructed.
    static std::map<std::string, ScriptedPlayer::Factory> players;
    return players;
}

} // namespace

void ScriptedPlayer::Register(const std::string& sceneName, Factory factory) { Players()[sceneName] = std::move(factory); }

std::unique_ptr<ScriptedPlayer> ScriptedPlayer::Create(const std::string& sceneName) {
    const auto it = Players().find(sceneName);
    if (it == Players().end() || !it->second) return nullptr;
    return it->second();
}

} // namespace game
