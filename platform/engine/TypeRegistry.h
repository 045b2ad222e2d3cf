#pragma once
#include "Component.h"
#include "DataAsset.h"
#include "Fields.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// A component or data-asset type that files may name, with its fields.
struct RegisteredType {
    std::string name;
    std::function<std::shared_ptr<Object>()> create;
    // Reads one field; false when the json has the wrong shape. Unknown names give nullptr.
    struct Field {
        std::string name;
        const char* expected;
        std::function<bool(Object&, const json&, LoadContext&)> read;
        std::function<void(Object&, LoadContext&)> remap;
    };
    std::vector<Field> fields;
    // Copies a live component (Instantiate of a scene object); empty when not copyable.
    std::function<std::shared_ptr<Component>(const Component&)> clone;
    [[nodiscard]] const Field* FindField(const std::string& n) const {
        for (const auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
};

// Every type that scene files, templates and data assets can name. Each
// layer registers its types once, explicitly, at start-up.
class TypeRegistry {
public:
    [[nodiscard]] static TypeRegistry& Instance();

    template <class T> void Register(const std::string& name) {
        RegisteredType type;
        type.name = name;
        type.create = [] { return std::static_pointer_cast<Object>(std::make_shared<T>()); };
        if constexpr (HasFields<T>::value) {
            for (const auto& e : FieldsOf<T>().entries) {
                RegisteredType::Field f;
                f.name = e.name;
                f.expected = e.expected;
                auto read = e.read;
                f.read = [read](Object& o, const json& j, LoadContext& ctx) { return read(static_cast<T&>(o), j, ctx); };
                if (e.remap) {
                    auto remap = e.remap;
                    f.remap = [remap](Object& o, LoadContext& ctx) { remap(static_cast<T&>(o), ctx); };
                }
                type.fields.push_back(std::move(f));
            }
        }
        if constexpr (std::is_base_of_v<Component, T> && std::is_copy_constructible_v<T>)
            type.clone = [](const Component& c) { return std::static_pointer_cast<Component>(std::make_shared<T>(static_cast<const T&>(c))); };
        Add(std::type_index(typeid(T)), std::move(type));
    }

    [[nodiscard]] const RegisteredType* Find(const std::string& name) const;
    [[nodiscard]] const RegisteredType* Find(const std::type_info& type) const;
    [[nodiscard]] std::vector<std::string> Names() const;

private:
    void Add(std::type_index index, RegisteredType type);
    std::unordered_map<std::string, RegisteredType> byName_;
    std::unordered_map<std::type_index, std::string> names_;
};

// Registers the engine's own component types (Camera and the like).
void RegisterEngineTypes();

} // namespace engine
