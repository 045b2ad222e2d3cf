#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "framework/pool/IObjectPoolModel.h"
#include "framework/pool/ObjectPoolVo.h"
#include "inject/Injectable.h"

namespace framework {

// The object pool: a "PoolObjects" object under the context's root holds every queued copy.
class ObjectPoolModel : public IObjectPoolModel, public inject::Injectable {
public:
    void InjectMembers(inject::Injector& injector) override;
    // Creates the container.
    void PostConstruct() override;

    void Pool(const std::string& key, const std::shared_ptr<const engine::Template>& templ, int count) override;
    engine::GameObject* Get(const std::string& key) override;
    engine::GameObject* Get(const std::string& key, engine::Transform* parent) override;
    void Return(engine::GameObject* object) override;
    void HideAll() override;
    [[nodiscard]] bool Has(const std::string& key) const override;

    // The object that holds the queued copies.
    [[nodiscard]] engine::GameObject* Container() const { return container.Get(); }

private:
    engine::Handle<engine::GameObject> contextView;
    std::map<std::string, ObjectPoolVo> _poolVos;
    std::map<std::string, std::deque<engine::Handle<engine::GameObject>>> _objectQueues;
    engine::Handle<engine::GameObject> container;
    engine::Handle<engine::GameObject> newObj;
};

} // namespace framework
