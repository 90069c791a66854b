// Overlay quads for images.
#include "engine/ui/ImageQuads.h"

#include <algorithm>
#include <cmath>

namespace kw {
namespace {

// Builds the quads of an image and paints the pictures of round fills. AppendImageQuads picks a
// path by image type: nine pieces for sliced sprites, a cut rectangle for straight fills, the
// ready-made wedge for round ones, or one plain quad. All of these paths end in AppendQuad, which
// copies the rotation and stencil state into each piece. PaintRadialFill runs apart from this,
// ahead of drawing, and its result comes back in as the look's radialTexture.
Rect SpriteUv(const Sprite* sprite) { return sprite ? sprite->uv : Rect{0, 0, 1, 1}; }
const Texture* SpriteTexture(const Sprite* sprite) {
  return sprite ? sprite->texture.get() : nullptr;
}

// Takes the smaller of the two scales and centres the result. A 50 by 50 picture in a 200 by 100
// rect has scales 4 and 2, so it becomes 100 by 100 with 50 pixels free on each side. An empty
// picture or rect comes back as it is, which also avoids dividing by zero.
Box FitAspect(const Box& rect, Vec2 picture) {
  if (picture.x <= 0 || picture.y <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return rect;
  const float scale = std::min(rect.size.x / picture.x, rect.size.y / picture.y);
  const Vec2 size = picture * scale;
  return Box{rect.min + (rect.size - size) * 0.5f, size};
}

// Corners keep their size, edges stretch one way and the middle stretches both ways. Callers must
// have checked that the sprite and its texture exist, as both are used here unchecked.
void AppendSliced(const QuadPlacement& placement, const ImageLook& look, const QuadStencil& stencil,
                  std::vector<UiQuad>& out) {
  const Sprite& sprite = *look.sprite;
  const Vec2 texels = sprite.TexelSize();
  const Rect uv = sprite.uv;
  // Borders on screen: texels to units to pixels, shrunk together when the rect is too small.
  Vec4 border = sprite.border / sprite.pixelsPerUnit * placement.unitsToPixels;
  const Vec2 size = placement.rect.size;
  const float across = border.x + border.z;
  const float up = border.y + border.w;
  // The sum was taken before either side changes, so both shrink by the same ratio. Borders of 20
  // and 20 in a rect 30 wide become 15 and 15, and the middle column, now empty, is skipped below.
  if (across > size.x && across > 0) border.x *= size.x / across, border.z *= size.x / across;
  if (up > size.y && up > 0) border.y *= size.y / up, border.w *= size.y / up;

  const float xs[4] = {placement.rect.min.x, placement.rect.min.x + border.x,
                       placement.rect.Max().x - border.z, placement.rect.Max().x};
  const float ys[4] = {placement.rect.min.y, placement.rect.min.y + border.y,
                       placement.rect.Max().y - border.w, placement.rect.Max().y};
  // The texture cuts use the unshrunk borders, so a squeezed corner still shows its whole picture,
  // only smaller. A left border of 8 in a sprite 32 texels wide cuts at a quarter of the uv width.
  const float us[4] = {uv.x, uv.x + uv.width * sprite.border.x / texels.x,
                       uv.x + uv.width * (1.0f - sprite.border.z / texels.x), uv.x + uv.width};
  const float vs[4] = {uv.y, uv.y + uv.height * sprite.border.y / texels.y,
                       uv.y + uv.height * (1.0f - sprite.border.w / texels.y), uv.y + uv.height};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !look.fillCenter) continue;
      const Box piece{{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
      if (piece.size.x <= 0 || piece.size.y <= 0) continue;
      const Rect pieceUv{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
      AppendQuad(placement, piece, sprite.texture.get(), pieceUv, look.colour, stencil, out);
    }
  }
}

void AppendFilled(const QuadPlacement& placement, const ImageLook& look, const QuadStencil& stencil,
                  std::vector<UiQuad>& out) {
  const float amount = std::clamp(look.fillAmount, 0.0f, 1.0f);
  // An empty fill adds no quad at all, whatever the method.
  if (amount <= 0.0f) return;
  Box rect = placement.rect;
  Rect uv = SpriteUv(look.sprite);
  if (look.fillMethod == FillMethod::Radial360) {
    // The wedge already contains the sprite's picture, so it is drawn with the full 0 to 1 uv
    // instead of the sprite's own. Without a painted texture nothing is drawn.
    if (look.radialTexture) {
      AppendQuad(placement, rect, look.radialTexture, Rect{0, 0, 1, 1}, look.colour, stencil, out);
    }
    return;
  }
  const bool fromEnd = look.fillOrigin == kFillFromEnd;
  if (look.fillMethod == FillMethod::Horizontal) {
    // Rect and uv lose the same share, so the picture is uncovered rather than squeezed. At amount
    // 0.25 a bar 100 wide loses 75; filling from the end also moves its left edge by 75, which
    // keeps the right edge still.
    const float cut = rect.size.x * (1.0f - amount);
    const float uvCut = uv.width * (1.0f - amount);
    if (fromEnd) rect.min.x += cut, uv.x += uvCut;
    rect.size.x -= cut, uv.width -= uvCut;
  } else {
    const float cut = rect.size.y * (1.0f - amount);
    const float uvCut = uv.height * (1.0f - amount);
    if (fromEnd) rect.min.y += cut, uv.y += uvCut;
    rect.size.y -= cut, uv.height -= uvCut;
  }
  if (look.sprite && look.sprite->texture && look.sprite->border != Vec4(0.0f)) {
    // A sliced bar fills by growing: its rounded ends stay whole at every amount.
    QuadPlacement grown = placement;
    grown.rect = rect;
    AppendSliced(grown, look, stencil, out);
    return;
  }
  AppendQuad(placement, rect, SpriteTexture(look.sprite), uv, look.colour, stencil, out);
}

// Shortest distance in texels from `p` to the ray from the centre at `angle` (radians).
float DistanceToRay(Vec2 p, float angle) {
  // The direction has length one, so the cross product below is the perpendicular distance. At
  // angle 0 the point (3, 4) is 4 away; (-3, 4) lies behind the ray's start, so its distance is to
  // the centre, 5.
  const Vec2 direction(std::cos(angle), std::sin(angle));
  const float along = glm::dot(p, direction);
  if (along <= 0.0f) return glm::length(p);
  return std::abs(p.x * direction.y - p.y * direction.x);
}

}  // namespace

// Each texel gets the sprite's colour with its alpha scaled by how much of it lies in the wedge.
// An image that already has the right size is reused, which works because every texel is
// overwritten.
void PaintRadialFill(const Sprite* sprite, float amount, int origin, bool clockwise, Image& out,
                     int maxSide) {
  constexpr float kTau = 6.2831853f;
  const Image* source = sprite && sprite->texture ? &sprite->texture->Pixels() : nullptr;
  if (source && source->Empty()) source = nullptr;
  const Vec2 texels = source ? sprite->TexelSize() : Vec2(static_cast<float>(maxSide));
  // Sprites larger than maxSide are painted smaller, and the clamp to at least 1 keeps the
  // divisions by width and height below valid.
  const int width = std::clamp(static_cast<int>(texels.x), 1, maxSide);
  const int height = std::clamp(static_cast<int>(texels.y), 1, maxSide);
  if (out.Width() != width || out.Height() != height) out = Image(width, height);
  const float share = std::clamp(amount, 0.0f, 1.0f);
  // The start direction: bottom, right, top, left; angles grow the way the fill runs.
  static constexpr float kStart[4] = {-kTau / 4, 0.0f, kTau / 4, kTau / 2};
  const float start = kStart[std::clamp(origin, 0, 3)];
  const float sweep = share * kTau;
  const float direction = clockwise ? -1.0f : 1.0f;
  const Vec2 centre(width * 0.5f, height * 0.5f);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Vec2 p = Vec2(x + 0.5f, y + 0.5f) - centre;
      float turned = direction * (std::atan2(p.y, p.x) - start);
      // The double fmod brings any angle into one positive turn. Clockwise from the top, a texel
      // to the right gives 90 degrees, while one to the left gives -90 and becomes 270.
      turned = std::fmod(std::fmod(turned, kTau) + kTau, kTau);
      float coverage;
      // Full and empty are handled apart because both edges then lie on the same ray, and the soft
      // edge would leave a faint line along it.
      if (share >= 1.0f) {
        coverage = 1.0f;
      } else if (share <= 0.0f) {
        coverage = 0.0f;
      } else {
        const float toStart = DistanceToRay(p, start);
        const float toEnd = DistanceToRay(p, start + direction * sweep);
        const float edge = std::min(toStart, toEnd);
        // A texel centre on the edge gets half coverage, one 0.2 texels inside gets 0.7, and from
        // half a texel away it is fully in or out.
        coverage = std::clamp(turned <= sweep ? 0.5f + edge : 0.5f - edge, 0.0f, 1.0f);
      }
      Rgba8 texel{255, 255, 255, 255};
      if (source) {
        // Samples the nearest source texel at the centre of each painted one, starting from the
        // sprite's corner in its texture. For 512 texels painted into 256, x = 0 reads texel 1 and
        // x = 1 reads texel 3.
        const int sx =
            static_cast<int>(sprite->uv.x * source->Width() + (x + 0.5f) * texels.x / width);
        const int sy =
            static_cast<int>(sprite->uv.y * source->Height() + (y + 0.5f) * texels.y / height);
        texel = source->At(std::clamp(sx, 0, source->Width() - 1),
                           std::clamp(sy, 0, source->Height() - 1));
      }
      texel.a = static_cast<uint8_t>(std::lround(texel.a * coverage));
      out.At(x, y) = texel;
    }
  }
}

// The pivot share may fall outside 0 to 1: a piece from 60 to 100 with the owner's pivot at 50
// gets -0.25. A piece without width or height takes 0.5 there instead of dividing by zero.
void AppendQuad(const QuadPlacement& placement, Box rect, const Texture* texture, Rect uv,
                Vec4 colour, const QuadStencil& stencil, std::vector<UiQuad>& out) {
  UiQuad quad;
  quad.rect = Rect{rect.min.x, rect.min.y, rect.size.x, rect.size.y};
  quad.texture = texture;
  quad.uv = uv;
  quad.color = colour;
  quad.rotation = placement.rotation;
  // The renderer turns each quad about its own pivot; the owner's pivot, as a share of this
  // piece, turns every piece together.
  quad.pivot = Vec2(rect.size.x > 0 ? (placement.pivot.x - rect.min.x) / rect.size.x : 0.5f,
                    rect.size.y > 0 ? (placement.pivot.y - rect.min.y) / rect.size.y : 0.5f);
  quad.stencil = stencil.op;
  quad.stencilRef = stencil.ref;
  quad.colorWrite = stencil.colorWrite;
  quad.clearMark = stencil.clearMark;
  out.push_back(quad);
}

void AppendImageQuads(const QuadPlacement& placement, const ImageLook& look,
                      const QuadStencil& stencil, std::vector<UiQuad>& out) {
  // A fully clear image is dropped only when it has no stencil work; a mask's quad must still be
  // added even if its colour is invisible.
  if (look.colour.a <= 0.0f && stencil.colorWrite && stencil.op == StencilOp::None) return;
  const bool sliceable = look.sprite && look.sprite->texture && look.sprite->border != Vec4(0.0f);
  switch (look.type) {
    case ImageType::Sliced:
      if (sliceable) {
        AppendSliced(placement, look, stencil, out);
        return;
      }
      // Without borders or a texture there is nothing to slice, so the image is drawn as a simple
      // one, preserveAspect included.
      break;
    case ImageType::Filled:
      AppendFilled(placement, look, stencil, out);
      return;
    case ImageType::Simple:
      break;
  }
  Box rect = placement.rect;
  if (look.preserveAspect && look.sprite) rect = FitAspect(rect, look.sprite->TexelSize());
  AppendQuad(placement, rect, SpriteTexture(look.sprite), SpriteUv(look.sprite), look.colour,
             stencil, out);
}

}  // namespace kw
