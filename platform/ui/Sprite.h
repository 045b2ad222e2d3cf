#pragma once
#include "engine/Fields.h"
#include "engine/Math.h"

#include <string>

namespace ui {

// A picture by path. Sprite files may be absent (headless), so the path is
// kept as given and the native size falls back to a default.
struct Sprite {
    std::string path;                        // empty for none
    engine::Vector2 nativeSize{100.0f, 100.0f}; // pixels of the picture

    [[nodiscard]] bool empty() const { return path.empty(); }
    bool operator==(const Sprite&) const = default;
};

} // namespace ui

// In files: "Sprites/Coin", {"path": "Sprites/Coin", "size": [64, 64]}, or null.
template <> struct engine::FieldCodec<ui::Sprite> {
    static const char* Expected() { return "a sprite path, {\"path\", \"size\"} or null"; }
    static bool Read(const json& j, ui::Sprite& v, LoadContext& ctx, const std::string& field);
    static json Write(const ui::Sprite& v);
};
