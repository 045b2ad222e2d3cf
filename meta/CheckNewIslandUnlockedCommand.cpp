/*
 * Plays the unlock reveal as a timeline of delayed calls and tweens. Execute() blocks the game
 * status, puts the camera, lock volume and panels in their starting state, and schedules the
 * stages; the last one clears the flags, opens the island's panel and unblocks. The stages share
 * no state but the models and signals they capture, and are ordered only by their delays.
 */
#include "meta/CheckNewIslandUnlockedCommand.h"

#include "engine/Log.h"
#include "game/data/GameScreens.h"
#include "graphics/Volume.h"
#include "inject/ContextKeys.h"
#include "inject/Injector.h"
#include "meta/InitMetaCommand.h"
#include "meta/IslandView.h"
#include "meta/MetaPanels.h"
#include "tween/Tween.h"

namespace meta {

namespace {

// All delays count from Execute(), plus one second after a level. Without that second the camera
// moves from 0.5 to 2.5, panels open at 2, the padlock plays at 3 while the volume fades until
// 3.5, and the end comes at 5.5. A changed time must keep the end after the fade.
constexpr float kCameraDelay = 0.5f;
constexpr float kCameraSeconds = 2.0f;
constexpr float kPanelsAt = 2.0f;
constexpr float kPadlockAt = 3.0f;
constexpr float kVolumeFadeSeconds = 0.5f;
constexpr float kEndAt = 5.5f;

} // namespace

void CheckNewIslandUnlockedCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(PlayerModel, MetaSignals, ScreenSignals, MetaModel, GameModel);
    in.Named(Context, inject::ContextKeys::Context);
}

void CheckNewIslandUnlockedCommand::Execute() {
    const MetaTransitionData transition = MetaModel->GetMetaTransitionData();
    // Leaves before the status is blocked, so an ordinary visit is unaffected.
    if (!transition.HasNewIslandUnlocked) return;
    const int last = PlayerModel->GetLastUnlockedIslandIndex();
    IslandVo* island = MetaModel->GetIsland(last);
    if (island == nullptr || last < 0) {
        engine::Log::Error("Meta: the unlocked island " + std::to_string(last) + " is not in the row; no reveal");
        // Resets every flag, so the same bad index is not tried again on the next visit.
        MetaModel->SetMetaTransitionData({});
        return;
    }
    GameModel->Status()->Block();
    engine::Transform* root = island->RootTransform.Get();
    if (IslandView* view = root != nullptr ? root->gameObject()->GetComponent<IslandView>() : nullptr)
        view->Init(PlayerModel->GetIslandInfo(last));
    engine::GameObject* volumeObject = island->IslandLockedVolume.Get();
    graphics::Volume* volume = volumeObject != nullptr ? volumeObject->GetComponent<graphics::Volume>() : nullptr;
    // Shown at full weight first, so the later fade has something to fade from.
    if (volumeObject != nullptr) volumeObject->SetActive(true);
    if (volume != nullptr) volume->SetWeight(1);

    // From the indices, not from where the camera stands: a reveal run again after a quit
    // finds the camera already on the new island.
    const float target = static_cast<float>(InitMetaCommand::kIslandSpacing * last);
    // An extra second for every stage when the scene was entered from a level.
    const float a = transition.HasLoadedFromLevel ? 1.0f : 0.0f;
    if (engine::Transform* camera = MetaModel->MetaCameraTransform()) {
        // Starts one island to the left of the new one: for island 2 the camera glides from one
        // spacing to two.
        camera->localPosition.x = target - static_cast<float>(InitMetaCommand::kIslandSpacing);
        // The tween outlives this call, so it holds a handle and does nothing once the camera is
        // gone.
        engine::Handle<engine::Transform> cam(camera);
        tween::Tween::To([cam] { return cam ? cam->localPosition.x : 0.0f; },
                         [cam](float x) {
                             if (auto* c = cam.Get()) c->localPosition.x = x;
                         },
                         target, kCameraSeconds)
            .SetDelay(a + kCameraDelay)
            .SetEase(tween::Ease::InOutCubic)
            .SetTarget(camera)
            .SetLink(camera->gameObject());
    }
    // Emptied now; the delayed call below fills Main and Gameplay again as the camera arrives.
    for (int layer : {game::PanelLayer::Main, game::PanelLayer::Tutorial, game::PanelLayer::Gameplay})
        ScreenSignals->ClearLayerPanel.Dispatch(layer);

    // The staged calls belong to the island scene: leaving it drops them, and the flags
    // stay set so the next visit runs the reveal again.
    const auto lifetime = Context ? Context->LifetimeToken() : std::weak_ptr<const void>{};
    // Local copies for the delayed calls, which run after Execute() has returned and so do not
    // capture this.
    auto screens = ScreenSignals;
    auto signals = MetaSignals;
    auto meta = MetaModel;
    auto player = PlayerModel;
    auto game = GameModel;
    tween::Tween::DelayedCall(a + kPanelsAt, [screens] {
        OpenMetaPanel(*screens, game::GameScreens::MetaBase, game::PanelLayer::Main);
        OpenMetaPanel(*screens, game::GameScreens::MetaLockedScreen, game::PanelLayer::Gameplay);
    }, true, lifetime);
    // May hold null; the padlock animation then still plays and only the fade is skipped.
    engine::Handle<graphics::Volume> fading(volume);
    tween::Tween::DelayedCall(a + kPadlockAt, [signals, fading] {
        signals->PlayUnlockedScreenAnimation.Dispatch();
        if (graphics::Volume* v = fading.Get())
            tween::Tween::To([fading] { return fading ? fading->GetWeight() : 0.0f; },
                             [fading](float w) {
                                 if (auto* f = fading.Get()) f->SetWeight(w);
                             },
                             0.0f, kVolumeFadeSeconds)
                .SetTarget(v)
                .SetLink(v->gameObject());
    }, true, lifetime);
    tween::Tween::DelayedCall(a + kEndAt, [screens, meta, player, game] {
        // Only the two reveal flags are cleared, so HasLastHouseBuilt keeps its value.
        MetaTransitionData cleared = meta->GetMetaTransitionData();
        cleared.HasNewIslandUnlocked = false;
        cleared.HasLoadedFromLevel = false;
        meta->SetMetaTransitionData(cleared);
        OpenSelectedIslandPanel(*screens, *player, *meta);
        // Lifts the block set at the start, once the selected island's panel has been requested.
        game->Status()->UnBlock();
    }, true, lifetime);
}

} // namespace meta
