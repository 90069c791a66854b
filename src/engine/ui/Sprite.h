// A picture for the interface: a region of a texture with optional nine-slice borders.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/FrameData.h"
#include "engine/graphics/Texture.h"
#include "engine/math/Math.h"

namespace kw {

struct Sprite {
  std::string name;
  TexturePtr texture;
  Rect uv{0.0f, 0.0f, 1.0f, 1.0f};  // share of the texture, from its bottom-left corner
  // Nine-slice borders in texels (left, bottom, right, top): the corners keep their size and the
  // edges stretch one way only, so a card of any size keeps round corners.
  Vec4 border{0.0f};
  float pixelsPerUnit = 1.0f;  // texels per layout unit

  // Size in texels.
  Vec2 TexelSize() const {
    if (!texture) return Vec2(0.0f);
    return Vec2(uv.width * static_cast<float>(texture->Width()),
                uv.height * static_cast<float>(texture->Height()));
  }
  // Size in layout units at which one texel covers 1/pixelsPerUnit of a unit.
  Vec2 NativeSize() const { return TexelSize() / pixelsPerUnit; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace kw
