/*
 * Exercises an object pool that hands out copies of templates by key and takes them back. Pool
 * fills a queue for a key, Get takes from its front or makes one more copy when it is empty, and
 * Return puts an object at its end. An object carries its key in its IPoolable component, which is
 * how Return finds the queue it belongs to. The fixture binds the pool through a real context,
 * since the idle copies live under that context's root object.
 */
#include <gtest/gtest.h>

#include "TestTypes.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/SceneManager.h"
#include "framework/context/BindingExtension.h"
#include "framework/pool/IPoolable.h"
#include "framework/pool/ObjectPoolModel.h"

using namespace fwtest;

namespace {

class Pool : public ::testing::Test, public WorldTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine::SceneManager::LoadScene("Later"));
        auto context = engine::GameObject::Find("Later")->GetComponent<TestRoot>()->TypedContext();
        // The binding call also gives back the instance, so no separate lookup is needed.
        pool = framework::BindingExtension::BindCrossContextSingletonSafely<framework::IObjectPoolModel, framework::ObjectPoolModel>(
            context->GetInjectionBinder());
        t = engine::Resources::LoadTemplate("Templates/Poolable");
        u = engine::Resources::LoadTemplate("Templates/OtherPoolable");
    }
    std::shared_ptr<framework::IObjectPoolModel> pool;
    std::shared_ptr<const engine::Template> t, u;
};

// Tells the copies of the two templates apart by their shape: a copy of u has exactly one child
// and a copy of t does not.
bool FromU(engine::GameObject* object)
{
    return object->transform()->childCount() == 1;
}

} // namespace

TEST_F(Pool, CopiesComeOutInQueueOrderAndTheQueueGrowsByOne)
{
    pool->Pool("a", t, 3);
    // The copies are made ahead of time and wait under this object, which is why three children
    // are there before the first Get.
    auto* container = engine::GameObject::Find("Later/PoolObjects");
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->transform()->childCount(), 3);
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < 3; ++i)
        out.push_back(pool->Get("a"));
    EXPECT_FALSE(engine::Log::Contains("Not enough object"));
    for (auto* object : out) {
        EXPECT_TRUE(object->activeSelf());
        EXPECT_EQ(object->name, "a");
        EXPECT_EQ(object->GetComponent<framework::IPoolable>()->PoolKey(), "a");
    }
    // The queue is empty after three calls. The pool warns and makes one more copy instead of
    // returning null.
    auto* fourth = pool->Get("a");
    EXPECT_TRUE(engine::Log::Contains("Not enough object in pool with key a. Instantiating.", engine::LogLevel::Warning));
    ASSERT_NE(fourth, nullptr);

    pool->Return(out[1]);
    pool->Return(out[0]);
    // If this were queued twice, two later callers would be given the same object. The queue holds
    // out[1], out[0], and the two Get calls below return them in that order.
    pool->Return(out[0]);  // already back: ignored
    EXPECT_FALSE(out[0]->activeSelf());
    EXPECT_EQ(out[0]->transform()->parent(), container->transform());
    EXPECT_EQ(pool->Get("a"), out[1]);
    EXPECT_EQ(pool->Get("a"), out[0]);
}

TEST_F(Pool, ASecondRegistrationAddsCopiesButGrowthUsesTheFirstTemplate)
{
    pool->Pool("a", t, 2);
    pool->Pool("a", u, 2);
    std::vector<bool> fromU;
    for (int i = 0; i < 5; ++i)
        fromU.push_back(FromU(pool->Get("a")));
    // The queue holds two copies of t and then two of u, which gives false, false, true, true. The
    // fifth call finds it empty and copies t, the template registered first for the key.
    EXPECT_EQ(fromU, (std::vector<bool>{false, false, true, true, false}));
}

TEST_F(Pool, GetUnderAParentKeepsTheLocalPlacement)
{
    pool->Pool("a", t, 1);
    auto* holder = engine::GameObject::Create("Holder");
    holder->transform()->localPosition = engine::Vector3(5, 0, 0);
    auto* object = pool->Get("a", holder->transform());
    EXPECT_EQ(object->transform()->parent(), holder->transform());
    // The object's local position stays at zero, so the holder's offset of 5 moves it. Keeping the
    // world position would have left it at the origin.
    EXPECT_EQ(object->transform()->position(), engine::Vector3(5, 0, 0));
    // An unknown key gives null and adds nothing to the parent, so the holder still has one child.
    EXPECT_EQ(pool->Get("none", holder->transform()), nullptr);
    EXPECT_EQ(holder->transform()->childCount(), 1);
}

TEST_F(Pool, BadKeysTemplatesAndObjectsAreLogged)
{
    // The template lacks an IPoolable, so no pool is made for the key: Has is false and Get gives
    // null with a warning.
    pool->Pool("plain", engine::Resources::LoadTemplate("Templates/Plain"), 2);
    EXPECT_TRUE(engine::Log::Contains("You cant create Plain. IPoolable class is missing", engine::LogLevel::Error));
    EXPECT_FALSE(pool->Has("plain"));
    EXPECT_EQ(pool->Get("plain"), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Not object in pool with key plain", engine::LogLevel::Warning));

    auto* stray = engine::GameObject::Create("Stray");
    pool->Return(stray);
    EXPECT_TRUE(engine::Log::Contains("You cant destroy Stray. IPoolable class is missing", engine::LogLevel::Error));

    // A poolable object whose key has no pool is destroyed rather than left in the scene.
    auto* orphan = engine::Instantiate(t);
    // The key is set by hand, because an object taken from the pool would already carry a key that
    // has a queue.
    orphan->GetComponent<framework::IPoolable>()->SetPoolKey("nowhere");
    pool->Return(orphan);
    EXPECT_TRUE(orphan->IsDestroyed());
}

TEST_F(Pool, AnObjectUnderAnInactiveParentIsNotTakenBack)
{
    pool->Pool("a", t, 1);
    auto* holder = engine::GameObject::Create("Holder");
    auto* object = pool->Get("a", holder->transform());
    holder->SetActive(false);
    // The object's parent is inactive, so the call leaves it where it is and does not queue it.
    pool->Return(object);
    EXPECT_EQ(object->transform()->parent(), holder->transform());
    EXPECT_TRUE(pool->Has("a"));
    // The key still exists but its only copy was not taken back, so this call has to make a new
    // one. The first Get used the ready copy and gave no such warning.
    pool->Get("a");
    EXPECT_TRUE(engine::Log::Contains("Not enough object in pool with key a. Instantiating."));
}
