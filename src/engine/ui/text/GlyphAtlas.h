// One texture that holds the rasterised glyphs of a font, packed in shelves, at every size in use.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/graphics/Texture.h"

namespace kw {

// A block of texels in the atlas, from its bottom-left corner.
struct AtlasRect {
  int x = 0, y = 0, width = 0, height = 0;
};

class GlyphAtlas {
 public:
  static constexpr int kStartSize = 512;
  static constexpr int kMaxSize = 4096;
  static constexpr int kPadding = 1;  // texels between glyphs, so linear filtering never bleeds

  GlyphAtlas();

  // Finds room for `width` x `height` texels, growing the texture as needed. False when even the
  // largest texture is full: the caller then calls Clear() and lays its text out again.
  bool Reserve(int width, int height, AtlasRect& where);
  // Writes 8-bit coverage, rows top-down as rasterisers give them, as white with that alpha.
  void Write(const AtlasRect& where, const uint8_t* coverage, int pitch);
  // Writes straight-alpha RGBA texels (colour icons), rows top-down.
  void WriteRgba(const AtlasRect& where, const uint8_t* rgba, int pitch);
  // Forgets every glyph; Generation() changes so cached layouts know to redo themselves.
  void Clear();
  // Moves on whenever texture coordinates given out before are no longer right: a clear, or a
  // growth of the texture.

  const TexturePtr& GetTexture() const { return texture_; }
  // Changes whenever texture coordinates handed out before are no longer right (cleared, grown).
  uint64_t Generation() const { return generation_; }
  // Counts growths and clears of every atlas: a drawing pass that saw it move lays out again,
  // so no quad of the frame keeps coordinates of the old size.
  static uint64_t Changes();
  // `rect`'s texture coordinates at the atlas's present size: {u, v, width, height}.
  void Uv(const AtlasRect& rect, float out[4]) const;

 private:
  bool Grow();

  TexturePtr texture_;
  uint64_t generation_ = 1;
  int shelfY_ = 0;       // bottom of the open shelf
  int shelfHeight_ = 0;  // tallest glyph on it
  int cursorX_ = 0;      // next free column on it
};

}  // namespace kw
