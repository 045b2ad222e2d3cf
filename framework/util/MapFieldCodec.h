/*
 * Lets a map with text keys be a field of a loaded asset, handing each value to the codec of its
 * own type, so the map works for any V that has one.
 */
#pragma once
#include <map>
#include <string>

#include "engine/Fields.h"

// In files: an object of text keys, {"a": 1, "b": 2}.
template <class V>
struct engine::FieldCodec<std::map<std::string, V>> {
    static const char* Expected() { return "an object of text keys"; }
    static bool Read(const json& j, std::map<std::string, V>& v, LoadContext& ctx, const std::string& field)
    {
        if (!j.is_object())
            return false;
        v.clear();
        for (const auto& [key, item] : j.items()) {
            V value{};
            if (!FieldCodec<V>::Read(item, value, ctx, field + "." + key)) {
                ctx.Fail(field + "." + key, FieldCodec<V>::Expected(), &item);
                // The failure is already reported under the entry's own path, such as List.gold,
                // so true is returned; false is left for a value that is not an object. Entries
                // read before it stay in the map.
                return true;
            }
            v.emplace(key, std::move(value));
        }
        return true;
    }
    static json Write(const std::map<std::string, V>& v)
    {
        json out = json::object();
        for (const auto& [key, item] : v)
            out[key] = FieldCodec<V>::Write(item);
        return out;
    }
};
