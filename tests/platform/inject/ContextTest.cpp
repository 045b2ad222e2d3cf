/*
 * Checks how contexts join, share bindings, leave and die, using real contexts on the stack. A
 * joining case names one context as the first, adds others with AddContext, and then asks the
 * binders on both sides what they can see. What is bound with CrossContext has to be visible from
 * either side, and a plain binding only from the binder that made it. Removal and destruction are
 * then checked for what stays reachable through the context that remains.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "inject/Context.h"

namespace {

using inject::Context;

struct Model {
    int value = 0;
};

// The override does the unbinding itself and does not call the base version, and removals tells a
// test whether the hook ran at all.
class CountingContext : public Context {
public:
    void OnRemove() override
    {
        ++removals;
        GetInjectionBinder().UnbindAllLocal();
    }
    int removals = 0;
};

// Clears the process-wide reference around each test.
class ContextTest : public ::testing::Test {
protected:
    void SetUp() override { Context::SetFirstContext(nullptr); }
    void TearDown() override { Context::SetFirstContext(nullptr); }
};

TEST_F(ContextTest, JoinedContextsShareCrossContextBindingsOnly)
{
    CountingContext first;
    Context::SetFirstContext(&first);
    CountingContext second;
    first.AddContext(second);
    EXPECT_TRUE(second.IsJoined());
    EXPECT_EQ(second.CrossContextDispatcher(), first.CrossContextDispatcher());

    // Bound from the joined context rather than the first one, to show that sharing also works in
    // that direction. Equal pointers below mean that one singleton serves both.
    second.GetInjectionBinder().Bind<Model>().ToSingleton().CrossContext();
    second.GetInjectionBinder().Bind<std::string>().ToValue(std::make_shared<std::string>("local"));
    EXPECT_EQ(first.GetInjectionBinder().GetInstance<Model>(), second.GetInjectionBinder().GetInstance<Model>());
    EXPECT_EQ(first.GetInjectionBinder().GetBinding<std::string>(), nullptr);
}

TEST_F(ContextTest, RemovalRules)
{
    CountingContext first;
    Context::SetFirstContext(&first);
    auto shared = std::make_shared<Model>();
    first.GetInjectionBinder().Bind<Model>().ToValue(shared).CrossContext();
    CountingContext level;
    first.AddContext(level);
    // A bare Bind is enough here, because the test only asks whether the binding exists and never
    // requests an instance.
    level.GetInjectionBinder().Bind<std::string>();

    // A later context runs OnRemove: its local bindings go, shared ones stay.
    first.RemoveContext(level);
    EXPECT_EQ(level.removals, 1);
    EXPECT_FALSE(level.IsJoined());
    EXPECT_EQ(level.GetInjectionBinder().GetBinding<std::string>(), nullptr);
    EXPECT_EQ(first.GetInjectionBinder().GetInstance<Model>(), shared);

    // The first context is only forgotten: no OnRemove, its bindings stay.
    first.RemoveContext(first);
    EXPECT_EQ(first.removals, 0);
    EXPECT_EQ(Context::FirstContext(), nullptr);
    EXPECT_EQ(first.GetInjectionBinder().GetInstance<Model>(), shared);

    // A context starting afterwards has a shared binder of its own: it sees none of the old.
    CountingContext next;
    Context::SetFirstContext(&next);
    EXPECT_EQ(next.GetInjectionBinder().GetBinding<Model>(), nullptr);
}

TEST_F(ContextTest, ContextViewCountsAsSetAfterItsObjectIsGone)
{
    Context context;
    EXPECT_FALSE(context.HasContextView());
    {
        // root is the only owner, so leaving the block frees the object. The context holds the
        // view weakly, and HasContextView therefore tells whether a view was set, not whether it
        // is still alive.
        auto root = std::make_shared<int>(1);
        context.SetContextView(root);
        EXPECT_EQ(context.GetContextView().lock(), root);
    }
    EXPECT_TRUE(context.HasContextView());
    EXPECT_TRUE(context.GetContextView().expired());
}

TEST_F(ContextTest, DestroyedFirstContextClearsTheReference)
{
    {
        Context first;
        Context::SetFirstContext(&first);
    }
    // Without the reset on destruction, the static reference would point at a stack object that no
    // longer exists.
    EXPECT_EQ(Context::FirstContext(), nullptr);
}

TEST_F(ContextTest, CrossContextSingletonOutlivesTheContextThatBoundIt)
{
    Context first;
    Context::SetFirstContext(&first);
    std::shared_ptr<Model> made;
    {
        CountingContext level;
        first.AddContext(level);
        level.GetInjectionBinder().Bind<Model>().ToSingleton().CrossContext();
        made = level.GetInjectionBinder().GetInstance<Model>();
        made->value = 5;
        first.RemoveContext(level);
    }
    // made keeps the object alive, so the equal pointer shows that the shared binder still hands
    // out that instance instead of building a new one with value 0.
    EXPECT_EQ(first.GetInjectionBinder().GetInstance<Model>(), made);
    EXPECT_EQ(made->value, 5);
}

} // namespace
