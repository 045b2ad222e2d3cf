#pragma once
#include <memory>
#include <typeindex>

#include "framework/process/Process.h"

namespace framework {

// A context's pool of processes, kept per the class they are asked for by.
class IProcessProvider {
public:
    virtual ~IProcessProvider() = default;

    // The first inactive T (made when there is none), now active.
    template <class T>
    std::shared_ptr<T> Get()
    {
        return std::static_pointer_cast<T>(Acquire(typeid(T), &Make<T>));
    }
    // Gives an active T back; false (nothing changed) when it is not active under T.
    template <class T>
    bool Return(const Process* process)
    {
        return Release(typeid(T), process);
    }
    // Forgets every inactive process; active ones stay.
    virtual void ClearInactive() = 0;

protected:
    using Maker = std::shared_ptr<Process> (*)();

    [[nodiscard]] virtual std::shared_ptr<Process> Acquire(std::type_index type, Maker make) = 0;
    virtual bool Release(std::type_index type, const Process* process) = 0;

private:
    template <class T>
    static std::shared_ptr<Process> Make()
    {
        return std::make_shared<T>();
    }
};

} // namespace framework
