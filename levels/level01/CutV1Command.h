#pragma once
#include "inject/Command.h"
#include "levels/common/DestroyerMachineSignals.h"
#include "levels/level01/ILevel01Model.h"

#include <memory>
#include <tuple>

namespace levels {

// One cut step on the held tree; the tree that reaches 0 is felled and the level progresses.
class CutV1Command : public inject::Command {
public:
    using Receives = std::tuple<float>;
    void Receive(float damage) { Damage = damage; }
    void InjectMembers(inject::Injector& in) override;
    void Execute() override;

    std::shared_ptr<levels::DestroyerMachineSignals> DestroyerMachineSignals;
    std::shared_ptr<ILevel01Model> Model;
    float Damage = 0;
};

} // namespace levels
