#pragma once

namespace engine {
class GameObject;
}

namespace graphics {

// Implemented by components that want the particle collisions of a system on their object.
class IParticleCollisionReceiver {
public:
    virtual ~IParticleCollisionReceiver() = default;
    virtual void OnParticleCollision(engine::GameObject* other) = 0;
};

} // namespace graphics
