/*
 * Pins down when component hooks run and in what order, with Recorder's shared journal as the
 * witness. A test builds objects, triggers one change, then compares the journal with the exact
 * sequence expected. The journal is static and outlives each World, so SetUp empties it, and tests
 * empty it again after their own setup when only later hooks matter. Some checks come before a
 * frame is run and some after, which separates immediate effects from those that wait.
 */
#include "Recorder.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearCaptured();
        Recorder::Register();
        Recorder::Journal().clear();
    }
    World world;
};

// With active false, the object is switched off before the component is added, so Awake waits and
// later carries the label. With active true, Awake and OnEnable run inside AddComponent, before
// the label is set, and are noted as ".Awake" and ".OnEnable".
Recorder* MakeRecorder(const std::string& label, Transform* parent = nullptr, bool active = true) {
    GameObject* go = GameObject::Create(label, parent);
    go->SetActive(active);
    auto* r = go->AddComponent<Recorder>();
    r->label = label;
    return r;
}

} // namespace

TEST_F(Lifecycle, AwakeAndEnableRunInsideAddComponentAndStartWaitsForTheNextFrame) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    EXPECT_EQ(Recorder::Journal(), (std::vector<std::string>{".Awake", ".OnEnable"}));
    // Set before the next frame, so the pending Start is noted with the label.
    r->label = "a";
    world.RunFrames(1);
    EXPECT_EQ(Recorder::Journal().back(), "a.Start");
}

TEST_F(Lifecycle, InactiveObjectAwakensWhenFirstActivated) {
    Recorder* r = MakeRecorder("a", nullptr, false);
    Recorder::Journal().clear();
    world.RunFrames(2);
    EXPECT_TRUE(Recorder::Journal().empty());
    EXPECT_FALSE(r->awoken());
    r->gameObject()->SetActive(true);
    world.RunFrames(1);
    EXPECT_EQ(Recorder::Journal(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start"}));
}

TEST_F(Lifecycle, DisabledComponentGetsStartWhenFirstEnabled) {
    Recorder* r = MakeRecorder("a");
    // Switched off before any frame has run, so Start is still due. It stays due through the
    // disabled frames instead of being lost.
    r->SetEnabled(false);
    world.RunFrames(2);
    EXPECT_FALSE(r->started());
    r->SetEnabled(true);
    world.RunFrames(1);
    EXPECT_TRUE(r->started());
    EXPECT_EQ(Recorder::Journal().back(), "a.Start");
}

TEST_F(Lifecycle, DestroyReadsEmptyAtOnceAndRunsDisableThenDestroyAtTheEndOfTheFrame) {
    Recorder* parent = MakeRecorder("p");
    Recorder* child = MakeRecorder("c", parent->transform());
    world.RunFrames(1);
    Recorder::Journal().clear();
    // Unlike the raw pointers, handles can be asked about their target after Destroy. They read
    // empty from that call on, although the memory is freed only after the frame.
    Handle<Recorder> hp(parent), hc(child);
    Handle<GameObject> hgo(parent->gameObject());

    Destroy(parent->gameObject());
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hgo);
    EXPECT_TRUE(Recorder::Journal().empty()) << "hooks wait for the end of the frame";
    // The parent still lists its destroyed child until then.
    EXPECT_EQ(hgo.GetEvenIfDestroyed()->transform()->childCount(), 1);

    world.RunFrames(1);
    // Teardown makes two passes over the tree, parent first in each: both objects are disabled
    // before either gets OnDestroy, so a hook in the first pass still finds the whole tree.
    EXPECT_EQ(Recorder::Journal(), (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_EQ(hgo.GetEvenIfDestroyed(), nullptr) << "freed after the frame";
    EXPECT_TRUE(world.objects().empty());
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    Recorder* r = MakeRecorder("a");
    GameObject* go = r->gameObject();
    Destroy(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    world.RunFrames(1);
    EXPECT_EQ(Recorder::Journal().back(), "a.OnDestroy");
    // The one left came with the object itself, since the recorder was the only component added.
    EXPECT_EQ(go->components().size(), 1u);
}

TEST_F(Lifecycle, DelayedDestroyWaitsForGameTime) {
    Recorder* r = MakeRecorder("a");
    Handle<Recorder> h(r);
    Destroy(r->gameObject(), 1.0f);
    // Checks on both sides of the one-second delay, at 0.9 and at 1.1 seconds, with enough margin
    // that frame rounding cannot change the outcome.
    world.RunSeconds(0.9);
    EXPECT_TRUE(h);
    world.RunSeconds(0.2);
    EXPECT_FALSE(h);
}

TEST_F(Lifecycle, DeactivatingAParentDisablesChildrenAndReactivatingEnablesThem) {
    Recorder* parent = MakeRecorder("p");
    MakeRecorder("c", parent->transform());
    world.RunFrames(1);
    Recorder::Journal().clear();
    // No frame runs between the two calls, so the hooks must fire inside SetActive. The child
    // follows its parent without a call of its own, and neither Awake nor Start is repeated.
    parent->gameObject()->SetActive(false);
    parent->gameObject()->SetActive(true);
    EXPECT_EQ(Recorder::Journal(), (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnEnable", "c.OnEnable"}));
}

TEST_F(Lifecycle, ObjectMadeDuringUpdateIsAwakeAtOnceAndUpdatesFromTheNextFrame) {
    struct Spawner : Component {
        Recorder* made = nullptr;
        void Update() override {
            // Spawns once; later updates find the pointer set.
            if (made == nullptr) {
                made = MakeRecorder("spawned");
                // Switched on within the same frame, so an Update of the new object in this frame
                // would show up in the journal.
                made->noteUpdates = true;
            }
        }
    };
    GameObject::Create("s")->AddComponent<Spawner>();
    world.RunFrames(1); // Spawner starts, then spawns during its first Update
    // The label is set after AddComponent returns, so the first two hooks carry none.
    EXPECT_EQ(Recorder::Journal(), (std::vector<std::string>{".Awake", ".OnEnable"}));
    world.RunFrames(1);
    // Start and the first Update fall in the same frame, in that order.
    EXPECT_EQ(Recorder::Journal(), (std::vector<std::string>{".Awake", ".OnEnable", "spawned.Start", "spawned.Update"}));
}

TEST_F(Lifecycle, CopyOfALiveObjectRemapsReferencesIntoTheCopy) {
    Recorder* parent = MakeRecorder("p");
    Recorder* child = MakeRecorder("c", parent->transform());
    // Sets up both kinds of reference: this one stays inside the copied tree, while the child's
    // points to an object outside it.
    parent->other = child->gameObject();
    Recorder* outside = MakeRecorder("outside");
    child->other = outside->gameObject();

    GameObject* copy = Instantiate(parent->gameObject());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "p (Clone)");
    auto* copiedParent = copy->GetComponent<Recorder>();
    auto* copiedChild = copy->transform()->GetChild(0)->gameObject()->GetComponent<Recorder>();
    // Compared by address: a plain member copy would still point to the original child, which has
    // the same label.
    EXPECT_EQ(copiedParent->other.Get(), copiedChild->gameObject());
    EXPECT_EQ(copiedChild->other.Get(), outside->gameObject()) << "references outside the copy stay";
    // No frame has run, so the copy was awakened inside Instantiate.
    EXPECT_TRUE(copiedChild->awoken());
}

TEST_F(Lifecycle, TransformKeepsWorldPlacementWhenReparented) {
    GameObject* a = GameObject::Create("a");
    a->transform()->localPosition = {1, 2, 3};
    a->transform()->SetLocalEulerAngles({0, 90, 0});
    // Offset, turn and scale together mean that b keeps its world placement only if all its local
    // values are recomputed. Its local scale, for example, has to become 0.5 to cancel the
    // parent's 2.
    a->transform()->localScale = Vector3(2);
    GameObject* b = GameObject::Create("b");
    b->transform()->SetPosition({5, 0, 0});
    b->transform()->SetParent(a->transform(), true);
    EXPECT_NEAR(glm::distance(b->transform()->position(), Vector3(5, 0, 0)), 0, 1e-4);
    EXPECT_NEAR(b->transform()->lossyScale().x, 1, 1e-4);
    b->transform()->SetParent(nullptr, true);
    EXPECT_NEAR(glm::distance(b->transform()->position(), Vector3(5, 0, 0)), 0, 1e-4);

    GameObject* c = GameObject::Create("c", a->transform());
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(a->transform()->GetChild(0), c->transform());
}
