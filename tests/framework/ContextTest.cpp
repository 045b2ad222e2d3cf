/*
 * Checks how contexts start, join, share bindings and end as scenes load and root objects are
 * destroyed. The test types append lines to Journal, and the tests compare or count those lines to
 * prove the order and number of calls. The first context is held in FirstContext; later ones join
 * it and see its cross-context bindings, while local bindings stay apart. Tests run a frame after
 * Destroy before they look at what is left.
 */
#include <gtest/gtest.h>

#include "TestTypes.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/SceneManager.h"
#include "engine/Tasks.h"
#include "framework/context/BindingExtension.h"
#include "inject/ContextKeys.h"
#include "inject/Injector.h"

using namespace fwtest;
using framework::MVCContext;

namespace {

class Contexts : public ::testing::Test, public WorldTest {
protected:
    // The named object must exist, because the result of Find is used directly. A test that
    // destroys a root therefore takes what it needs from the context first.
    static TestRoot* RootOf(const std::string& name) { return engine::GameObject::Find(name)->GetComponent<TestRoot>(); }
    static std::shared_ptr<TestContext> ContextOf(const std::string& name) { return RootOf(name)->TypedContext(); }
};

using Lines = std::vector<std::string>;

// Matches whole lines: "PingCommand" is counted, a longer line containing it is not.
long Count(const std::string& line)
{
    return std::count(Journal().begin(), Journal().end(), line);
}

} // namespace

TEST_F(Contexts, BindRegisterThenLaunchBeforeTheFirstFrame)
{
    ASSERT_TRUE(engine::SceneManager::LoadScene("TwoRoots"));
    // Binding and view registration happen during the load itself, one root after the other: view
    // a registers before Second has bound anything. Launch is still absent because no frame has
    // run.
    EXPECT_EQ(Journal(), (Lines{"mapBindings First", "OnRegister a", "mapBindings Second", "OnRegister b"}));
    world.RunFrames(2);
    EXPECT_EQ(Journal(), (Lines{"mapBindings First", "OnRegister a", "mapBindings Second", "OnRegister b", "Launch First", "Launch Second"}));
}

TEST_F(Contexts, AViewCreatedBeforeItsRootMakesTheContextFirstAndTheRootLaunchesItOnce)
{
    ASSERT_TRUE(engine::SceneManager::LoadScene("ViewFirst"));
    EXPECT_EQ(Journal(), (Lines{"mapBindings Root", "OnRegister early"}));
    // Several frames, not one, give a mistaken second Launch time to appear in the journal.
    world.RunFrames(3);
    EXPECT_EQ(Journal(), (Lines{"mapBindings Root", "OnRegister early", "Launch Root"}));
    EXPECT_NE(engine::GameObject::Find("Root/Updater[Root]"), nullptr);
}

TEST_F(Contexts, LaterContextsJoinTheFirstAndShareOnlyCrossContextBindings)
{
    ASSERT_TRUE(engine::SceneManager::LoadScene("TwoRoots"));
    const auto first = ContextOf("First");
    const auto second = ContextOf("Second");
    EXPECT_EQ(inject::Context::FirstContext(), first.get());
    EXPECT_TRUE(second->IsJoined());
    EXPECT_EQ(first->shared, second->shared);
    EXPECT_NE(first->local, second->local);

    // A plain Bind stays in the binder it was made on, so the first context reads null while the
    // second reads 7.
    second->GetInjectionBinder().Bind<int>().ToValue(std::make_shared<int>(7));
    EXPECT_EQ(first->GetComponent<int>(), nullptr);
    EXPECT_EQ(*second->GetComponent<int>(), 7);
    EXPECT_EQ(first->GetComponent<double>(), nullptr) << "an unbound type reads as nothing";
}

TEST_F(Contexts, DestroyingTheFirstRootForgetsItAndTheNextContextStartsAfresh)
{
    ASSERT_TRUE(engine::SceneManager::LoadScene("TwoRoots"));
    const auto oldShared = ContextOf("First")->shared;
    engine::Destroy(engine::GameObject::Find("First"));
    world.RunFrames(1);
    // Second is still alive but does not move up to first place. The place stays empty until a new
    // root creates a context, which then starts with its own shared model.
    EXPECT_EQ(inject::Context::FirstContext(), nullptr);
    // The first context's bindings stay for the context that joined it.
    EXPECT_EQ(ContextOf("Second")->GetComponent<SharedModel>(), oldShared);

    auto* later = engine::GameObject::Create("Fresh");
    later->AddComponent<TestRoot>();
    const auto fresh = later->GetComponent<TestRoot>()->TypedContext();
    EXPECT_EQ(inject::Context::FirstContext(), fresh.get());
    EXPECT_NE(fresh->shared, oldShared);
}

TEST_F(Contexts, RemovingALaterContextDropsItsBindingsAndCommandsButSharedStateStays)
{
    ASSERT_TRUE(engine::SceneManager::LoadScene("TwoRoots"));
    world.RunFrames(1);
    const auto first = ContextOf("First");
    // This shared pointer keeps the context readable after its root is gone, so the checks below
    // can ask it about its bindings.
    const auto second = ContextOf("Second");
    first->shared->value = 42;
    first->signals->Ping.Dispatch();
    // One dispatch gives two lines, because each of the two contexts has its own command on the
    // shared signal.
    EXPECT_EQ(Count("PingCommand"), 2);

    Journal().clear();
    engine::Destroy(engine::GameObject::Find("Second"));
    world.RunFrames(1);
    EXPECT_EQ(Journal(), (Lines{"OnRemove"})) << "the view's mediator is removed";
    EXPECT_FALSE(second->IsAlive());
    EXPECT_EQ(second->GetInjectionBinder().LocalCount(), 0u);
    EXPECT_EQ(second->GetComponent<LocalModel>(), nullptr);
    first->signals->Ping.Dispatch();
    EXPECT_EQ(Journal(), (Lines{"OnRemove", "PingCommand"})) << "only the first context's command runs";
    EXPECT_EQ(first->GetComponent<SharedModel>()->value, 42);

    // A later load of the same root type gets its own local model and the shared one.
    engine::DontDestroyOnLoad(engine::GameObject::Find("First"));
    // First was kept through this load by the call above, so Later has a living first context to
    // join and reads the 42 set earlier.
    ASSERT_TRUE(engine::SceneManager::LoadScene("Later"));
    EXPECT_EQ(ContextOf("Later")->shared->value, 42);
    EXPECT_NE(ContextOf("Later")->local, second->local);
}

TEST_F(Contexts, BindingSafelyReturnsTheOneBoundInstance)
{
    ASSERT_TRUE(engine::SceneManager::LoadScene("TwoRoots"));
    auto& a = ContextOf("First")->GetInjectionBinder();
    auto& b = ContextOf("Second")->GetInjectionBinder();
    using framework::BindingExtension;
    struct IModel {
        virtual ~IModel() = default;
    };
    struct Model : IModel {};
    const auto fromA = BindingExtension::BindCrossContextSingletonSafely<IModel, Model>(a);
    EXPECT_EQ((BindingExtension::BindCrossContextSingletonSafely<IModel, Model>(b)), fromA);
    EXPECT_EQ((BindingExtension::BindSingletonSafely<IModel, Model>(b)), fromA) << "a local bind sees the shared one";
    EXPECT_EQ(b.LocalCount(), ContextOf("Second")->GetInjectionBinder().LocalCount());

    // A context holding a local binding keeps using it; the others share another instance.
    struct Counter {
        int n = 0;
    };
    // The order matters: b binds Counter while no shared one exists, so it gets a local instance.
    // Had a gone first, b would have been given the shared one, as happened with IModel above.
    const auto localB = BindingExtension::BindSingletonSafely<Counter>(b);
    EXPECT_EQ(BindingExtension::BindCrossContextSingletonSafely<Counter>(b), localB);
    const auto sharedA = BindingExtension::BindCrossContextSingletonSafely<Counter>(a);
    EXPECT_NE(sharedA, localB);
    EXPECT_EQ(BindingExtension::BindCrossContextSingletonSafely<Counter>(b), localB);
}

TEST_F(Contexts, ViewsUseTheNearestRootAndSkipTheirOwnObject)
{
    ASSERT_TRUE(engine::SceneManager::LoadScene("Odd"));
    world.RunFrames(1);
    // The error names the object that holds the view. A view on Root itself is not served by the
    // root component beside it, since the search begins at the parent.
    EXPECT_TRUE(engine::Log::Contains("Context cannot be found by Root", engine::LogLevel::Error));
    const auto* inner = engine::GameObject::Find("Root/Nested/Inner")->GetComponent<SceneView>();
    // Inner lies below both Root and Root/Nested, and the nearer one must win.
    EXPECT_EQ(inner->RegisteredContext(), RootOf("Root/Nested")->TypedContext());
    EXPECT_TRUE(engine::Log::Contains("Hello there, you are trying to bind Unbound (fwtest::UnboundView) without a mediation. This is not allowed.",
                                      engine::LogLevel::Warning));
    // A view disabled at load registers once enabled, before its first frame.
    auto* off = engine::GameObject::Find("Root/Off")->GetComponent<SceneView>();
    EXPECT_FALSE(off->registeredWithContext());
    off->SetEnabled(true);
    world.RunFrames(1);
    EXPECT_TRUE(off->registeredWithContext());
    EXPECT_EQ(Count("OnRegister off"), 1);
}

TEST(ViewSearch, FindsARootAtMostAHundredLevelsUp)
{
    struct Case {
        int depth;
        bool registers;
    };
    for (const Case c : {Case{1, true}, Case{100, true}, Case{101, false}}) {
        // Each case builds its own world and drops it at the end of the pass, so no case finds the
        // roots of an earlier one.
        WorldTest fixture;
        auto* root = engine::GameObject::Create("Root");
        root->AddComponent<TestRoot>();
        engine::Transform* parent = root->transform();
        // Adds depth - 1 objects between root and leaf, so depth is the number of steps up from
        // Leaf to Root. Depth 1 adds none and puts Leaf directly under Root; depth 100 adds 99.
        for (int i = 1; i < c.depth; ++i)
            parent = engine::GameObject::Create("Level", parent)->transform();
        auto* holder = engine::GameObject::Create("Leaf", parent);
        auto* view = holder->AddComponent<SceneView>();
        // No frame has run: adding the component to an active object is enough to make it search
        // and register.
        EXPECT_EQ(view->registeredWithContext(), c.registers) << "depth " << c.depth;
        EXPECT_EQ(engine::Log::Contains("Context cannot be found by Leaf", engine::LogLevel::Error), !c.registers) << "depth " << c.depth;
    }
}

TEST_F(Contexts, TeardownOfARootWithoutAContextBuildsNone)
{
    auto* holder = engine::GameObject::Create("Idle");
    // Switched off before the root is added, so that the root does not wake and build a context.
    // OnDestroy is then called by hand on a root that has none.
    holder->SetActive(false);
    auto* root = holder->AddComponent<TestRoot>();
    root->OnDestroy();
    EXPECT_EQ(root->TypedContext(), nullptr);
    EXPECT_EQ(inject::Context::FirstContext(), nullptr);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(Contexts, AContextWhoseBindingsFailIsRemovedAndNeverLaunched)
{
    ASSERT_TRUE(engine::SceneManager::LoadScene("Broken"));
    // Good launches within these same two frames, so the missing launch of the broken context is
    // not a matter of waiting longer.
    world.RunFrames(2);
    EXPECT_TRUE(engine::Log::Contains("No binding for fwtest::LocalModel", engine::LogLevel::Error));
    EXPECT_TRUE(engine::GameObject::Find("Bad")->GetComponent<BrokenRoot>()->HasFailed());
    EXPECT_EQ(Count("Launch broken"), 0);
    EXPECT_EQ(Count("mapBindings broken"), 1) << "its view does not retry the context";
    EXPECT_EQ(inject::Context::FirstContext(), RootOf("Good")->TypedContext().get()) << "the next context becomes first";
    EXPECT_EQ(Count("Launch Good"), 1);
}

namespace {

// Waits on a task tied to its context, then releases.
class WaitingCommand : public inject::Command {
public:
    // Execute needs the context for its lifetime token, which ties the delay to that context.
    void InjectMembers(inject::Injector& injector) override { injector.Named(context, inject::ContextKeys::Context); }
    void Execute() override
    {
        // Keeps the command open after Execute returns; the next command in the sequence waits
        // until Release.
        Retain();
        // The delay holds only a weak pointer, so it does not keep the command alive. If the
        // command is gone when the callback runs, the line is still logged but nothing is
        // released.
        std::weak_ptr<inject::Command> self = weak_from_this();
        engine::Tasks::Delay(
            1.0,
            [self] {
                Journal().push_back("late callback");
                if (auto command = self.lock())
                    command->Release();
            },
            context->LifetimeToken());
    }
    std::shared_ptr<MVCContext> context;
};
// Its line in the journal proves that the sequence got past the waiting command.
class AfterWait : public inject::Command {
public:
    void Execute() override { Journal().push_back("after wait"); }
};

} // namespace

TEST_F(Contexts, WaitingCommandsAndLateCallbacksOfARemovedContextDoNothing)
{
    ASSERT_TRUE(engine::SceneManager::LoadScene("TwoRoots"));
    world.RunFrames(1);
    const auto second = ContextOf("Second");
    inject::Signal<> go;
    second->commandBinder->Bind(go).To<WaitingCommand>().To<AfterWait>().InSequence();
    go.Dispatch();
    // The retained WaitingCommand holds the sequence open, so its run still counts as live after
    // Dispatch returns.
    EXPECT_EQ(second->commandBinder->LiveRunCount(), 1u);
    engine::Destroy(engine::GameObject::Find("Second"));
    // At 60 frames a second this is two seconds, twice the delay, so a callback that survived the
    // removal would have fired by now.
    world.RunFrames(120);
    EXPECT_EQ(second->commandBinder->LiveRunCount(), 0u);
    EXPECT_EQ(Count("late callback"), 0);
    EXPECT_EQ(Count("after wait"), 0);

    // The same sequence in a live context goes on after its delay.
    const auto first = ContextOf("First");
    // Shows that the zero counts above come from removing the context, not from a delay that never
    // ends.
    first->commandBinder->Bind(go).To<WaitingCommand>().To<AfterWait>().InSequence();
    go.Dispatch();
    world.RunFrames(120);
    EXPECT_EQ(Journal().back(), "after wait");
}
