/*
 * Keeps deactivated copies of templates in one queue per key and hands them out for reuse. Once
 * injection has supplied the context view, PostConstruct makes the container; Pool then registers
 * a key and fills its queue, Get takes from the front and Return adds to the back. The queues hold
 * handles, not owners, so a copy can vanish while it waits, and Get allows for that.
 */
#include "framework/pool/ObjectPoolModel.h"

#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "framework/pool/IPoolable.h"
#include "inject/ContextKeys.h"
#include "inject/Injector.h"

namespace framework {

namespace {

// Asks the template's own component types, without building the template.
bool HasPoolable(const engine::Template& templ)
{
    // Only the template's top-level component list is searched; a missing or non-array list counts
    // as not poolable.
    const auto& components = templ.description().find("components");
    if (components == templ.description().end() || !components->is_array())
        return false;
    for (const auto& entry : *components) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            continue;
        const engine::RegisteredType* type = engine::TypeRegistry::Instance().Find(entry["type"].get<std::string>());
        if (type == nullptr || !type->create)
            continue;
        // A throwaway instance is built just to test for the interface, so constructors of
        // registered component types run here.
        const std::shared_ptr<engine::Object> probe = type->create();
        if (dynamic_cast<IPoolable*>(probe.get()) != nullptr)
            return true;
    }
    return false;
}

std::string TemplateName(const std::shared_ptr<const engine::Template>& templ)
{
    return templ ? templ->name() : std::string("null");
}

} // namespace

void ObjectPoolModel::InjectMembers(inject::Injector& injector)
{
    std::shared_ptr<engine::GameObject> view;
    injector.Named(view, inject::ContextKeys::ContextView);
    // The context view binding does not own the root object, so only a handle is kept.
    contextView.Reset(view.get());
}

void ObjectPoolModel::PostConstruct()
{
    engine::GameObject* root = contextView.Get();
    // With no root the container is created without a parent.
    container.Reset(engine::GameObject::Create("PoolObjects", root != nullptr ? root->transform() : nullptr));
}

void ObjectPoolModel::Pool(const std::string& key, const std::shared_ptr<const engine::Template>& templ, int count)
{
    if (!templ || !HasPoolable(*templ)) {
        engine::Log::Error("You cant create " + TemplateName(templ) + ". IPoolable class is missing");
        return;
    }
    // An existing entry stays untouched, so growth in Get copies the first template registered and
    // Count keeps its first value.
    _poolVos.try_emplace(key, ObjectPoolVo{templ, key, count});
    auto& queue = _objectQueues[key];
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = engine::Instantiate(templ, container ? container->transform() : nullptr, false);
        if (copy == nullptr)
            continue;
        // Return finds the right queue through this key.
        if (auto* poolable = copy->GetComponent<IPoolable>())
            poolable->SetPoolKey(key);
        copy->name = key;
        copy->SetActive(false);
        newObj.Reset(copy);
        queue.emplace_back(copy);
    }
}

engine::GameObject* ObjectPoolModel::Get(const std::string& key)
{
    auto found = _objectQueues.find(key);
    if (found == _objectQueues.end()) {
        engine::Log::Warning("Not object in pool with key " + key);
        return nullptr;
    }
    auto& queue = found->second;
    // Copies destroyed while queued (with their container) are gone for good.
    while (!queue.empty() && !queue.front())
        queue.pop_front();
    if (queue.empty()) {
        engine::Log::Warning("Not enough object in pool with key " + key + ". Instantiating.");
        // Fills the same deque that queue refers to, as map references survive insertions. After
        // Pool(key, t, 2), a third Get without a Return lands here and receives one new copy.
        Pool(key, _poolVos[key].Template, 1);
        // Still empty when Instantiate gave no copy.
        if (queue.empty())
            return nullptr;
    }
    engine::GameObject* object = queue.front().Get();
    queue.pop_front();
    newObj.Reset(object);
    object->SetActive(true);
    if (auto* poolable = object->GetComponent<IPoolable>())
        poolable->OnGetFromPool();
    return object;
}

engine::GameObject* ObjectPoolModel::Get(const std::string& key, engine::Transform* parent)
{
    engine::GameObject* object = Get(key);
    if (object != nullptr)
        object->transform()->SetParent(parent, false);
    return object;
}

void ObjectPoolModel::Return(engine::GameObject* object)
{
    if (!engine::IsAlive(object))
        return;
    auto* poolable = object->GetComponent<IPoolable>();
    if (poolable == nullptr) {
        engine::Log::Error("You cant destroy " + object->name + ". IPoolable class is missing");
        return;
    }
    // Catches a second Return: the first left the object inactive, and queueing it twice would
    // hand it to two callers.
    if (!object->activeInHierarchy())
        return;
    auto found = _objectQueues.find(poolable->PoolKey());
    if (found == _objectQueues.end()) {
        // Nowhere to queue it: better gone than lost active in the scene.
        engine::Log::Error("There is no pool with key " + poolable->PoolKey() + " for " + object->name + ". Destroying it.");
        engine::Destroy(object);
        return;
    }
    poolable->OnReturnFromPool();
    object->transform()->SetParent(container ? container->transform() : nullptr, true);
    object->SetActive(false);
    found->second.emplace_back(object);
}

void ObjectPoolModel::HideAll()
{
    // Objects handed out are in no queue, so they stay as they are.
    for (auto& [key, queue] : _objectQueues)
        for (const auto& handle : queue)
            if (engine::GameObject* object = handle.Get())
                object->SetActive(false);
}

bool ObjectPoolModel::Has(const std::string& key) const
{
    // Asks the registrations, not the queues, so a key whose copies are all in use still counts.
    return _poolVos.count(key) != 0;
}

} // namespace framework
