#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Base of everything the scene owns: objects and their components.
// Holders keep Handles, which read empty once the object is destroyed.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object& other);            // a copy is a new object: new id, not destroyed
    Object& operator=(const Object& other);
    virtual ~Object() = default;

    std::string name;

    [[nodiscard]] uint64_t GetInstanceID() const { return id_; }
    // True from the moment Destroy is called, though the object goes at the end of the frame.
    [[nodiscard]] bool IsDestroyed() const { return destroyed_; }

    // Shared ownership token: expires when the object is freed.
    [[nodiscard]] std::weak_ptr<const void> LifetimeToken() const;

protected:
    friend class World;
    friend class GameObject;
    void MarkDestroyed() { destroyed_ = true; }

private:
    uint64_t id_;
    bool destroyed_ = false;
};

// True when the object exists and has not been destroyed.
[[nodiscard]] inline bool IsAlive(const Object* object) { return object != nullptr && !object->IsDestroyed(); }

} // namespace engine
