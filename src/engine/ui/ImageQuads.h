// Turns an image's rectangle and look into the overlay quads that draw it: stretched, nine-sliced
// or partly filled.
#pragma once

#include <vector>

#include "engine/graphics/FrameData.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Sprite.h"

namespace kw {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill grows from: across, 0 left and 1 right; up, 0 bottom and 1 top; round, 0 bottom,
// 1 right, 2 top and 3 left.
constexpr int kFillFromStart = 0;
constexpr int kFillFromEnd = 1;

// Where the image lands on screen.
struct QuadPlacement {
  Box rect;                    // screen pixels, before rotation
  float rotation = 0.0f;       // degrees counter-clockwise, about `pivot`
  Vec2 pivot{0.0f};            // screen pixels
  float unitsToPixels = 1.0f;  // screen pixels per layout unit, which sizes sliced borders
};

// How a mask's stencil applies to what is drawn.
struct QuadStencil {
  StencilOp op = StencilOp::None;
  uint8_t ref = 1;
  bool colorWrite = true;
  bool clearMark = false;
};

struct ImageLook {
  const Sprite* sprite = nullptr;  // null: a plain rectangle of `colour`
  Vec4 colour{1.0f};
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;  // Simple: fit the picture inside the rect without stretching it
  bool fillCenter = true;       // Sliced: false leaves the middle out, for frames
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = kFillFromStart;
  bool fillClockwise = true;  // round fills
  float fillAmount = 1.0f;    // Filled: 0..1
  // Round fills: the picture already cut to its wedge (see PaintRadialFill), drawn whole.
  const Texture* radialTexture = nullptr;
};

void AppendImageQuads(const QuadPlacement& placement, const ImageLook& look,
                      const QuadStencil& stencil, std::vector<UiQuad>& out);

// Paints `sprite` (white when null) cut to the wedge a round fill of `amount` shows, with a soft
// edge a texel wide, into `out` at most `maxSide` texels each way.
void PaintRadialFill(const Sprite* sprite, float amount, int origin, bool clockwise, Image& out,
                     int maxSide = 256);

// One textured quad in place, rotated with its owner: the building block of images and labels.
void AppendQuad(const QuadPlacement& placement, Box rect, const Texture* texture, Rect uv,
                Vec4 colour, const QuadStencil& stencil, std::vector<UiQuad>& out);

}  // namespace kw
