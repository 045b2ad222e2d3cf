#pragma once
#include "PropertyMap.h"

#include "engine/DataAsset.h"
#include "engine/Math.h"

#include <memory>
#include <string>

namespace graphics {

// A shader and its named properties. Loaded by path it is shared by every
// renderer that names it; renderers hand out their own instances for changes.
class Material : public engine::DataAsset {
public:
    static constexpr const char* kMainColor = "_Color";

    std::string shader = "Standard";
    PropertyMap<engine::Color> colors;
    PropertyMap<float> floats;
    PropertyMap<std::string> textures;
    PropertyMap<engine::Vector2> textureOffsets;

    // A copy named "<name> (Instance)", free to change.
    [[nodiscard]] std::shared_ptr<Material> Instantiate() const;

    [[nodiscard]] bool HasProperty(const std::string& property) const;
    // White when the material has no such colour.
    [[nodiscard]] engine::Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, const engine::Color& value) { colors.values[property] = value; }
    // The main colour ("_Color").
    [[nodiscard]] engine::Color color() const { return GetColor(kMainColor); }
    void SetColor(const engine::Color& value) { SetColor(kMainColor, value); }
    // 0 when the material has no such float.
    [[nodiscard]] float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { floats.values[property] = value; }
    // The texture's path, empty for none.
    [[nodiscard]] std::string GetTexture(const std::string& property) const;
    void SetTexture(const std::string& property, const std::string& path) { textures.values[property] = path; }
    [[nodiscard]] engine::Vector2 GetTextureOffset(const std::string& property) const;
    void SetTextureOffset(const std::string& property, const engine::Vector2& offset) { textureOffsets.values[property] = offset; }

    template <class F> static void Fields(F& f) {
        f.Field("name", &Material::name);
        f.Field("shader", &Material::shader);
        f.Field("colors", &Material::colors);
        f.Field("floats", &Material::floats);
        f.Field("textures", &Material::textures);
        f.Field("textureOffsets", &Material::textureOffsets);
    }
};

} // namespace graphics
