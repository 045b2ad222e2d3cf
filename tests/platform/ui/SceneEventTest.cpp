/*
 * Exercises an event with two kinds of subscriber: run-time listeners, removed by token, and
 * persistent calls that pair a target object with a method name. A persistent call finds its
 * method through the names a component exposes in its constructor.
 */
#include "ui/Callable.h"
#include "ui/SceneEvent.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Door : public engine::Component, public ui::Callable {
public:
    Door() { Expose("Open", &Door::Open); }
    void Open() { ++opened; }
    int opened = 0;
};

} // namespace

TEST(SceneEventTest, ListenersRunInOrderAndRemovalDuringInvokeHolds) {
    ui::SceneEvent event;
    std::string log;
    ui::SceneEvent::Token second = 0;
    event.AddListener([&] {
        log += "a";
        // The token is captured by reference because it is assigned only after this listener has
        // been added.
        event.RemoveListener(second);
        // A listener added during an invoke must wait for the next one, so "late" stays out of the
        // log.
        event.AddListener([&] { log += "late"; });
    });
    second = event.AddListener([&] { log += "b"; });
    event.Invoke();
    EXPECT_EQ(log, "a");
    log.clear();
    event.RemoveAllListeners();
    event.Invoke();
    EXPECT_EQ(log, "");
}

TEST(SceneEventTest, PersistentCallReachesTheExposedMethodOfACopyToo) {
    engine::World world;
    engine::Log::SetQuiet(true);
    auto* door = engine::GameObject::Create("Door")->AddComponent<Door>();
    ui::SceneEvent event;
    event.persistentCalls.push_back({door->gameObject(), "Open"});
    // Gives the original a run-time listener to lose, so the zero count of the copy means
    // something.
    event.AddListener([] {});
    event.Invoke();
    EXPECT_EQ(door->opened, 1);

    const ui::SceneEvent copy = event;
    EXPECT_EQ(copy.listenerCount(), 0); // run-time listeners stay with the original

    // The copy starts with opened at 1, so its own call brings it to 2, while a call bound to the
    // original would change door instead.
    Door clone(*door);
    EXPECT_TRUE(clone.CallMethod("Open"));
    EXPECT_EQ(clone.opened, 2);
    EXPECT_EQ(door->opened, 1);
}

TEST(SceneEventTest, UnknownMethodIsLoggedAndDestroyedTargetSkipped) {
    engine::World world;
    engine::Log::SetQuiet(true);
    engine::Log::ClearCaptured();
    auto* door = engine::GameObject::Create("Door")->AddComponent<Door>();
    ui::SceneEvent event;
    event.persistentCalls.push_back({door->gameObject(), "Close"});
    event.Invoke();
    EXPECT_TRUE(engine::Log::Contains("Close"));
    engine::Destroy(door->gameObject());
    // With a valid method name, only the destroyed target can keep the count at 0.
    event.persistentCalls[0].method = "Open";
    event.Invoke();
    EXPECT_EQ(door->opened, 0);
}
