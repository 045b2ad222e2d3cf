#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "framework/service/IBackendService.h"
#include "framework/service/IBackendServiceListener.h"
#include "inject/EventDispatcher.h"
#include "inject/Injectable.h"

namespace framework {

// Listens to every "socketlisten" command and passes each arrival on as a context event
// whose data is the command.
class BackendServiceListener : public IBackendServiceListener, public inject::Injectable {
public:
    // The event type the arrivals are dispatched with.
    static constexpr int kCommandArrived = 1;
    // The command type that is listened to.
    static constexpr const char* kListenedType = "socketlisten";

    void InjectMembers(inject::Injector& injector) override;
    void PostConstruct() override;

    std::shared_ptr<engine::GameObject> contextView;
    std::shared_ptr<inject::EventDispatcher> dispatcher;
    std::shared_ptr<IBackendService> backendService;
    std::vector<std::string> _processorList;
};

} // namespace framework
