/*
 * Checks how processes are lent out and reused, and how each context's updater runs callbacks and
 * routines. A process goes from the provider's inactive store to its user through Get and comes
 * back through Return, or by itself when it ends. The updater is an object under the context's
 * root, so its callbacks and routines stop when that root is destroyed. Destruction and updates
 * happen on frames, so the tests run the world forward before they check.
 */
#include <gtest/gtest.h>

#include "TestTypes.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/SceneManager.h"
#include "framework/process/IProcessProvider.h"
#include "framework/process/IUpdateProvider.h"
#include "framework/process/RoutineProcess.h"
#include "framework/process/UpdatedProcess.h"

using namespace fwtest;

namespace {

// Has no end of its own, so only the test's calls to the provider move it in and out of use.
class Job : public framework::ContinuousProcess {
protected:
    void DoStart() override { ++starts; }

public:
    int starts = 0;
};

// Its routine ends without waiting, so it is given back inside its own start.
class QuickRoutine : public framework::RoutineProcess<QuickRoutine> {
public:
    int runs = 0;

protected:
    engine::Routine Routine() override
    {
        ++runs;
        // Without this statement the function would not be a coroutine, since nothing else in its
        // body suspends or yields.
        co_return;
    }
};

// Returns itself at its start.
class QuickUpdated : public framework::UpdatedProcess<QuickUpdated> {
protected:
    void OnStart(bool& shouldReturn) override { shouldReturn = true; }
};

// Returns itself after three frames.
class CountingUpdated : public framework::UpdatedProcess<CountingUpdated> {
public:
    int updates = 0;

protected:
    // True only on the third call. A fourth call would raise the count to 4, so a final count of 3
    // also proves that the updates stopped.
    void OnUpdate(bool& shouldReturn) override { shouldReturn = ++updates == 3; }
};

class Providers : public ::testing::Test, public WorldTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine::SceneManager::LoadScene("TwoRoots"));
        first = engine::GameObject::Find("First")->GetComponent<TestRoot>()->TypedContext();
        processes = first->processProvider;
    }
    std::shared_ptr<TestContext> first;
    std::shared_ptr<framework::IProcessProvider> processes;
};

} // namespace

TEST_F(Providers, ProcessesAreReusedFirstInFirstOut)
{
    const auto a = processes->Get<Job>();
    const auto b = processes->Get<Job>();
    EXPECT_NE(a, b);
    // a is now inactive and waits for the next Get of its class. b stays active through the two
    // refused returns, so the next Get gives a.
    EXPECT_TRUE(processes->Return<Job>(a.get()));
    EXPECT_FALSE(processes->Return<Job>(a.get())) << "a second return finds it inactive";
    EXPECT_FALSE(processes->Return<QuickRoutine>(b.get())) << "returned under another class";
    EXPECT_EQ(processes->Get<Job>(), a);
    EXPECT_TRUE(processes->Return<Job>(b.get()));
    processes->ClearInactive();
    // ClearInactive dropped the provider's hold on b, so a new Job is made. The test still holds
    // b, so the new one can't sit at the same address and the comparison is reliable.
    EXPECT_NE(processes->Get<Job>(), b);
}

TEST_F(Providers, AProcessGivenBackDuringItsStartCanBeStartedAgain)
{
    const auto routine = processes->Get<QuickRoutine>();
    // Makes the process go back to the provider when its routine ends, which here happens while
    // StartProcess is still running.
    routine->AutoReturn = true;
    routine->StartProcess();
    world.RunFrames(2);
    EXPECT_FALSE(routine->IsActive());
    EXPECT_FALSE(routine->IsStarted());
    // The same object comes out again with its count kept, so runs reaches 2 proves that the
    // second start took effect.
    const auto again = processes->Get<QuickRoutine>();
    EXPECT_EQ(again, routine);
    again->StartProcess();
    world.RunFrames(2);
    EXPECT_EQ(again->runs, 2);

    const auto updated = processes->Get<QuickUpdated>();
    updated->StartProcess();
    // No frame is run: the flag set in OnStart returns the process before StartProcess comes back.
    EXPECT_FALSE(updated->IsStarted());
    EXPECT_EQ(processes->Get<QuickUpdated>(), updated);
}

TEST_F(Providers, UpdatedProcessesRunOnTheFrameUntilTheyReturn)
{
    const auto counting = processes->Get<CountingUpdated>();
    counting->StartProcess();
    // Twice the three frames the process needs, so an update after its return would show in the
    // count.
    world.RunFrames(6);
    EXPECT_EQ(counting->updates, 3);
    EXPECT_FALSE(counting->IsActive());

    const auto kept = processes->Get<QuickRoutine>();
    kept->StartProcess();
    world.RunFrames(2);
    EXPECT_TRUE(kept->IsActive()) << "without AutoReturn it stays out";
}

TEST_F(Providers, EachContextHasItsOwnUpdaterThatEndsWithItsRoot)
{
    ASSERT_NE(engine::GameObject::Find("First/Updater[First]"), nullptr);
    ASSERT_NE(engine::GameObject::Find("Second/Updater[Second]"), nullptr);
    const auto second = engine::GameObject::Find("Second")->GetComponent<TestRoot>()->TypedContext();
    std::vector<std::string> calls;
    first->updateProvider->AddUpdate([&] { calls.push_back("first"); });
    const auto lateId = second->updateProvider->AddLateUpdate([&] { calls.push_back("second late"); });
    second->updateProvider->AddUpdate([&] { calls.push_back("second"); });
    // The list is passed as a parameter and not captured. The lambda object dies at the end of
    // this statement while the coroutine lives on, so a capture would dangle; the reference
    // parameter is kept in the coroutine's frame and refers to calls, which outlives it.
    const auto routine = second->updateProvider->StartRoutine([](std::vector<std::string>& out) -> engine::Routine {
        for (;;) {
            out.push_back("routine");
            co_yield nullptr;
        }
    }(calls));
    world.RunFrames(1);
    // The first "routine" is written by StartRoutine itself, which runs up to the first yield. In
    // the frame the updates of both contexts run, then the routine resumes, and the late update
    // comes last although it was added before the second update.
    EXPECT_EQ(calls, (std::vector<std::string>{"routine", "first", "second", "routine", "second late"}));

    second->updateProvider->RemoveLateUpdate(lateId);
    engine::Destroy(engine::GameObject::Find("Second"));
    // The root goes in this frame. The list is cleared after it, so only a full frame without the
    // second root is compared.
    world.RunFrames(1);
    calls.clear();
    world.RunFrames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Providers, AProviderOutlivingItsHandlerDoesNotDestroyItAgain)
{
    // Keeps the context, and with it the update provider, alive after the root has been destroyed.
    auto second = engine::GameObject::Find("Second")->GetComponent<TestRoot>()->TypedContext();
    engine::Destroy(engine::GameObject::Find("Second"));
    world.RunFrames(1);
    // The context is held here past its root: its provider's handler is long gone.
    second.reset();
    world.RunFrames(1);
    EXPECT_NE(engine::GameObject::Find("First/Updater[First]"), nullptr);
}
