/*
 * Keeps values by name and reads or writes them as a JSON object, leaving each value to the codec
 * of its own type.
 */
#pragma once
#include "engine/Fields.h"

#include <map>
#include <string>

namespace graphics {

// Values by property name, as a material keeps them. In files: {"_Tint": value, ...}.
template <class V> struct PropertyMap {
    std::map<std::string, V> values;
    bool operator==(const PropertyMap&) const = default;
};

} // namespace graphics

template <class V> struct engine::FieldCodec<graphics::PropertyMap<V>> {
    static const char* Expected() { return "an object of property names and values"; }
    static bool Read(const json& j, graphics::PropertyMap<V>& v, LoadContext& ctx, const std::string& field) {
        // Only a value that is not an object fails as a whole.
        if (!j.is_object()) return false;
        for (auto it = j.begin(); it != j.end(); ++it) {
            V value{};
            const std::string item = field + "." + it.key();
            if (!FieldCodec<V>::Read(it.value(), value, ctx, item)) {
                // A bad entry is reported under its path, such as "colors._Tint" for field
                // "colors", and skipped while the rest still load.
                ctx.Fail(item, FieldCodec<V>::Expected(), &it.value());
                continue;
            }
            // Replaces an entry of the same name; names absent from the JSON stay as they were.
            v.values[it.key()] = value;
        }
        return true;
    }
    static json Write(const graphics::PropertyMap<V>& v) {
        json out = json::object();
        for (const auto& [name, value] : v.values) out[name] = FieldCodec<V>::Write(value);
        return out;
    }
};
