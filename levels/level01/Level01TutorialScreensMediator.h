#pragma once
#include "framework/view/MVCMediator.h"
#include "game/signals/GameSignals.h"
#include "inject/SignalCore.h"
#include "levels/common/DestroyerMachineSignals.h"
#include "levels/level01/Level01TutorialScreensView.h"

#include <memory>

namespace levels {

// Steps the tutorial once on each of the first steer, reach, grab and cut; the cut completes it.
class Level01TutorialScreensMediator : public framework::MVCMediator<Level01TutorialScreensView> {
public:
    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    std::shared_ptr<game::GameSignals> GameSignals;
    std::shared_ptr<levels::DestroyerMachineSignals> DestroyerMachineSignals;

private:
    void Step();

    inject::ListenerId _movement{}, _ready{}, _selected{}, _cutCompleted{};
};

} // namespace levels
