#pragma once
#include "framework/view/MVCMediator.h"
#include "game/signals/GameSignals.h"
#include "inject/SignalCore.h"
#include "levels/common/CuttableTreeView.h"
#include "levels/common/DestroyerMachineSignals.h"
#include "levels/level01/ILevel01Model.h"

#include <memory>

namespace levels {

// Puts its tree in the level's list, fells it when it is the one cut, and shakes the camera when it lands.
class CuttableTreeMediator : public framework::MVCMediator<CuttableTreeView> {
public:
    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    std::shared_ptr<ILevel01Model> Model;
    std::shared_ptr<levels::DestroyerMachineSignals> DestroyerMachineSignals;
    std::shared_ptr<game::GameSignals> GameSignals;

private:
    std::shared_ptr<CuttableTreeVo> _vo;
    inject::ListenerId _cutCompleted{};
};

} // namespace levels
