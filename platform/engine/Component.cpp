/*
 * Passes a component's calls on to its GameObject and to the current World, which runs the
 * routines and is told of enabled changes. Without a GameObject the queries give null, an empty
 * tag or false.
 */
#include "Component.h"

#include "World.h"

namespace engine {

// Of this class's own state only the enabled flag is copied; the copy starts with no GameObject
// and its hooks not yet run.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

void Component::SetEnabled(bool value) {
    if (!IsBehaviour() || enabled_ == value) return;
    enabled_ = value;
    if (gameObject_ != nullptr && gameObject_->inWorld_ && World::CurrentOrNull() != nullptr)
        World::Current().OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy() && !IsDestroyed();
}

const std::string& Component::tag() const {
    static const std::string none;
    return gameObject_ ? gameObject_->tag : none;
}

bool Component::CompareTag(const std::string& t) const { return gameObject_ != nullptr && gameObject_->tag == t; }

RoutineHandle Component::StartRoutine(Routine routine) { return World::Current().StartRoutine(this, std::move(routine)); }
void Component::StopRoutine(const RoutineHandle& handle) { World::Current().StopRoutine(handle); }
void Component::StopAllRoutines() { World::Current().StopRoutinesOf(this); }

} // namespace engine
