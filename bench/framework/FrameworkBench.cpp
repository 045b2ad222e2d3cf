/*
 * Times two paths through the UI framework: adding a view below a context root, and opening a
 * panel by signal. The views and mediators do next to nothing, so the framework's own work
 * dominates. BenchContext pairs each view with its mediator, and BenchRoot brings that context
 * into the scene as a component. Both benchmarks call Setup before they build a world, and stop
 * the clock for their periodic cleanup or frame.
 */
#include <benchmark/benchmark.h>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TypeRegistry.h"
#include "engine/World.h"
#include "framework/context/MVCContextRoot.h"
#include "framework/context/RegisterTypes.h"
#include "framework/screen/BaseUIContext.h"
#include "framework/screen/IPanel.h"
#include "framework/screen/ScreenManager.h"
#include "framework/screen/ScreenSignals.h"
#include "framework/view/IMVCMediationBinder.h"
#include "framework/view/MVCMediator.h"
#include "framework/view/MVCView.h"
#include "inject/Context.h"

namespace {

class BenchView : public framework::MVCView {};
class BenchMediator : public framework::MVCMediator<BenchView> {
public:
    // Reads the view through the mediator; DoNotOptimize keeps the compiler from dropping the
    // read.
    void OnRegister() override { benchmark::DoNotOptimize(View()); }
};
// The smallest panel: a view that just holds the record it is given.
class BenchPanel : public framework::MVCView, public framework::IPanel {
public:
    [[nodiscard]] std::shared_ptr<framework::IPanelVo> GetVo() const override { return vo; }
    void SetVo(std::shared_ptr<framework::IPanelVo> record) override { vo = std::move(record); }
    std::shared_ptr<framework::IPanelVo> vo;
};
class BenchPanelMediator : public framework::MVCMediator<BenchPanel> {};

class BenchContext : public framework::BaseUIContext {
public:
    void mapBindings() override
    {
        // The base bindings are kept, and the two view-to-mediator pairs are added to them.
        BaseUIContext::mapBindings();
        mediationBinder->Bind<BenchView>().To<BenchMediator>();
        mediationBinder->Bind<BenchPanel>().To<BenchPanelMediator>();
    }
};
class BenchRoot : public framework::MVCContextRoot<BenchContext> {};

void Setup()
{
    engine::Log::SetQuiet(true);
    // The first context is process-wide state. The library may call a benchmark function several
    // times while it settles on an iteration count, so one left by an earlier call must not carry
    // over.
    inject::Context::SetFirstContext(nullptr);
    framework::RegisterTypes();
    // Data that names "PanelView" gets a BenchPanel, the type that mapBindings pairs with a
    // mediator.
    engine::TypeRegistry::Instance().Register<BenchPanel>("PanelView");
    engine::Resources::SetRoot(FRAMEWORK_BENCH_ASSETS);
}

// A view added under a root: its search, its registration and its mediator's creation.
void RegisterViewWithMediator(benchmark::State& state)
{
    Setup();
    engine::World world;
    auto* root = engine::GameObject::Create("Root");
    root->AddComponent<BenchRoot>();
    // The views go under this child, not directly under the root, so the search for the root has a
    // level to climb.
    auto* parent = engine::GameObject::Create("Holder", root->transform());
    std::vector<engine::GameObject*> made;
    for (auto _ : state) {
        auto* object = engine::GameObject::Create("View", parent->transform());
        benchmark::DoNotOptimize(object->AddComponent<BenchView>());
        made.push_back(object);
        // Every 1000 views the batch is destroyed and a frame run with the clock stopped. That
        // bounds the size of the scene and keeps the teardown out of the result.
        if (made.size() == 1000) {
            state.PauseTiming();
            for (auto* m : made)
                engine::Destroy(m);
            made.clear();
            world.RunFrames(1);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(RegisterViewWithMediator);

// Opening a panel from a template already loaded, at once: record, clears, copy, registration, lists.
void OpenPanelFromLoadedTemplate(benchmark::State& state)
{
    Setup();
    engine::World world;
    auto* root = engine::GameObject::Create("UIRoot");
    auto* context = root->AddComponent<BenchRoot>();
    auto* canvas = engine::GameObject::Create("Canvas", root->transform());
    auto* layer = engine::GameObject::Create("L0", canvas->transform());
    // Set up while inactive: it registers, with its layers, once activated.
    canvas->SetActive(false);
    auto* manager = canvas->AddComponent<framework::ScreenManager>();
    manager->SyncLoad = true;
    // The manager's one layer, under the canvas; it has to be in the list before the canvas is
    // activated below.
    manager->Layers.emplace_back(layer->transform());
    canvas->SetActive(true);
    // Taken from the root's own context, so the dispatch reaches the manager registered there.
    const auto signals = context->TypedContext()->ScreenSignals;
    (void)engine::Resources::LoadTemplate("Screens/A");
    int frame = 0;
    for (auto _ : state) {
        signals->OpenPanel.Dispatch(framework::OpenNormalPanelArgs("A", 0, false));
        // The world gets one untimed frame per 100 openings, so the result holds the cost of the
        // dispatches and not of the frames between them.
        if (++frame == 100) {
            state.PauseTiming();
            world.RunFrames(1);
            frame = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(OpenPanelFromLoadedTemplate);

} // namespace

BENCHMARK_MAIN();
