#pragma once
#include <memory>

#include "inject/Injectable.h"

namespace framework {

class IProcessProvider;

// A small reusable job kept by its context's process provider.
class Process : public inject::Injectable {
public:
    ~Process() override;

    void InjectMembers(inject::Injector& injector) override;

    // Runs once, when the provider makes it.
    virtual void OnCreate();
    // Runs when it is handed out.
    virtual void OnGet();
    // Runs when it is given back.
    virtual void OnReturn();
    // True between Get and Return.
    [[nodiscard]] bool IsActive() const { return _isActive; }

    // Held weakly: the provider owns its processes.
    std::weak_ptr<IProcessProvider> ProcessProvider;

protected:
    bool _isActive = false;
};

} // namespace framework
