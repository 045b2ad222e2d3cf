/*
 * Shared helpers for the physics tests. MakeBox and MakeBall put ready objects into the current
 * world, and a ContactLog added to one writes down the messages it hears, to be counted or
 * compared later. A world must exist before an object is made.
 */
#pragma once
#include "physics/BoxCollider.h"
#include "physics/Collider.h"
#include "physics/Collision.h"
#include "physics/IContactHandler.h"
#include "physics/Physics.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <string>
#include <vector>

// Records every contact its object hears, as "kind:otherName".
class ContactLog : public engine::Component, public physics::IContactHandler {
public:
    // Names are copied into the strings, so entries stay readable after the other object is
    // destroyed.
    std::vector<std::string> events;
    // Filled on enter only. The object and body pointers inside are not owned and must not be
    // followed once those are gone.
    std::vector<physics::Collision> collisions;

    void OnTriggerEnter(physics::Collider& other) override { events.push_back("TriggerEnter:" + other.gameObject()->name); }
    void OnTriggerStay(physics::Collider& other) override { events.push_back("TriggerStay:" + other.gameObject()->name); }
    void OnTriggerExit(physics::Collider& other) override { events.push_back("TriggerExit:" + other.gameObject()->name); }
    void OnCollisionEnter(const physics::Collision& c) override {
        events.push_back("CollisionEnter:" + c.gameObject->name);
        collisions.push_back(c);
    }
    void OnCollisionStay(const physics::Collision& c) override { events.push_back("CollisionStay:" + c.gameObject->name); }
    void OnCollisionExit(const physics::Collision& c) override { events.push_back("CollisionExit:" + c.gameObject->name); }

    // Matches the whole string, kind and name.
    [[nodiscard]] int Count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events) n += e == event ? 1 : 0;
        return n;
    }
    // The events with stays of the same kind and other in a row collapsed into one.
    [[nodiscard]] std::vector<std::string> Collapsed() const {
        // Enter, Stay, Stay, Exit becomes Enter, Stay, Exit. Repeated enters or exits are kept, so
        // that a doubled message still shows.
        std::vector<std::string> out;
        for (const auto& e : events)
            if (out.empty() || out.back() != e || e.find("Stay") == std::string::npos) out.push_back(e);
        return out;
    }
};

// The size is the full edge length. No body is added, so the box stays where it is put.
inline engine::GameObject* MakeBox(const std::string& name, engine::Vector3 position, engine::Vector3 size, bool trigger = false) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* box = go->AddComponent<physics::BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return go;
}

// The ball has a body and falls unless the test turns gravity off.
inline engine::GameObject* MakeBall(const std::string& name, engine::Vector3 position, float radius = 0.5f) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<physics::SphereCollider>()->radius = radius;
    go->AddComponent<physics::Rigidbody>();
    return go;
}
