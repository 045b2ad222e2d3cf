/*
 * Sets up the island scene from the saved progress. Execute clears the model, makes sure an island
 * is unlocked and selected, builds the row under a holder, opens the panels and finally signals
 * that the transition is complete. The order matters: the panels and the listeners of that signal
 * rely on the selection and the islands already being in the model.
 */
#include "meta/InitMetaCommand.h"

#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "game/data/GameScreens.h"
#include "inject/ContextKeys.h"
#include "inject/Injector.h"
#include "meta/IslandView.h"
#include "meta/MetaPanels.h"

#include <algorithm>

namespace meta {

void InitMetaCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PlayerModel, GameSignals, ScreenSignals, MetaModel);
    in.Named(RootView, inject::ContextKeys::ContextView);
}

void InitMetaCommand::Execute() {
    // Must come before CreateIslands, which appends to the model's list.
    MetaModel->ResetModel();
    // A debug level jump or an old record can arrive here with no island: unlock the first,
    // as finishing level 5 does.
    if (MetaModel->IslandCount() > 0 && PlayerModel->GetLastUnlockedIslandIndex() < 0) {
        engine::Log::Warning("Meta: no island was unlocked; the first island is unlocked now");
        MetaTransitionData transition;
        transition.HasLoadedFromLevel = true;
        MetaModel->SetMetaTransitionData(transition);
        PlayerModel->UnlockNewIsland();
    }
    // The newest unlocked island is selected; with none unlocked, -1 is raised to 0.
    PlayerModel->SetSelectedIsland(std::max(PlayerModel->GetLastUnlockedIslandIndex(), 0));
    // A holder already in the model is reused, so a second one is created only when it is null.
    if (MetaModel->IslandHolder() == nullptr) MetaModel->SetIslandHolder(engine::GameObject::Create("IslandsHolder")->transform());
    engine::Transform* holder = MetaModel->IslandHolder();
    if (RootView) holder->SetParent(RootView->transform(), false);
    CreateIslands(*holder);
    OpenPanels();
    GameSignals->SceneTransitionCompleted.Dispatch();
}

void InitMetaCommand::CreateIslands(engine::Transform& holder) {
    const int last = PlayerModel->GetLastUnlockedIslandIndex();
    const auto& list = MetaModel->IslandsSource()->List;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        IslandView* view = nullptr;
        if (list[static_cast<size_t>(i)]) {
            engine::GameObject* island = engine::Instantiate(list[static_cast<size_t>(i)], &holder);
            island->transform()->SetPosition({static_cast<float>(kIslandSpacing * i), 0, 0});
            view = island->GetComponent<IslandView>();
            if (view == nullptr) engine::Log::Error("Meta: island " + std::to_string(i) + " has no IslandView");
        }
        // A null view is added too, so that a position in the model's list stays equal to the
        // island's index.
        MetaModel->AddIsland(view);
        // Islands past the last unlocked one stand in the row but are not initialised, so the code
        // that hides their locked volume does not run.
        if (view == nullptr || i > last) continue;
        game::MetaIslandInfo& info = PlayerModel->GetIslandInfo(i);
        view->Init(info);
        // One source for completion: the saved build index against the island's items.
        const int items = static_cast<int>(view->Vo.House.SortedPartsToBuild.size());
        // Writes the corrected index back to the player's record, as the house clamps only its own
        // copy. With 5 items a saved 9 becomes 4; with no items the result is -1.
        info.IslandHouseLastBuiltPartIndex = std::clamp(info.IslandHouseLastBuiltPartIndex, -1, items - 1);
        info.HasBuilt = view->Vo.House.HasBuilt();
    }
    if (engine::Transform* camera = MetaModel->MetaCameraTransform()) {
        engine::Vector3 p = camera->position();
        // Centres the camera on the newest unlocked island along x: index 2 gives 100, and -1
        // counts as 0. The other coordinates are kept.
        p.x = static_cast<float>(kIslandSpacing * std::max(last, 0));
        camera->SetPosition(p);
    }
}

void InitMetaCommand::OpenPanels() {
    OpenMetaPanel(*ScreenSignals, game::GameScreens::MetaBase, game::PanelLayer::Main);
    if (!MetaModel->GetMetaTransitionData().HasNewIslandUnlocked)
        OpenMetaPanel(*ScreenSignals, game::GameScreens::MetaChangeIslandTutorial, game::PanelLayer::Tutorial);
    if (PlayerModel->GetLastUnlockedIslandIndex() >= 0) OpenSelectedIslandPanel(*ScreenSignals, *PlayerModel, *MetaModel);
}

} // namespace meta
