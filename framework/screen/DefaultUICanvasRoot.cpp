#include "framework/screen/DefaultUICanvasRoot.h"

namespace framework {

namespace {

// Launched while the root is made; the generic launch before the first frame must not repeat it.
class LaunchedOnceUIContext : public BaseUIContext {
public:
    using BaseUIContext::BaseUIContext;
    void Launch() override
    {
        if (launched_)
            return;
        launched_ = true;
        BaseUIContext::Launch();
    }

private:
    bool launched_ = false;
};

} // namespace

void DefaultUICanvasRoot::InitializeContext()
{
    try {
        _typedContext = std::make_shared<LaunchedOnceUIContext>(*gameObject());
        SetContext(_typedContext);
        _typedContext->StartContext();
        _typedContext->Launch();
    } catch (...) {
        _typedContext.reset();
        throw;
    }
}

} // namespace framework
