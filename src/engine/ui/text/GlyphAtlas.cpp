// Shelf packing of glyphs into a growing texture.
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>

namespace kw {
namespace {

uint64_t gChanges = 0;

}  // namespace

uint64_t GlyphAtlas::Changes() { return gChanges; }

GlyphAtlas::GlyphAtlas()
    : texture_(std::make_shared<Texture>(Image(kStartSize, kStartSize), "glyphs")) {
  // Glyphs are drawn at their exact pixel size; mipmaps would only blur them.
  texture_->sampler.mipmaps = false;
  texture_->sampler.wrapU = texture_->sampler.wrapV = TextureWrap::Clamp;
}

bool GlyphAtlas::Reserve(int width, int height, AtlasRect& where) {
  const int w = width + kPadding;
  const int h = height + kPadding;
  if (w > kMaxSize || h > kMaxSize) return false;
  while (w > texture_->Width()) {
    if (!Grow()) return false;
  }
  if (cursorX_ + w > texture_->Width()) {  // the shelf is full: open a new one above it
    shelfY_ += shelfHeight_;
    shelfHeight_ = 0;
    cursorX_ = 0;
  }
  while (shelfY_ + h > texture_->Height()) {
    if (!Grow()) return false;
  }
  where = {cursorX_, shelfY_, width, height};
  cursorX_ += w;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

// Doubles the height, or the width once the atlas is twice as tall as wide, so large screens
// (whose glyphs are large) get room both ways. Every glyph keeps its texels, but texture
// coordinates change with the size: the generation moves on so layouts made before redo theirs.
bool GlyphAtlas::Grow() {
  const Image& old = texture_->Pixels();
  const bool wider = old.Height() >= 2 * old.Width() || old.Height() >= kMaxSize;
  if (wider && old.Width() >= kMaxSize) return false;
  Image grown(wider ? old.Width() * 2 : old.Width(), wider ? old.Height() : old.Height() * 2);
  for (int y = 0; y < old.Height(); ++y) {
    std::copy(old.Data() + static_cast<ptrdiff_t>(y) * old.Width(),
              old.Data() + static_cast<ptrdiff_t>(y + 1) * old.Width(),
              grown.Data() + static_cast<ptrdiff_t>(y) * grown.Width());
  }
  texture_->SetPixels(std::move(grown));
  ++generation_;
  ++gChanges;
  return true;
}

void GlyphAtlas::Write(const AtlasRect& where, const uint8_t* coverage, int pitch) {
  Image& image = texture_->Pixels();
  for (int row = 0; row < where.height; ++row) {
    const uint8_t* source = coverage + static_cast<ptrdiff_t>(row) * pitch;
    const int y = where.y + where.height - 1 - row;
    for (int x = 0; x < where.width; ++x) image.At(where.x + x, y) = {255, 255, 255, source[x]};
  }
  texture_->MarkChanged();
}

void GlyphAtlas::WriteRgba(const AtlasRect& where, const uint8_t* rgba, int pitch) {
  Image& image = texture_->Pixels();
  for (int row = 0; row < where.height; ++row) {
    const uint8_t* source = rgba + static_cast<ptrdiff_t>(row) * pitch;
    const int y = where.y + where.height - 1 - row;
    for (int x = 0; x < where.width; ++x) {
      const uint8_t* t = source + x * 4;
      image.At(where.x + x, y) = {t[0], t[1], t[2], t[3]};
    }
  }
  texture_->MarkChanged();
}

void GlyphAtlas::Clear() {
  texture_->SetPixels(Image(kStartSize, kStartSize));
  shelfY_ = shelfHeight_ = cursorX_ = 0;
  ++generation_;
  ++gChanges;
}

void GlyphAtlas::Uv(const AtlasRect& rect, float out[4]) const {
  const float w = static_cast<float>(texture_->Width());
  const float h = static_cast<float>(texture_->Height());
  out[0] = static_cast<float>(rect.x) / w;
  out[1] = static_cast<float>(rect.y) / h;
  out[2] = static_cast<float>(rect.width) / w;
  out[3] = static_cast<float>(rect.height) / h;
}

}  // namespace kw
