#pragma once
#include <memory>
#include <string>

#include "engine/Template.h"

namespace engine {
class GameObject;
class Transform;
}

namespace framework {

// Inactive copies of templates, queued by key.
class IObjectPoolModel {
public:
    virtual ~IObjectPoolModel() = default;

    // Registers the key (first template wins) and queues count more copies.
    virtual void Pool(const std::string& key, const std::shared_ptr<const engine::Template>& templ, int count) = 0;
    // The next copy of the key, activated; grows by one when empty; null when the key has no pool.
    virtual engine::GameObject* Get(const std::string& key) = 0;
    // As Get, then put under parent keeping its local placement.
    virtual engine::GameObject* Get(const std::string& key, engine::Transform* parent) = 0;
    // Takes an object back (ignored when it is not active in the hierarchy).
    virtual void Return(engine::GameObject* object) = 0;
    // Deactivates every queued object.
    virtual void HideAll() = 0;
    // Whether Pool registered the key.
    [[nodiscard]] virtual bool Has(const std::string& key) const = 0;
};

} // namespace framework
