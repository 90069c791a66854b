// How a surface looks: a shader kind and its named colours, numbers and textures.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/graphics/Texture.h"
#include "engine/math/Math.h"

namespace kw {

// Lit: sun, shadows, sky light and rim. Transparent: lit and blended, drawn back to front after
// the opaque ones. Unlit: flat colour times texture. Sky: the gradient of the frame's lighting.
// Particle and Line: unlit, blended, camera-facing. Ui: the 2D overlay.
enum class ShaderKind { Lit, Unlit, Transparent, Sky, Particle, Line, Ui };

// Property names the built-in shaders read. Others may be stored and read back by the game.
//   "_Color"      base colour, multiplied with the texture and the vertex colours (default white)
//   "_MainTex"    the base texture; with "_ColorTex" set, it is the mask instead (see below)
//   "_ColorTex"   a coat texture shown through a mask
//   "_Mask"       a mask texture; its alpha blends the dirty look (0) into the clean one (1)
//   "_DirtColor"  the dirty look's tint over the base colour (default muddy brown)
//   "_DirtTex"    an optional texture for the dirty look
//   "_Glossiness" 0..1, the strength of the sun's highlight (default 0.2)
//   "_Rim"        multiplier of the frame's rim light (default 1)
//   "_Additive"   1 makes a Particle or Line material add light instead of blending
//   "_Cutoff"     alpha below which Lit and Unlit texels are discarded (default 0: none)
// Texture offsets and scales (for scrolling water) are kept per texture name.
class Material {
 public:
  explicit Material(ShaderKind kind = ShaderKind::Lit, std::string name = {});

  ShaderKind Kind() const { return kind_; }
  void SetKind(ShaderKind kind) { kind_ = kind; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  void SetColor(const std::string& property, Vec4 colour) { colors_[property] = colour; }
  Vec4 GetColor(const std::string& property, Vec4 fallback = Vec4(1.0f)) const;
  bool HasColor(const std::string& property) const { return colors_.count(property) != 0; }

  void SetFloat(const std::string& property, float value) { floats_[property] = value; }
  float GetFloat(const std::string& property, float fallback = 0.0f) const;
  bool HasFloat(const std::string& property) const { return floats_.count(property) != 0; }

  void SetTexture(const std::string& property, TexturePtr texture);
  TexturePtr GetTexture(const std::string& property) const;
  bool HasTexture(const std::string& property) const { return GetTexture(property) != nullptr; }

  // Offset (xy) added to and scale (zw) multiplied with the texture coordinates of `property`.
  void SetTextureOffset(const std::string& property, Vec2 offset);
  void SetTextureScale(const std::string& property, Vec2 scale);
  Vec2 GetTextureOffset(const std::string& property) const;
  Vec2 GetTextureScale(const std::string& property) const;

  // Drawn with both faces (leaves, flags, cloth).
  bool doubleSided = false;
  // Lower draws first among blended materials at the same depth order (an overlay on a body).
  int renderQueue = 0;

  const std::map<std::string, Vec4>& Colors() const { return colors_; }
  const std::map<std::string, float>& Floats() const { return floats_; }
  const std::map<std::string, TexturePtr>& Textures() const { return textures_; }

 private:
  ShaderKind kind_;
  std::string name_;
  std::map<std::string, Vec4> colors_;
  std::map<std::string, float> floats_;
  std::map<std::string, TexturePtr> textures_;
  std::map<std::string, Vec4> textureTransforms_;  // xy offset, zw scale
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace kw
