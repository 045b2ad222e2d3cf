#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "inject/Injectable.h"

namespace inject {

class InjectionBinder;
class Injector;

// One binding of the injection binder: what to give for its keys, and how long it lives.
class Binding {
public:
    // How the instance comes about.
    enum class Kind { Value, Singleton, Factory };
    // Makes a concrete object, not yet injected.
    using Create = std::shared_ptr<void> (*)();
    // Fills a concrete object's members and post-constructs it.
    using Inject = void (*)(Injector& injector, void* concrete);
    // Turns the concrete object into a pointer to one key type (correct under multiple inheritance).
    using Cast = std::shared_ptr<void> (*)(const std::shared_ptr<void>& concrete);
    // A key type with its cast.
    struct Key {
        std::type_index type;
        Cast cast;
    };

    explicit Binding(std::vector<Key> keys);

    // Value, singleton or a new instance per request.
    [[nodiscard]] Kind GetKind() const { return kind_; }
    // Kept in the binder shared by all joined contexts.
    [[nodiscard]] bool IsCrossContext() const { return crossContext_; }
    // The binding's name; empty when unnamed.
    [[nodiscard]] const std::string& Name() const { return name_; }
    // The types this binding answers for.
    [[nodiscard]] const std::vector<Key>& Keys() const { return keys_; }
    // The class that is made or held.
    [[nodiscard]] std::type_index Concrete() const { return concrete_; }
    // True when a value or singleton instance exists.
    [[nodiscard]] bool HasInstance() const { return instance_ != nullptr; }
    // False for a value marked not to be injected.
    [[nodiscard]] bool ShouldInject() const { return shouldInject_; }

    // The concrete object for a request by the given binder, made and injected as the kind says.
    [[nodiscard]] std::shared_ptr<void> Provide(InjectionBinder& requester);

    // Helpers that the typed builder instantiates.
    template <class C>
    static std::shared_ptr<void> CreateOf() { return std::make_shared<C>(); }
    template <class C>
    static void InjectOf(Injector& injector, void* concrete)
    {
        auto& object = *static_cast<C*>(concrete);
        object.InjectMembers(injector);
        object.PostConstruct();
    }
    template <class K, class C>
    static std::shared_ptr<void> CastTo(const std::shared_ptr<void>& concrete)
    {
        return std::static_pointer_cast<K>(std::static_pointer_cast<C>(concrete));
    }
    template <class C>
    [[nodiscard]] static constexpr Create CreatorOf()
    {
        if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>)
            return &CreateOf<C>;
        else
            return nullptr;
    }
    template <class C>
    [[nodiscard]] static constexpr Inject InjectorOf()
    {
        if constexpr (std::is_base_of_v<Injectable, C>)
            return &InjectOf<C>;
        else
            return nullptr;
    }

private:
    template <class... K>
    friend class BindingBuilder;
    friend class InjectionBinder;

    [[nodiscard]] std::shared_ptr<void> Make() const;
    void InjectInto(InjectionBinder& requester, void* concrete) const;

    std::vector<Key> keys_;
    std::string name_;
    Kind kind_ = Kind::Factory;
    std::type_index concrete_;
    Create create_ = nullptr;
    Inject inject_ = nullptr;
    std::shared_ptr<void> instance_;
    bool crossContext_ = false;
    bool shouldInject_ = true;
    bool injected_ = false;
};

} // namespace inject
