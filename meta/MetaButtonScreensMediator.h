#pragma once
#include "framework/view/MVCMediator.h"
#include "game/model/IPlayerModel.h"
#include "game/signals/GameSignals.h"
#include "game/signals/Level_Signals.h"
#include "inject/SignalCore.h"
#include "meta/MetaButtonScreensView.h"

#include <memory>

namespace meta {

// The meta button's go-to-islands click and its slide out at the level's first input.
class MetaButtonScreensMediator : public framework::MVCMediator<MetaButtonScreensView> {
public:
    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    std::shared_ptr<game::GameSignals> GameSignals;
    std::shared_ptr<game::Level_Signals> LevelSignals;
    std::shared_ptr<game::IPlayerModel> PlayerModel;

private:
    inject::ListenerId _firstInput{}, _loadMeta{};
};

} // namespace meta
