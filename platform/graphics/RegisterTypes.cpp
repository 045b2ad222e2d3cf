/*
 * Ties each type to the name it goes by in files. The strings stand apart from the C++ class
 * names, so a class can be renamed freely, but changing a string breaks files that use the old
 * one.
 */
#include "RegisterTypes.h"

#include "Animation.h"
#include "Animator.h"
#include "AnimatorController.h"
#include "Material.h"
#include "MeshFilter.h"
#include "MeshRenderer.h"
#include "ParticleSystem.h"
#include "RenderSettingsPreset.h"
#include "SkinnedMeshRenderer.h"
#include "Volume.h"

#include "engine/TypeRegistry.h"

namespace graphics {

void RegisterTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<Material>("Material");
    registry.Register<AnimatorController>("AnimatorController");
    registry.Register<RenderSettingsPreset>("RenderSettingsPreset");
    registry.Register<MeshFilter>("MeshFilter");
    // The Renderer base is not registered itself; both renderers pass its fields on through their
    // own Fields.
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    registry.Register<ParticleSystem>("ParticleSystem");
    registry.Register<Animator>("Animator");
    registry.Register<Animation>("Animation");
    registry.Register<Volume>("Volume");
}

} // namespace graphics
