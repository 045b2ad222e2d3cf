#pragma once
#include "Component.h"
#include "Handle.h"
#include "Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class Transform;
class World;

// A scene object: a name, tag, layer, an active flag, a Transform and components.
class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    // A new empty object in the world, active, at the root or under a parent.
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    // The first active object with that name, or a path "A/B/C" from a root.
    [[nodiscard]] static GameObject* Find(const std::string& nameOrPath);

    [[nodiscard]] Transform* transform() const { return transform_; }
    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    std::string tag = "Untagged";
    int layer = 0;
    [[nodiscard]] bool CompareTag(const std::string& other) const { return tag == other; }

    // Adds a component; on an active object its Awake and OnEnable run inside this call.
    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component), true);
        return raw;
    }
    // Attaches an already made component; awaken=false leaves the hooks to the caller (loaders).
    Component* AttachComponent(std::shared_ptr<Component> component, bool awaken);

    // By exact class, base class or interface. Destroyed components read as missing.
    template <class T> [[nodiscard]] T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T> [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first over this object and its descendants, active ones unless asked otherwise.
    template <class T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            if (found == nullptr) found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            for (auto* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // This object, then its parents.
    template <class T> [[nodiscard]] T* GetComponentInParent() const {
        for (const GameObject* go = this; go != nullptr; go = go->Parent())
            if (auto* t = go->GetComponent<T>()) return t;
        return nullptr;
    }

    [[nodiscard]] const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    [[nodiscard]] GameObject* Parent() const;
    // Marked to survive scene loads (with its whole hierarchy).
    [[nodiscard]] bool persistent() const;
    // The scene file or template this object was built from, for error messages.
    std::string origin;

private:
    friend class World;
    friend class Transform;
    friend class Component;
    // Depth first; returns false once visit asked to stop.
    bool VisitHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    void RefreshActiveInHierarchy(bool parentActive);

    Transform* transform_ = nullptr;
    std::vector<std::shared_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false; // set when the world adds the object
    bool inWorld_ = false;
    bool persistent_ = false;
};

} // namespace engine

namespace engine {
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
} // namespace engine

#include "Transform.h"
