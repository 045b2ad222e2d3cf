#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "framework/context/MVCContext.h"
#include "framework/context/MVCContextRoot.h"
#include "framework/screen/BaseUIContext.h"
#include "framework/screen/IPanel.h"
#include "framework/screen/IScreenModel.h"
#include "framework/screen/MVCAnimatedView.h"
#include "framework/view/MVCMediator.h"
#include "framework/view/MVCView.h"
#include "inject/Command.h"
#include "inject/Context.h"
#include "inject/Signal.h"

namespace fwtest {

// What happened, in order, across the test types.
std::vector<std::string>& Journal();

// A model shared by every context.
class SharedModel {
public:
    int value = 0;
};
// A model each context binds for itself.
class LocalModel {
public:
    int value = 0;
};
// A signal group shared by every context.
class SharedSignals {
public:
    inject::Signal<> Ping;
};

// Counts Ping in the context that bound it.
class PingCommand : public inject::Command {
public:
    void Execute() override { Journal().push_back("PingCommand"); }
};

// Binds the shared model and signals, a local model, PingCommand, and SceneView's mediator.
class TestContext : public framework::MVCContext {
public:
    void mapBindings() override;
    void Launch() override;

    std::shared_ptr<SharedModel> shared;
    std::shared_ptr<LocalModel> local;
    std::shared_ptr<SharedSignals> signals;
};
class TestRoot : public framework::MVCContextRoot<TestContext> {};

// Raises from its bindings.
class BrokenContext : public framework::MVCContext {
public:
    void mapBindings() override;
    void Launch() override;
};
class BrokenRoot : public framework::MVCContextRoot<BrokenContext> {};

// A scene view; its mediator journals its steps.
class SceneView : public framework::MVCView {
public:
    std::string label;
    template <class F>
    static void Fields(F& f)
    {
        MVCView::Fields(f);
        f.Field("label", &SceneView::label);
    }
};
class SceneMediator : public framework::MVCMediator<SceneView> {
public:
    void OnRegister() override;
    void OnRemove() override;
};
// A view no context binds.
class UnboundView : public framework::MVCView {};

// Its Awake adds a template under its object: a view made before a root listed after it.
class ChildSpawner : public engine::Component {
public:
    std::shared_ptr<const engine::Template> templ;
    template <class F>
    static void Fields(F& f) { f.Field("template", &ChildSpawner::templ); }
    void Awake() override;
};

// A panel view with its record.
class PanelView : public framework::MVCView, public framework::IPanel {
public:
    [[nodiscard]] std::shared_ptr<framework::IPanelVo> GetVo() const override { return vo; }
    void SetVo(std::shared_ptr<framework::IPanelVo> record) override { vo = std::move(record); }
    std::shared_ptr<framework::IPanelVo> vo;
};
class PanelMediator : public framework::MVCMediator<PanelView> {
public:
    void InjectMembers(inject::Injector& injector) override;
    void OnRegister() override;
    std::shared_ptr<framework::IScreenModel> screenModel;
};

// A panel with an opening transition.
class AnimatedPanel : public framework::MVCAnimatedView {};

// The user-interface context of the panel tests.
class TestUIContext : public framework::BaseUIContext {
public:
    void mapBindings() override;
};
class TestUIRoot : public framework::MVCContextRoot<TestUIContext> {};

// Registers the framework's and the tests' types.
void RegisterTestTypes();

// A fresh world with the test assets, quiet logs and no first context.
class WorldTest {
public:
    WorldTest();
    ~WorldTest();
    engine::World world;
};

} // namespace fwtest
