// Drawing into pictures in main memory: the quads that paint masks, with no GPU involved.
#pragma once

#include "engine/graphics/FrameData.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Material.h"

namespace kw {

// How a painted texel meets the one underneath.
enum class PaintBlend {
  Over,     // straight alpha over: the usual see-through paint
  Max,      // each channel keeps the larger value: a stamp can only raise (clean never un-cleans)
  Replace,  // the painted value, as it is
};

// Paints `material` into `target` over `rect`, given in shares of the target (0..1 each way
// from the bottom-left, as an orthographic quad would be). The material's "_MainTex" is the
// brush, stretched over the rect and read with bilinear filtering (none: a solid square), times
// its "_Color" and `tint`; its float "_Blend" picks the blend (0 Over, 1 Max, 2 Replace). A texel
// is painted when its centre lies inside the rect, as the GPU rasterises; what falls outside the
// target is clipped. Call the texture's MarkChanged() afterwards.
void PaintQuad(Image& target, Rect rect, const Material& material, Vec4 tint = Vec4(1.0f));

// The same with the brush, colour and blend given directly.
void PaintQuad(Image& target, Rect rect, const Image* brush, Vec4 colour, PaintBlend blend);

}  // namespace kw
