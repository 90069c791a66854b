// Texel-exact quad painting for masks and other pictures kept in main memory.
#include "engine/graphics/Painter.h"

#include <algorithm>
#include <cmath>

namespace kw {
namespace {

// Paints a quad into an image on the CPU. The material overload works out a brush, a colour and a
// blend and passes them to the other, which gets the covered texels from Span, reads the brush at
// each centre through Sample and blends in floats of 0..1. Results are rounded to bytes after
// every quad, so later quads build on the rounded values.
Vec4 ToFloat(Rgba8 c) { return Vec4(c.r, c.g, c.b, c.a) / 255.0f; }

Rgba8 ToBytes(Vec4 c) {
  // The cast cuts off the fraction, so the added half rounds to nearest; the clamp comes first so
  // that 1.0 gives 255.5 and still fits as 255.
  c = glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f;
  return {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b),
          static_cast<uint8_t>(c.a)};
}

// Bilinear read at (u, v) in 0..1, edges clamped; texel centres sit at half steps.
Vec4 Sample(const Image& image, float u, float v) {
  // On 4 texels u = 0.5 gives x = 1.5: texels 1 and 2, half each. At u = 0 x is -0.5, which floor
  // takes to -1 where a plain cast would give 0.
  const float x = u * image.Width() - 0.5f, y = v * image.Height() - 0.5f;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0, fy = y - y0;
  auto at = [&](int px, int py) {
    px = std::clamp(px, 0, image.Width() - 1);
    py = std::clamp(py, 0, image.Height() - 1);
    return ToFloat(image.At(px, py));
  };
  return glm::mix(glm::mix(at(x0, y0), at(x0 + 1, y0), fx),
                  glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx), fy);
}

// The texels whose centres lie in [from, to) along one axis of `size` texels, clipped.
std::pair<int, int> Span(float from, float to, int size) {
  // On 8 texels 0.25 to 0.5 gives 2 and 4, so texels 2 and 3 are painted. Rects that share an edge
  // don't paint a texel twice. A span wholly outside has end at or below first, and the loops
  // don't run.
  const int first = std::max(0, static_cast<int>(std::ceil(from * size - 0.5f)));
  const int end = std::min(size, static_cast<int>(std::ceil(to * size - 0.5f)));
  return {first, end};
}

}  // namespace

void PaintQuad(Image& target, Rect rect, const Image* brush, Vec4 colour, PaintBlend blend) {
  if (target.Empty() || rect.width <= 0.0f || rect.height <= 0.0f) return;
  // An empty brush paints as a solid square; Sample needs at least one texel to clamp to.
  if (brush && brush->Empty()) brush = nullptr;
  const auto [x0, x1] = Span(rect.x, rect.x + rect.width, target.Width());
  const auto [y0, y1] = Span(rect.y, rect.y + rect.height, target.Height());
  for (int y = y0; y < y1; ++y) {
    const float v = ((y + 0.5f) / target.Height() - rect.y) / rect.height;
    for (int x = x0; x < x1; ++x) {
      const float u = ((x + 0.5f) / target.Width() - rect.x) / rect.width;
      const Vec4 src = brush ? Sample(*brush, u, v) * colour : colour;
      Rgba8& texel = target.At(x, y);
      switch (blend) {
        case PaintBlend::Over: {
          const Vec4 dst = ToFloat(texel);
          // Half over half gives 0.5 + 0.5 * 0.5 = 0.75. Colours are weighted by alpha and then
          // divided by the result to stay straight; a zero result skips the division.
          const float a = src.a + dst.a * (1.0f - src.a);
          const Vec3 rgb =
              a > 0.0f ? (Vec3(src) * src.a + Vec3(dst) * dst.a * (1.0f - src.a)) / a : Vec3(0.0f);
          texel = ToBytes(Vec4(rgb, a));
          break;
        }
        case PaintBlend::Max:
          texel = ToBytes(glm::max(ToFloat(texel), src));
          break;
        case PaintBlend::Replace:
          texel = ToBytes(src);
          break;
      }
    }
  }
}

void PaintQuad(Image& target, Rect rect, const Material& material, Vec4 tint) {
  const TexturePtr brush = material.GetTexture("_MainTex");
  // Rounds to the nearest mode, so 0.999 still means 1. Values other than 1 and 2 fall back to
  // Over.
  const int mode = static_cast<int>(material.GetFloat("_Blend", 0.0f) + 0.5f);
  const PaintBlend blend = mode == 1   ? PaintBlend::Max
                           : mode == 2 ? PaintBlend::Replace
                                       : PaintBlend::Over;
  // A GPU-only texture is treated like no brush. The local brush pointer keeps the texture alive
  // while its pixels are read.
  PaintQuad(target, rect, brush && !brush->IsGpuOnly() ? &brush->Pixels() : nullptr,
            material.GetColor("_Color") * tint, blend);
}

}  // namespace kw
