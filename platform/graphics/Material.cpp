/*
 * Copies materials and looks up their properties by name, with a fallback for each kind when the
 * name is missing.
 */
#include "Material.h"

namespace graphics {

std::shared_ptr<Material> Material::Instantiate() const {
    auto copy = std::make_shared<Material>(*this);
    // The suffix is added each time, so an instance of "Red (Instance)" becomes "Red (Instance)
    // (Instance)".
    copy->name = name + " (Instance)";
    return copy;
}

// Tells a stored value from a fallback, which the getters can't: a missing colour and a stored
// white both read as white.
bool Material::HasProperty(const std::string& property) const {
    return colors.values.contains(property) || floats.values.contains(property) || textures.values.contains(property) ||
           textureOffsets.values.contains(property);
}

engine::Color Material::GetColor(const std::string& property) const {
    // Uses find rather than operator[], so reading never adds a property.
    auto it = colors.values.find(property);
    return it == colors.values.end() ? engine::Color::White() : it->second;
}

float Material::GetFloat(const std::string& property) const {
    auto it = floats.values.find(property);
    return it == floats.values.end() ? 0.0f : it->second;
}

std::string Material::GetTexture(const std::string& property) const {
    auto it = textures.values.find(property);
    return it == textures.values.end() ? std::string() : it->second;
}

engine::Vector2 Material::GetTextureOffset(const std::string& property) const {
    auto it = textureOffsets.values.find(property);
    return it == textureOffsets.values.end() ? engine::Vector2(0.0f, 0.0f) : it->second;
}

} // namespace graphics
