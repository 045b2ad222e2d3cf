#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/service/IProcessorService.h"
#include "framework/service/JsonText.h"
#include "framework/service/Promise.h"

namespace framework {

class IRequestProcessor;

// A callback told the progress of a transfer.
using ProgressCallback = std::function<void(int64_t)>;

// What callers use of the backend service: named requests answered as promises.
class IBackendService {
public:
    virtual ~IBackendService() = default;

    // Registers a processor under its command type; a type already taken keeps its processor.
    virtual void AddProcessor(std::shared_ptr<IRequestProcessor> processor) = 0;
    // Routes a request to its processor; the promise settles with the answer, or is rejected.
    virtual Promise<>::Pointer Request(const std::string& command, const std::string& data) = 0;
    // The same with a value's JSON text.
    template <class T>
        requires(!std::convertible_to<T, std::string>)
    Promise<>::Pointer Request(const std::string& command, const T& data)
    {
        return Request(command, ToJsonText(data));
    }
    // The same with the data "{}".
    virtual Promise<>::Pointer Request(const std::string& command) = 0;
    // Sends without waiting for an answer.
    virtual void Send(const std::string& command, const std::string& data) = 0;
    // Calls back whenever a response arrives for the command.
    virtual void Listen(const std::string& command, ExtensionCallback callback) = 0;
    virtual void RemoveListen(const std::string& command) = 0;
    // The stored response as a T, taken out; a default T when none or unreadable.
    template <class T>
    [[nodiscard]] T GetData(const std::string& command)
    {
        return FromJsonText<T>(GetData(command)).value_or(T{});
    }
    // The stored response text, taken out; empty when none.
    [[nodiscard]] virtual std::string GetData(const std::string& command) = 0;
    // Sends a value's JSON text.
    template <class T>
        requires(!std::convertible_to<T, std::string>)
    void Send(const std::string& command, const T& data)
    {
        Send(command, ToJsonText(data));
    }
    [[nodiscard]] virtual const std::string& ServerUrl() const = 0;
    virtual void AddProgressBarListener(const std::string& key, ProgressCallback callback) = 0;
    virtual void RemoveProgressBarListener(const std::string& key) = 0;
};

} // namespace framework
