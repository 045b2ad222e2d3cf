#pragma once
#include <memory>
#include <tuple>
#include <type_traits>

#include "inject/Command.h"
#include "inject/Injector.h"
#include "inject/PayloadIndex.h"

namespace inject {

// Makes the commands of one signal type: new, injected, given the payload, post-constructed.
template <class... Args>
struct CommandFactory {
    // The signal's values, copied once per dispatch.
    using Payload = std::tuple<Args...>;
    // Makes one command class.
    using Make = std::shared_ptr<Command> (*)(Injector& injector, const Payload& payload);

    // The maker of command class C.
    template <class C>
    static std::shared_ptr<Command> MakeOf(Injector& injector, const Payload& payload)
    {
        static_assert(std::is_base_of_v<Command, C>, "a bound class must derive from Command");
        auto command = std::make_shared<C>();
        command->InjectMembers(injector);
        if constexpr (requires { typename C::Receives; })
            Deliver(*command, payload, static_cast<typename C::Receives*>(nullptr));
        command->PostConstruct();
        return command;
    }

private:
    template <class C, class... R>
    static void Deliver(C& command, const Payload& payload, std::tuple<R...>*)
    {
        command.Receive(std::get<PayloadIndex<R, Args...>::value>(payload)...);
    }
};

} // namespace inject
