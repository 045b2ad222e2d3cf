#pragma once
#include <memory>

#include "framework/context/IDataAssetBinder.h"
#include "inject/Context.h"

namespace framework {

// A context without a scene object that only injects data assets. It starts at once.
class InjectableDataAssetContext : public inject::Context {
public:
    InjectableDataAssetContext();
    // Takes its shared binder back out: it injects from this context's binder.
    ~InjectableDataAssetContext() override;

    std::shared_ptr<IDataAssetBinder> dataAssetBinder;

private:
    void addCoreComponents();
    void instantiateCoreComponents();
};

} // namespace framework
