#pragma once
#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "framework/service/IProcessorService.h"
#include "framework/service/JsonText.h"
#include "framework/service/Promise.h"
#include "inject/Injectable.h"

namespace framework {

class IRequestProcessor;

// A stand-alone backend that answers every request itself, a tenth of a second later,
// with a fresh response record it keeps.
class DummyBackendService : public inject::Injectable {
public:
    // How long an answer takes, in game time.
    static constexpr float kAnswerDelay = 0.1f;

    void InjectMembers(inject::Injector& injector) override;

    Promise<>::Pointer Request(const std::string& command, const std::string& data);
    template <class T>
        requires(!std::convertible_to<T, std::string>)
    Promise<>::Pointer Request(const std::string& command, const T& data)
    {
        return Request(command, ToJsonText(data));
    }
    Promise<>::Pointer Request(const std::string& command);
    void Send(const std::string& command, const std::string& data);
    // The stored text, kept; empty when none.
    [[nodiscard]] std::string GetData(const std::string& command) const;
    // The stored text read back as a T, kept; a default T when none or unreadable.
    template <class T>
    [[nodiscard]] T GetData(const std::string& command) const
    {
        return FromJsonText<T>(GetData(command)).value_or(T{});
    }
    // These do nothing here.
    void AddProcessor(const std::shared_ptr<IRequestProcessor>& /*processor*/) {}
    void Listen(const std::string& /*command*/, const ExtensionCallback& /*callback*/) {}
    void RemoveListen(const std::string& /*command*/) {}

    std::shared_ptr<engine::GameObject> RootObject;
    std::map<std::string, std::string> _dataMap;
    std::vector<std::string> _clearList;
    std::string ServerUrl;

private:
    static engine::Routine ResolveLater(Promise<>::Pointer promise);
};

} // namespace framework
