/*
 * Reads a sprite from null, a plain path or an object, and writes it as null or an object.
 */
#include "Sprite.h"

bool engine::FieldCodec<ui::Sprite>::Read(const json& j, ui::Sprite& v, LoadContext& ctx, const std::string& field) {
    if (j.is_null()) {
        v = {};
        return true;
    }
    if (j.is_string()) {
        v = ui::Sprite{j.get<std::string>()};
        return true;
    }
    if (!j.is_object() || !j.contains("path") || !j["path"].is_string()) return false;
    // Filled in a local, so a bad size returns false with v untouched; a missing size keeps 100 by
    // 100.
    ui::Sprite sprite{j["path"].get<std::string>()};
    if (j.contains("size") && !FieldCodec<Vector2>::Read(j["size"], sprite.nativeSize, ctx, field + ".size")) return false;
    v = sprite;
    return true;
}

engine::json engine::FieldCodec<ui::Sprite>::Write(const ui::Sprite& v) {
    if (v.empty()) return nullptr;
    return json{{"path", v.path}, {"size", FieldCodec<Vector2>::Write(v.nativeSize)}};
}
