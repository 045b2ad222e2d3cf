#pragma once
#include "game/model/IPlayerModel.h"
#include "game/signals/GameSignals.h"
#include "inject/Injectable.h"
#include "services/OptionsContainer.h"

#include <memory>

namespace game {

// The testers' options: jump to a level, change the meta build speed, open the mediation debugger.
class DebugOptionsModel : public inject::Injectable {
public:
    void InjectMembers(inject::Injector& in) override;

    // The current level.
    [[nodiscard]] int Level() const;
    // Stores max(value, 1) (level 0 would count as a bonus level) and loads that level's scene
    // half a second of real time later.
    void SetLevel(int value);
    // The meta build speed option: 0.5 at first, 0.1 / v after a set with v.
    [[nodiscard]] float MetaBuildSpeed() const { return _metaBuildSpeed; }
    // Stores 0.1 / value; a value of 0 or less is refused (it would give an endless input rate).
    void SetMetaBuildSpeed(float value);
    // Shows the publisher's mediation debugger.
    void MediationPanel();
    // The options as the debug console lists them.
    [[nodiscard]] services::OptionsContainer Options();

    std::shared_ptr<IPlayerModel> PlayerModel;
    std::shared_ptr<game::GameSignals> GameSignals;

private:
    float _metaBuildSpeed = 0.5f;
};

} // namespace game
