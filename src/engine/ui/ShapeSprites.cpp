// Signed-distance drawing of the interface's own shapes, each made once per run and shape.
#include "engine/ui/ShapeSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

namespace kw {
namespace {

// Distance from `p` to a rectangle of half size `half` with corners rounded by `radius`,
// negative inside.
float RoundedBoxDistance(Vec2 p, Vec2 half, float radius) {
  // `q` is measured from the centre of the corner's arc. With half size 10 and radius 4, the point
  // (10, 0) gives q = (4, -6) and a distance of 4 + 0 - 4 = 0, on the edge; the middle gives -10.
  const Vec2 q = glm::abs(p) - half + Vec2(radius);
  return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a;
  const Vec2 ba = b - a;
  // Clamping to the segment's ends gives it round caps. The ends must differ, or this divides by
  // zero.
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h);
}

// Fills a white image whose alpha is `coverage` at each texel centre, in texel coordinates.
TexturePtr Paint(int width, int height, const std::function<float(Vec2)>& coverage,
                 const char* name) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Callers pass 0.5 minus a distance in texels, so a texel centred on the edge gets half
      // alpha and the outline is smoothed over one texel.
      const float a = std::clamp(coverage(Vec2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
      // Transparent texels are white too, so filtering at the edge has no dark colour to mix in.
      image.At(x, y) = {255, 255, 255, static_cast<uint8_t>(std::lround(a * 255.0f))};
    }
  }
  auto texture = std::make_shared<Texture>(std::move(image), name);
  texture->sampler.wrapU = texture->sampler.wrapV = TextureWrap::Clamp;
  return texture;
}

SpritePtr MakeSprite(TexturePtr texture, const char* name, float border) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->texture = std::move(texture);
  sprite->border = Vec4(border);
  sprite->pixelsPerUnit = kShapeDensity;
  return sprite;
}

// Shapes are pure functions of their parameters; keep one of each per run.
SpritePtr Cached(std::tuple<int, float, float> key, const std::function<SpritePtr()>& make) {
  // The key's first number tells the kinds of shape apart and the others are its parameters. A new
  // shape needs a number of its own, or it would be handed another's sprite.
  static std::map<std::tuple<int, float, float>, SpritePtr> cache;
  auto found = cache.find(key);
  if (found == cache.end()) found = cache.emplace(key, make()).first;
  return found->second;
}

}  // namespace

SpritePtr RoundedRectSprite(float radius) {
  return Cached({0, radius, 0.0f}, [radius] {
    const float r = radius * kShapeDensity;
    // Radius 24 gives r = 48 and a side of 100. The border of 49 on each side leaves 2 texels in
    // the middle to stretch, and `half` leaves one clear texel around the shape for its smoothed
    // edge.
    const int side = static_cast<int>(std::ceil(r)) * 2 + 4;
    const Vec2 half(side * 0.5f - 1.0f);
    auto texture = Paint(
        side, side,
        [&](Vec2 p) { return 0.5f - RoundedBoxDistance(p - Vec2(side * 0.5f), half, r); },
        "rounded-rect");
    return MakeSprite(texture, "rounded-rect", std::ceil(r) + 1.0f);
  });
}

SpritePtr SoftShadowSprite(float radius, float blur) {
  return Cached({1, radius, blur}, [radius, blur] {
    const float r = radius * kShapeDensity;
    // At least one texel of blur, since the falloff divides by it.
    const float b = std::max(1.0f, blur * kShapeDensity);
    const int side = static_cast<int>(std::ceil(r + b)) * 2 + 4;
    // The box is drawn in by the blur so the fade ends inside the image instead of being cut off
    // at its border.
    const Vec2 half(side * 0.5f - b - 1.0f);
    auto texture = Paint(
        side, side,
        [&](Vec2 p) {
          const float d = RoundedBoxDistance(p - Vec2(side * 0.5f), half, r);
          // Runs from 1 at `b` texels inside the edge, through 0.5 on it, to 0 at `b` outside.
          const float t = std::clamp(0.5f - d / (2.0f * b), 0.0f, 1.0f);
          return t * t * (3.0f - 2.0f * t);  // smooth falloff, no visible ring
        },
        "soft-shadow");
    return MakeSprite(texture, "soft-shadow", std::ceil(r + b) + 1.0f);
  });
}

SpritePtr DiscSprite() {
  return Cached({2, 0.0f, 0.0f}, [] {
    // At two texels per unit this is 64 units across; the disc is drawn one texel short of the
    // sides to leave room for its smoothed edge.
    constexpr int kSide = 128;
    auto texture = Paint(
        kSide, kSide,
        [](Vec2 p) { return 0.5f - (glm::length(p - Vec2(kSide * 0.5f)) - (kSide * 0.5f - 1.0f)); },
        "disc");
    return MakeSprite(texture, "disc", 0.0f);
  });
}

SpritePtr TickSprite() {
  return Cached({3, 0.0f, 0.0f}, [] {
    constexpr int kSide = 128;
    constexpr float kStroke = 11.0f;
    const Vec2 a(30, 66), b(54, 40), c(100, 92);
    auto texture = Paint(
        kSide, kSide,
        [&](Vec2 p) {
          // The nearer of the two strokes counts, which joins them at `b` without a seam.
          const float d = std::min(SegmentDistance(p, a, b), SegmentDistance(p, b, c));
          // kStroke is half the line's width, so the tick is 22 texels thick.
          return 0.5f - (d - kStroke);
        },
        "tick");
    return MakeSprite(texture, "tick", 0.0f);
  });
}

}  // namespace kw
