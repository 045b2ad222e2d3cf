/*
 * Creates and looks up scene objects through the current World, attaches components to them, and
 * caches whether each object is active once its parents are taken into account. A change flows
 * downward: SetActive recomputes this object, and RefreshActiveInHierarchy recurses through the
 * Transform children, telling the World about each object whose cached value flipped. The walks go
 * through transform_, so a Transform must be attached before they run.
 */
#include "GameObject.h"

#include "Log.h"
#include "World.h"

#include <sstream>

namespace engine {

GameObject::GameObject(std::string n) { name = std::move(n); }
GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& n, Transform* parent) { return World::Current().CreateObject(n, parent); }

GameObject* GameObject::Find(const std::string& nameOrPath) {
    auto* world = World::CurrentOrNull();
    if (world == nullptr) return nullptr;
    if (nameOrPath.find('/') != std::string::npos) {
        // The split is at the first slash: "A/B/C" gives root "A" and remainder "B/C". Roots may
        // share a name, so a failed lookup under one goes on to the next.
        const auto slash = nameOrPath.find('/');
        const std::string rootName = nameOrPath.substr(0, slash);
        for (GameObject* root : world->RootObjects()) {
            if (root->name != rootName || !root->activeInHierarchy()) continue;
            if (Transform* t = root->transform()->Find(nameOrPath.substr(slash + 1)); t && t->gameObject()->activeInHierarchy())
                return t->gameObject();
        }
        return nullptr;
    }
    for (const auto& go : world->objects())
        if (!go->IsDestroyed() && go->activeInHierarchy() && go->name == nameOrPath) return go.get();
    return nullptr;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // Outside the world only the object's own flag is stored, and the cached value stays as it
    // was.
    if (!inWorld_ || IsDestroyed()) return;
    const Transform* p = transform_->parent();
    RefreshActiveInHierarchy(p == nullptr || p->gameObject()->activeInHierarchy());
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        if (inWorld_) World::Current().OnActiveChanged(this, now);
    }
    // Hooks may change the hierarchy; walk a copy.
    const auto children = transform_->children();
    // A hook may have moved a child elsewhere, so its parent is checked again. The member is
    // passed rather than now, because a hook may also have toggled this object.
    for (Transform* child : children)
        if (child->parent() == transform_) child->gameObject()->RefreshActiveInHierarchy(activeInHierarchy_);
}

Component* GameObject::AttachComponent(std::shared_ptr<Component> component, bool awaken) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    // The first Transform attached stays the object's transform. It is set before the World is
    // told, so hooks run from there can use it.
    if (auto* t = dynamic_cast<Transform*>(raw); t != nullptr && transform_ == nullptr) transform_ = t;
    if (inWorld_) World::Current().OnComponentAttached(raw, awaken);
    return raw;
}

GameObject* GameObject::Parent() const {
    Transform* p = transform_ ? transform_->parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}

bool GameObject::persistent() const {
    // Only the root's flag counts; one set on a child is not read.
    const GameObject* go = this;
    while (go->Parent() != nullptr) go = go->Parent();
    return go->persistent_;
}

bool GameObject::VisitHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    // Skipping a subtree returns true, since false would also end the walk over its siblings.
    if (IsDestroyed() || (!includeInactive && !activeInHierarchy_)) return true;
    if (!visit(*this)) return false;
    for (Transform* child : transform_->children())
        if (!child->gameObject()->VisitHierarchy(includeInactive, visit)) return false;
    return true;
}

} // namespace engine
