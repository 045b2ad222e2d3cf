#pragma once
#include "inject/Command.h"

#include <string>

namespace meta {

// A meta advert step: holds its sequence until the advert answers. A reward goes on (OnGranted);
// a refusal fails the step, so no sequence is left waiting. Nothing runs once the command's
// context is gone, since the answer is tied to the command.
class MetaRewardedCommand : public inject::Command {
public:
    void Execute() override;

protected:
    // The advert's placement.
    [[nodiscard]] virtual std::string Placement() const = 0;
    // After a reward; the default lets the sequence go on.
    virtual void OnGranted() { Release(); }
};

} // namespace meta
