#pragma once
#include <string>

namespace graphics {

// Implemented by components that take the clip events of an Animator or
// Animation on their object: a clip event "GrabbedRoot" calls OnAnimationEvent("GrabbedRoot").
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& functionName) = 0;
};

} // namespace graphics
