// Turns an image's rectangle and look into the overlay quads that draw it: stretched, nine-sliced
// or partly filled.
#pragma once

#include <vector>

#include "engine/graphics/FrameData.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Sprite.h"

namespace kw {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };
// Where a fill grows from: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top.
enum class FillOrigin { Start = 0, End = 1 };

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
};

struct ImageLook {
  const Sprite* sprite = nullptr;  // null: a plain rectangle of `colour`
  Vec4 colour{1.0f};
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;  // Simple: fit the picture inside the rect without stretching it
  bool fillCenter = true;       // Sliced: false leaves the middle out, for frames
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Start;
  float fillAmount = 1.0f;  // Filled: 0..1
};

void AppendImageQuads(const QuadPlacement& placement, const ImageLook& look,
                      const QuadStencil& stencil, std::vector<UiQuad>& out);

// One textured quad in place, rotated with its owner: the building block of images and labels.
void AppendQuad(const QuadPlacement& placement, Box rect, const Texture* texture, Rect uv,
                Vec4 colour, const QuadStencil& stencil, std::vector<UiQuad>& out);

}  // namespace kw
