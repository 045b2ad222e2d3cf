#pragma once
#include "framework/screen/ScreenSignals.h"
#include "game/model/IPlayerModel.h"
#include "meta/IMetaModel.h"

#include <string>

namespace meta {

// Opens a meta panel (always with history).
void OpenMetaPanel(framework::ScreenSignals& screens, const std::string& key, int layer);
// Whether island `index`'s house is complete, read from its saved build index against its items.
[[nodiscard]] bool IsIslandHouseComplete(game::IPlayerModel& player, IMetaModel& meta, int index);
// Layer 2 for the selected island: locked, customization for a complete house, else the build panel.
void OpenSelectedIslandPanel(framework::ScreenSignals& screens, game::IPlayerModel& player, IMetaModel& meta);

} // namespace meta
