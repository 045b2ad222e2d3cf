/*
 * Covers scene changes, both immediate and asynchronous, and templates placed by code or by a
 * scene. Each test starts from the same state: SetUp loads "Boot", runs a frame so that its Start
 * hooks are done, then clears the journal, which leaves only the hooks caused by the test. Objects
 * are looked up by name again after a load, because the change of scene destroys those not marked
 * to survive.
 */
#include "Recorder.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class SceneLoad : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearCaptured();
        // Registration and the asset root come first, since loading the scene depends on both. If
        // the load fails, the fatal assertion keeps the test body from running.
        Recorder::Register();
        Resources::SetRoot(ENGINE_TEST_ASSETS);
        ASSERT_TRUE(SceneManager::LoadScene("Boot"));
        world.RunFrames(1);
        Recorder::Journal().clear();
    }
    World world;
};

} // namespace

TEST_F(SceneLoad, HeldActivationWaitsAtNinetyPercentThenSwapsScenesAtTheEndOfTheAllowingFrame) {
    auto op = SceneManager::LoadSceneAsync("Next");
    // Set before any frame runs, so the load cannot activate early.
    op->allowSceneActivation = false;
    world.RunFrames(5);
    // Progress stops at 0.9 while activation is held, so code waiting for 1 would never allow it.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(GameObject::Find("Old"), nullptr);
    // While the load is held, no hook of either scene has run.
    EXPECT_TRUE(Recorder::Journal().empty());

    op->allowSceneActivation = true;
    world.RunFrames(1);
    EXPECT_TRUE(op->isDone());
    // Old scene torn down, every creation and enable of the new one, and no Start yet.
    EXPECT_EQ(Recorder::Journal(), (std::vector<std::string>{"old.OnDisable", "old.OnDestroy", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    world.RunFrames(1);
    // The six hooks of the swap plus one Start for each of the two new active recorders. Inner is
    // inactive and adds none.
    EXPECT_EQ(Recorder::Journal().size(), 8u);
    EXPECT_EQ(Recorder::Journal()[6], "a.Start");
    EXPECT_EQ(Recorder::Journal()[7], "b.Start");

    EXPECT_NE(GameObject::Find("Keeper"), nullptr) << "marked objects survive the load";
    EXPECT_EQ(GameObject::Find("Old"), nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");

    GameObject* a = GameObject::Find("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(a->GetComponent<Recorder>()->other->name, "Inner") << "references to inactive objects resolve";
    EXPECT_NEAR(GameObject::Find("B")->transform()->eulerAngles().y, 90, 1e-3);
}

TEST_F(SceneLoad, InactiveObjectOfALoadedSceneAwakensWhenActivated) {
    ASSERT_TRUE(SceneManager::LoadScene("Next"));
    // The new objects can be used right after LoadScene, without a frame. Inner is reached through
    // A's reference, which resolves although Inner is inactive.
    Recorder* inner = GameObject::Find("A")->GetComponent<Recorder>()->other->GetComponent<Recorder>();
    EXPECT_FALSE(inner->awoken());
    inner->gameObject()->SetActive(true);
    EXPECT_TRUE(inner->awoken());
}

TEST_F(SceneLoad, UnknownSceneIsLoggedAndTheOperationCompletesWithoutAChange) {
    auto op = SceneManager::LoadSceneAsync("NoSuchScene");
    world.RunFrames(2);
    // The failed operation still finishes, so a routine waiting on it would not wait forever.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(Log::Contains("Scene 'NoSuchScene' couldn't be loaded", LogLevel::Error));
    EXPECT_NE(GameObject::Find("Old"), nullptr);
}

TEST_F(SceneLoad, TemplateRequestCompletesAtTheStartOfTheNextFrame) {
    auto request = Resources::LoadTemplateAsync("Templates/Panel");
    // Not done on return, so callers have to wait at least one frame.
    EXPECT_FALSE(request->isDone());
    world.RunFrames(1);
    ASSERT_TRUE(request->isDone());
    ASSERT_NE(request->asset, nullptr);

    GameObject* panel = Instantiate(request->asset, GameObject::Find("Keeper")->transform());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name, "Panel (Clone)");
    EXPECT_EQ(panel->GetComponent<Recorder>()->other->name, "Body") << "template references resolve inside the copy";
    EXPECT_TRUE(panel->persistent()) << "a child of a marked object survives loads";
    // Both hooks ran inside Instantiate and already carry the label, so the copy's fields were
    // filled in before Awake.
    EXPECT_EQ(Recorder::Journal(), (std::vector<std::string>{"panel.Awake", "panel.OnEnable"}));
}

TEST_F(SceneLoad, SceneCanPlaceATemplateWithOverrides) {
    ASSERT_TRUE(SceneManager::LoadScene("WithTemplate"));
    GameObject* placed = GameObject::Find("PlacedPanel");
    ASSERT_NE(placed, nullptr);
    // The position checked here belongs to the placed object, while its reference to "Body" still
    // resolves as it does in a copy made by code.
    EXPECT_EQ(placed->transform()->position(), Vector3(5, 0, 0));
    EXPECT_EQ(placed->GetComponent<Recorder>()->other->name, "Body");
}
