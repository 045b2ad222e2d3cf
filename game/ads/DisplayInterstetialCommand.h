#pragma once
#include "game/model/IPlayerModel.h"
#include "inject/Command.h"

#include <memory>

namespace game {

// First of the Next sequence: shows an interstitial when the rules allow and waits for it to close.
class DisplayInterstetialCommand : public inject::Command {
public:
    // Last resort when the service never closes an advert it showed.
    static constexpr double kCloseTimeoutSeconds = 60;

    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<IPlayerModel> playerModel;

private:
    void ReleaseOnce();
    bool _released = false;
};

} // namespace game
