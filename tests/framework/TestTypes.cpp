/*
 * Implements the contexts, mediators and fixture base that the framework tests share. The contexts
 * set up their bindings in mapBindings and are started by Launch, and both steps leave a line in
 * one journal, as the mediators do when they register or are removed. Tests compare that journal
 * to check the order of events. WorldTest resets the state that outlives a single test and
 * registers the component types before a scene is loaded.
 */
#include "TestTypes.h"

#include "engine/Instantiate.h"
#include "engine/TypeRegistry.h"
#include "framework/context/BindingExtension.h"
#include "framework/context/RegisterTypes.h"
#include "framework/pool/BasePoolObject.h"
#include "framework/screen/IScreenModel.h"
#include "framework/view/IMVCMediationBinder.h"
#include "inject/Injector.h"
#include "ui/RegisterTypes.h"

namespace fwtest {

std::vector<std::string>& Journal()
{
    // One list for the whole process, made on first use. It survives from test to test, which is
    // why WorldTest empties it.
    static std::vector<std::string> journal;
    return journal;
}

void TestContext::mapBindings()
{
    Journal().push_back("mapBindings " + RootObject()->name);
    auto& binder = GetInjectionBinder();
    shared = framework::BindingExtension::BindCrossContextSingletonSafely<SharedModel>(binder);
    signals = framework::BindingExtension::BindCrossContextSingletonSafely<SharedSignals>(binder);
    local = framework::BindingExtension::BindSingletonSafely<LocalModel>(binder);
    // The signals must be fetched first, since this reaches into them. The group is shared between
    // contexts while the command binder belongs to this one.
    commandBinder->Bind(signals->Ping).To<PingCommand>();
    mediationBinder->Bind<SceneView>().To<SceneMediator>();
}

void TestContext::Launch()
{
    // The base launch runs first, so whatever it journals comes before the line below.
    MVCContext::Launch();
    Journal().push_back("Launch " + RootObject()->name);
}

void BrokenContext::mapBindings()
{
    // Written before the request for an unbound LocalModel raises, so the journal shows that the
    // bindings were reached.
    Journal().push_back("mapBindings broken");
    (void)GetInjectionBinder().GetInstance<LocalModel>();
}

void BrokenContext::Launch()
{
    Journal().push_back("Launch broken");
}

void SceneMediator::OnRegister()
{
    Journal().push_back("OnRegister " + View()->label);
}

void SceneMediator::OnRemove()
{
    Journal().push_back("OnRemove");
}

void ChildSpawner::Awake()
{
    engine::Instantiate(templ, transform(), false);
}

void PanelMediator::InjectMembers(inject::Injector& injector)
{
    injector(screenModel);
}

void PanelMediator::OnRegister()
{
    const auto view = View();
    // A view may register without a record, for example when it isn't opened as a panel; the null
    // check gives it a placeholder key.
    const std::string key = view->vo ? view->vo->Key : "(none)";
    Journal().push_back("Panel " + key + (screenModel->HasScreenOpened(key) ? " open" : " not open"));
}

void TestUIContext::mapBindings()
{
    // The base bindings come first, and the panel's mediator is then added to them.
    BaseUIContext::mapBindings();
    mediationBinder->Bind<PanelView>().To<PanelMediator>();
}

void RegisterTestTypes()
{
    ui::RegisterTypes();
    framework::RegisterTypes();
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<TestRoot>("TestRoot");
    registry.Register<BrokenRoot>("BrokenRoot");
    registry.Register<TestUIRoot>("TestUIRoot");
    registry.Register<SceneView>("SceneView");
    registry.Register<UnboundView>("UnboundView");
    registry.Register<ChildSpawner>("ChildSpawner");
    registry.Register<PanelView>("PanelView");
    registry.Register<AnimatedPanel>("AnimatedPanel");
}

// The world member is built before this body runs. The captured log, the first context, the
// template cache and the journal are static and would carry over from the test before, so each is
// reset here.
WorldTest::WorldTest()
{
    engine::Log::SetQuiet(true);
    engine::Log::ClearCaptured();
    inject::Context::SetFirstContext(nullptr);
    RegisterTestTypes();
    engine::Resources::SetRoot(FRAMEWORK_TEST_ASSETS);
    engine::Resources::ClearCache();
    Journal().clear();
}

WorldTest::~WorldTest() = default;

} // namespace fwtest
