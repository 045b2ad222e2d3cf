/*
 * Checks how routines started by a component advance, wait and end. Host's coroutines yield waits,
 * other routines or nullptr and write to steps, which shows how far each one has come.
 * StartRoutine runs a routine to its first yield, the World's frames resume it, and the
 * RoutineHandle tells whether it is still running. The endings covered are a normal return, an
 * explicit stop, an exception and the loss of the owning object.
 */
#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The steps live in the component, so they must not be read once its object has been freed.
struct Host : Component {
    std::vector<std::string> steps;

    Routine Inner() {
        steps.push_back("inner start");
        co_yield WaitForSeconds{0.5f};
        steps.push_back("inner end");
    }
    Routine Outer() {
        steps.push_back("outer start");
        // Yielding a routine runs it as a nested one; this line is passed only when Inner has
        // ended.
        co_yield Inner();
        steps.push_back("outer after inner");
        co_yield nullptr;
        steps.push_back("outer end");
    }
    Routine Forever() {
        for (;;) {
            steps.push_back("tick");
            co_yield nullptr;
        }
    }
    // Taken by value: the copy is kept in the coroutine's frame and holds the operation alive
    // while it waits.
    Routine WaitFor(std::shared_ptr<AsyncOperation> op) {
        co_yield op;
        steps.push_back("op done");
    }
    Routine Realtime() {
        co_yield WaitForSecondsRealtime{1.0f};
        steps.push_back("realtime done");
    }
    Routine Throws() {
        // The yield moves the throw out of StartRoutine and into a later world frame.
        co_yield nullptr;
        throw std::runtime_error("boom");
    }
};

class Routines : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearCaptured();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    World world;
    Host* host = nullptr;
};

} // namespace

TEST_F(Routines, RunsToTheFirstYieldInsideStartAndNestedRoutinesRunToTheirEnd) {
    RoutineHandle h = host->StartRoutine(host->Outer());
    // The nested routine has also run to its own first yield before StartRoutine returned.
    EXPECT_EQ(host->steps, (std::vector<std::string>{"outer start", "inner start"}));
    EXPECT_TRUE(h.IsRunning());
    world.RunSeconds(0.4);
    EXPECT_EQ(host->steps.size(), 2u);
    while (host->steps.size() == 2) world.RunFrames(1);
    // The tolerance is a little more than one frame of 1/60 s, since a wait can end only on a
    // frame.
    EXPECT_NEAR(Time::time(), 0.5, 0.02);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer after inner"})) << "the outer goes on in the same frame";
    world.RunFrames(1);
    EXPECT_EQ(host->steps.back(), "outer end");
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(Routines, EndWithTheirObjectDeactivatedOrDestroyed) {
    RoutineHandle h = host->StartRoutine(host->Forever());
    world.RunFrames(3);
    const size_t ticks = host->steps.size();
    // One tick comes from StartRoutine itself and one from each of the three frames.
    EXPECT_EQ(ticks, 4u);
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    host->gameObject()->SetActive(true);
    world.RunFrames(2);
    EXPECT_EQ(host->steps.size(), ticks) << "a stopped routine does not come back";

    RoutineHandle again = host->StartRoutine(host->Forever());
    Destroy(host->gameObject());
    // The handle reports the end right after Destroy, before the frame in which the object is torn
    // down.
    EXPECT_FALSE(again.IsRunning());
    world.RunFrames(2);
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST_F(Routines, DisablingTheComponentDoesNotStopItsRoutines) {
    RoutineHandle h = host->StartRoutine(host->Forever());
    // Only the component is switched off. Its object stays active, and routines depend on that.
    host->SetEnabled(false);
    world.RunFrames(2);
    EXPECT_TRUE(h.IsRunning());
    host->StopRoutine(h);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(Routines, WaitForAnAsyncOperationAndForRealTimeUnderTimeScaleZero) {
    auto op = std::make_shared<AsyncOperation>();
    host->StartRoutine(host->WaitFor(op));
    world.RunFrames(3);
    EXPECT_TRUE(host->steps.empty());
    // Completing the operation does not resume the routine by itself; the next frame does.
    op->Complete();
    world.RunFrames(1);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"op done"}));

    Time::SetTimeScale(0);
    host->StartRoutine(host->Realtime());
    // Real time advances while game time stands still. The extra 0.05 s is three frames of margin.
    world.RunSeconds(1.05);
    EXPECT_EQ(host->steps.back(), "realtime done");
    // The scale is global and this fixture does not reset it, so it is put back here for the tests
    // that follow.
    Time::SetTimeScale(1);
}

TEST_F(Routines, AnExceptionEndsTheRoutineWithAnError) {
    RoutineHandle h = host->StartRoutine(host->Throws());
    // The first frame resumes the routine, which throws; the second shows that the world keeps
    // running.
    world.RunFrames(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(Log::Contains("boom", LogLevel::Error));
}

TEST_F(Routines, StartOnAnInactiveObjectIsRefused) {
    host->gameObject()->SetActive(false);
    RoutineHandle h = host->StartRoutine(host->Forever());
    // A refused start still returns a handle, and not even the part before the first yield has
    // run.
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(host->steps.empty());
}
