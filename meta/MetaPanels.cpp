/*
 * Turns the player's saved progress into the panel to open, sent out as one ScreenSignals
 * dispatch. The selection asks first whether the island is locked, then whether its view exists,
 * and last whether its house is complete.
 */
#include "meta/MetaPanels.h"

#include "engine/Log.h"
#include "game/data/GameScreens.h"
#include "meta/IslandVo.h"

namespace meta {

void OpenMetaPanel(framework::ScreenSignals& screens, const std::string& key, int layer) {
    screens.OpenPanel.Dispatch(framework::OpenNormalPanelArgs(key, layer, false));
}

bool IsIslandHouseComplete(game::IPlayerModel& player, IMetaModel& meta, int index) {
    const IslandVo* island = meta.GetIsland(index);
    if (island == nullptr || index < 0 || index >= static_cast<int>(player.GetAllIslandInfos().size())) return false;
    const int items = static_cast<int>(island->House.SortedPartsToBuild.size());
    // Three parts have a last index of 2, so 2 counts as complete and 1 does not; with no parts
    // the limit is -1.
    return player.GetIslandInfo(index).IslandHouseLastBuiltPartIndex >= items - 1;
}

void OpenSelectedIslandPanel(framework::ScreenSignals& screens, game::IPlayerModel& player, IMetaModel& meta) {
    const int selected = player.GetSelectedIslandIndex();
    // Checked before the row, so a locked island gets its panel even if its view is missing.
    if (player.GetLastUnlockedIslandIndex() < selected) {
        OpenMetaPanel(screens, game::GameScreens::MetaLockedScreen, game::PanelLayer::Gameplay);
        return;
    }
    if (meta.GetIsland(selected) == nullptr) {
        engine::Log::Error("Meta: island " + std::to_string(selected) + " is missing from the row; no island panel opens");
        return;
    }
    OpenMetaPanel(screens, IsIslandHouseComplete(player, meta, selected) ? game::GameScreens::MetaCustomization : game::GameScreens::MetaInput,
                  game::PanelLayer::Gameplay);
}

} // namespace meta
