#pragma once
#include <memory>
#include <string>

namespace framework {

class MVCContext;

// What a view looks for among its parents: a component that owns a context.
class IMVCRoot {
public:
    virtual ~IMVCRoot() = default;

    // The root's context, created (bound and started) on the spot when there is none yet;
    // null only when creating it failed.
    [[nodiscard]] virtual std::shared_ptr<MVCContext> context() = 0;
    // Stores the context.
    virtual void SetContext(std::shared_ptr<MVCContext> context) = 0;
    // The root's name, for the views' search log.
    [[nodiscard]] virtual const std::string& RootName() const = 0;
    // Roots always register.
    [[nodiscard]] virtual bool shouldRegister() const { return true; }
};

} // namespace framework
