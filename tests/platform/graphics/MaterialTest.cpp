/*
 * Checks which material a change lands in. Renderers begin by sharing a material; asking for
 * material() or materials() swaps in copies for that renderer, and writes to a copy must leave the
 * original and other renderers alone. The last test covers properties that were never set.
 */
#include "graphics/Material.h"
#include "graphics/MeshRenderer.h"
#include "graphics/RegisterTypes.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<graphics::Material> Shared() {
    auto m = std::make_shared<graphics::Material>();
    m->name = "Wood";
    m->SetColor("_Tint", engine::Color(1, 1, 1, 0));
    return m;
}

} // namespace

TEST(MaterialTest, InstanceChangesNeverTouchTheSharedOriginal) {
    engine::World world;
    auto shared = Shared();
    auto* a = engine::GameObject::Create("A")->AddComponent<graphics::MeshRenderer>();
    auto* b = engine::GameObject::Create("B")->AddComponent<graphics::MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    auto mine = a->material();
    ASSERT_NE(mine, shared);
    EXPECT_EQ(a->material(), mine); // one instance per renderer
    // The instance has taken the original's place in the slot, so the shared getter returns it
    // too.
    EXPECT_EQ(a->sharedMaterial(), mine);
    mine->SetColor("_Tint", engine::Color(1, 0, 0, 0.5f));
    mine->SetTextureOffset("_BaseTexture", {1, 0.25f});
    EXPECT_EQ(shared->GetColor("_Tint"), engine::Color(1, 1, 1, 0));
    EXPECT_EQ(shared->GetTextureOffset("_BaseTexture"), engine::Vector2(0, 0));
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_EQ(mine->name, "Wood (Instance)");
}

TEST(MaterialTest, EverySlotGetsItsOwnInstanceAndCopiesMakeTheirOwn) {
    engine::World world;
    auto body = Shared();
    auto cap = Shared();
    auto* r = engine::GameObject::Create("Line")->AddComponent<graphics::MeshRenderer>();
    r->SetSharedMaterials({body, cap});
    const auto& slots = r->materials();
    ASSERT_EQ(slots.size(), 2u);
    // SetColor without a name writes the main colour. Shared() sets only _Tint, so cap must still
    // read as the default white while its instance is green.
    slots[1]->SetColor(engine::Color(0, 1, 0, 1));
    EXPECT_EQ(cap->color(), engine::Color::White());

    graphics::RegisterTypes();
    engine::GameObject* copy = engine::Instantiate(r->gameObject());
    auto* copied = copy->GetComponent<graphics::MeshRenderer>();
    ASSERT_NE(copied, nullptr);
    // The source renderer already holds instances when it is cloned. The clone must not go on
    // using them, or this write would show up in r.
    copied->material()->SetFloat("_Glow", 2);
    EXPECT_FLOAT_EQ(r->material()->GetFloat("_Glow"), 0);
}

TEST(MaterialTest, MissingPropertiesReadAsDefaults) {
    graphics::Material m;
    EXPECT_EQ(m.GetColor("_Nothing"), engine::Color::White());
    EXPECT_FLOAT_EQ(m.GetFloat("_Nothing"), 0);
    // The reads above must not create the property; only the write below does.
    EXPECT_FALSE(m.HasProperty("_Nothing"));
    m.SetFloat("_Nothing", 1);
    EXPECT_TRUE(m.HasProperty("_Nothing"));
}
