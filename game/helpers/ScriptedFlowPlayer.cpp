#include "game/helpers/ScriptedFlowPlayer.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/screens/BonusLevelUnlockedScreensView.h"
#include "game/screens/FakeLevelUnlockedScreensView.h"
#include "game/screens/LevelFailedScreensView.h"
#include "game/screens/LevelSuccessScreensView.h"
#include "ui/Button.h"

namespace game {

namespace {

// A button of a panel that holds no handle to it, by its path in the template.
const ui::Button* ButtonAt(const engine::Component& panel, const char* path) {
    const engine::Transform* t = panel.transform()->Find(path);
    return t != nullptr ? t->gameObject()->GetComponent<ui::Button>() : nullptr;
}

} // namespace

bool ScriptedFlowPlayer::TapWhenReady(const ui::Button* button) {
    _pointer.Tap(button);
    return true;
}

bool ScriptedFlowPlayer::Tick() {
    if (_pointer.FinishTap()) return true;
    const engine::World& world = engine::World::Current();
    // The continue button shows 3 s after the panel opens.
    if (const auto* success = world.FindObjectOfType<LevelSuccessScreensView>()) return TapWhenReady(success->_btnContinue.Get());
    if (const auto* failed = world.FindObjectOfType<LevelFailedScreensView>()) return TapWhenReady(failed->_tryAgainButton.Get());
    if (const auto* bonus = world.FindObjectOfType<BonusLevelUnlockedScreensView>()) return TapWhenReady(ButtonAt(*bonus, "Card/SkipIt"));
    // The refusal shows 3 s after the offer.
    if (const auto* fake = world.FindObjectOfType<FakeLevelUnlockedScreensView>()) return TapWhenReady(fake->btnLoseIt.Get());
    return false;
}

} // namespace game
