#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "framework/context/IMVCRoot.h"
#include "inject/Injectable.h"

namespace framework {

// The component that owns one context: creates it when its object is created (unless a
// view below made it first), launches it just before its first frame, removes it when destroyed.
class MVCContextRootBase : public engine::Component, public IMVCRoot, public inject::Injectable {
public:
    MVCContextRootBase() = default;
    // A copy is a new root without a context.
    MVCContextRootBase(const MVCContextRootBase& other);
    ~MVCContextRootBase() override;

    [[nodiscard]] std::shared_ptr<MVCContext> context() override;
    void SetContext(std::shared_ptr<MVCContext> context) override;
    [[nodiscard]] const std::string& RootName() const override;
    // True once creating the context failed; the root then never launches.
    [[nodiscard]] bool HasFailed() const { return failed_; }

    // Read by nothing; kept as the roots carry them.
    bool requiresContext = false;
    bool registeredWithContext = false;
    bool autoRegisterWithContext = false;

    void Awake() final;
    void Start() final;
    void OnDestroy() override;

protected:
    // Creates, initializes and starts the context.
    virtual void InitializeContext() = 0;
    // Runs after the launch.
    virtual void AfterLaunchContext();

private:
    void CreateContext();

    std::shared_ptr<MVCContext> context_;
    bool failed_ = false;
    bool creating_ = false;
};

} // namespace framework
