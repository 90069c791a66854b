// Named material properties with fallbacks.
#include "engine/graphics/Material.h"

namespace kw {

Material::Material(ShaderKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

Vec4 Material::GetColor(const std::string& property, Vec4 fallback) const {
  auto it = colors_.find(property);
  // The fallback is only returned, not stored, so HasColor still says false afterwards.
  return it == colors_.end() ? fallback : it->second;
}

float Material::GetFloat(const std::string& property, float fallback) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? fallback : it->second;
}

void Material::SetTexture(const std::string& property, TexturePtr texture) {
  if (texture) {
    textures_[property] = std::move(texture);
  } else {
    // Setting null removes the entry, so the map behind Textures() holds no null pointers.
    textures_.erase(property);
  }
}

TexturePtr Material::GetTexture(const std::string& property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

void Material::SetTextureOffset(const std::string& property, Vec2 offset) {
  // try_emplace adds the neutral transform (offset 0, scale 1) only when the name has none yet, so
  // a scale set earlier survives. Scale (2, 2) followed by offset (0.5, 0) is kept as (0.5, 0, 2,
  // 2).
  auto [it, added] = textureTransforms_.try_emplace(property, 0.0f, 0.0f, 1.0f, 1.0f);
  it->second.x = offset.x;
  it->second.y = offset.y;
}

void Material::SetTextureScale(const std::string& property, Vec2 scale) {
  // Starts from the same neutral transform as SetTextureOffset, so the two setters may be called
  // in either order.
  auto [it, added] = textureTransforms_.try_emplace(property, 0.0f, 0.0f, 1.0f, 1.0f);
  it->second.z = scale.x;
  it->second.w = scale.y;
}

Vec2 Material::GetTextureOffset(const std::string& property) const {
  auto it = textureTransforms_.find(property);
  return it == textureTransforms_.end() ? Vec2(0.0f) : Vec2(it->second.x, it->second.y);
}

Vec2 Material::GetTextureScale(const std::string& property) const {
  auto it = textureTransforms_.find(property);
  // A name without a transform reads as scale 1, not 0, which leaves texture coordinates as they
  // are.
  return it == textureTransforms_.end() ? Vec2(1.0f) : Vec2(it->second.z, it->second.w);
}

}  // namespace kw
