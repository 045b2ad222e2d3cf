#pragma once
#include "framework/view/MVCMediator.h"
#include "game/screens/BonusLevelUnlockedScreensView.h"
#include "game/signals/Level_Signals.h"

#include <memory>

namespace game {

// The bonus offer's two ways into the same bonus level.
class BonusLevelUnlockedScreensMediator : public framework::MVCMediator<BonusLevelUnlockedScreensView> {
public:
    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    std::shared_ptr<Level_Signals> LevelSignals;

private:
    inject::ListenerId _playNow{}, _skipIt{};
};

} // namespace game
