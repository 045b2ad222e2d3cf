/*
 * Loads a machine template from the test assets and checks that its values land in the fields of
 * the rendering, particle and animation components. Both tests register the graphics types and set
 * the resource root before they read anything, and clear the captured log so that messages from
 * earlier tests cannot count. The second test reads a single mesh field to see how an unknown name
 * is reported.
 */
#include "graphics/Animation.h"
#include "graphics/Animator.h"
#include "graphics/MeshFilter.h"
#include "graphics/MeshRenderer.h"
#include "graphics/ParticleSystem.h"
#include "graphics/RegisterTypes.h"
#include "graphics/SkinnedMeshRenderer.h"
#include "graphics/Volume.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"

#include <gtest/gtest.h>

TEST(GraphicsTemplateTest, TemplateSetsRenderingParticleAndAnimationFields) {
    engine::World world;
    engine::Log::SetQuiet(true);
    engine::Log::ClearCaptured();
    graphics::RegisterTypes();
    engine::Resources::SetRoot(GRAPHICS_TEST_ASSETS);
    // An empty cache makes this test read the template afresh, with whatever messages that
    // produces.
    engine::Resources::ClearCache();

    engine::GameObject* machine = engine::Instantiate(engine::Resources::LoadTemplate("Templates/Machine"));
    ASSERT_NE(machine, nullptr);
    EXPECT_TRUE(engine::Log::Captured().empty());

    auto* filter = machine->GetComponent<graphics::MeshFilter>();
    // ASSERT rather than EXPECT, because the next line dereferences the mesh.
    ASSERT_NE(filter->sharedMesh, nullptr);
    EXPECT_EQ(filter->sharedMesh->name, "Cube");
    auto* renderer = machine->GetComponent<graphics::MeshRenderer>();
    ASSERT_EQ(renderer->sharedMaterials.size(), 2u);
    // Read before materials() is called below: that call puts instances into the slots, and the
    // shared getter would then return those.
    auto wood = renderer->sharedMaterial();
    EXPECT_EQ(wood->shader, "Sawdust/Lit");
    EXPECT_EQ(wood->GetColor("_Tint"), engine::Color(1, 1, 1, 0));
    EXPECT_FLOAT_EQ(wood->color().r, 0.5f);
    EXPECT_FLOAT_EQ(wood->GetFloat("_Glossiness"), 0.2f);
    EXPECT_EQ(wood->GetTexture("_BaseTexture"), "Textures/Wood");
    EXPECT_EQ(wood->GetTextureOffset("_BaseTexture"), engine::Vector2(1, 0));
    EXPECT_NE(renderer->materials()[0], renderer->materials()[1]); // each slot its own instance

    auto* volume = machine->GetComponent<graphics::Volume>();
    EXPECT_FLOAT_EQ(volume->weight, 0.75f);
    EXPECT_EQ(volume->profile, "Volumes/Island");

    // Dust is a child object, so it is looked up through the transform. A system added in code
    // plays on awake, so being idle here shows that the template's setting took effect.
    auto* dust = machine->transform()->Find("Dust")->GetComponent<graphics::ParticleSystem>();
    EXPECT_FALSE(dust->isPlaying());
    EXPECT_FLOAT_EQ(dust->main.simulationSpeed, 5);
    EXPECT_FLOAT_EQ(dust->main.gravityModifier, 0.5f);
    EXPECT_FALSE(dust->emission.enabled);
    EXPECT_FLOAT_EQ(dust->emission.rateOverTime, 30);

    auto* stump = machine->transform()->Find("Stump");
    auto* skin = stump->GetComponent<graphics::SkinnedMeshRenderer>();
    EXPECT_EQ(skin->sharedMesh->name, "Sphere");
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), 40);
    auto* animation = stump->GetComponent<graphics::Animation>();
    // Nothing plays by itself after the load; the call to Play without a name then picks Finish.
    EXPECT_FALSE(animation->isPlaying());
    ASSERT_TRUE(animation->Play());
    EXPECT_TRUE(animation->IsPlaying("Finish"));

    auto* animator = machine->GetComponent<graphics::Animator>();
    EXPECT_FLOAT_EQ(animator->speed, 2);
    EXPECT_EQ(animator->updateMode, graphics::AnimatorUpdateMode::UnscaledTime);
    // The first frame settles the machine in Idle, and the trigger then needs one frame of its own
    // to reach Grab.
    world.RunFrames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetTrigger("Grab");
    world.RunFrames(1);
    EXPECT_TRUE(animator->IsInState("Grab"));
}

TEST(GraphicsTemplateTest, UnknownMeshNameFailsTheLoadWithItsName) {
    engine::World world;
    engine::Log::SetQuiet(true);
    engine::Log::ClearCaptured();
    graphics::RegisterTypes();
    engine::Resources::SetRoot(GRAPHICS_TEST_ASSETS);
    graphics::MeshFilter filter;
    engine::LoadContext ctx("test");
    // Goes straight to the codec instead of through a template, so the single counted error can
    // only come from this field. The target stays null, and the log names the mesh that was asked
    // for.
    engine::FieldCodec<std::shared_ptr<graphics::Mesh>>::Read(engine::json("Meshes/Nowhere"), filter.sharedMesh, ctx, "mesh");
    EXPECT_EQ(filter.sharedMesh, nullptr);
    EXPECT_EQ(ctx.errorCount(), 1);
    EXPECT_TRUE(engine::Log::Contains("Meshes/Nowhere"));
}
