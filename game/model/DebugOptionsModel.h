#pragma once
#include "game/model/IPlayerModel.h"
#include "game/signals/GameSignals.h"
#include "inject/Injectable.h"
#include "services/OptionsContainer.h"

#include <memory>

namespace game {

// The testers' options: jump to a level and open the mediation debugger.
class DebugOptionsModel : public inject::Injectable {
public:
    void InjectMembers(inject::Injector& in) override;

    // The current level.
    [[nodiscard]] int Level() const;
    // Stores max(value, 0) and loads that level's scene half a second of real time later.
    void SetLevel(int value);
    // Shows the publisher's mediation debugger.
    void MediationPanel();
    // The options as the debug console lists them.
    [[nodiscard]] services::OptionsContainer Options();

    std::shared_ptr<IPlayerModel> PlayerModel;
    std::shared_ptr<game::GameSignals> GameSignals;
};

} // namespace game
