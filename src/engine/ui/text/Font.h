// A typeface rasterised on demand at the exact pixel size it is shown at, so text stays sharp at
// any screen size.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/text/GlyphAtlas.h"

namespace kw {

// Vertical measures of a face at one pixel size, in pixels; the descender is negative.
struct FaceMetrics {
  float ascender = 0.0f;
  float descender = 0.0f;
  float lineHeight = 0.0f;
};

// One rasterised glyph: where it sits in the atlas and how it hangs off the pen, in pixels.
struct Glyph {
  AtlasRect rect;
  int left = 0;  // from the pen to the bitmap's left edge
  int top = 0;   // from the baseline up to the bitmap's top edge
  float advance = 0.0f;
  bool colour = false;                // an icon in its own colours, not tinted by the label
  const GlyphAtlas* atlas = nullptr;  // where it lives: its own font's, or the fallback's
};

class Font {
 public:
  // The typeface the interface uses everywhere, and the one that draws what it lacks (emoji a
  // player types into a name, icons in texts).
  static constexpr const char* kDefaultName = "Quicksand Bold";
  static constexpr const char* kIconName = "Noto Color Emoji";

  // Opens a font file; null (and `error` says why) when it is missing or not a font.
  static std::shared_ptr<Font> Load(const std::string& path, std::string* error = nullptr);
  // A font by its name ("Quicksand Bold"), loaded once per run; null when it is not installed.
  // Names are looked up among the installed fonts, never used as paths.
  static std::shared_ptr<Font> Named(std::string_view name);
  static std::shared_ptr<Font> Default() { return Named(kDefaultName); }

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Name() const;
  FaceMetrics Metrics(int pixelSize);
  bool Has(char32_t code);
  // The pen's advance after `code`, in pixels, without rasterising it.
  float Advance(char32_t code, int pixelSize);
  float Kerning(char32_t left, char32_t right, int pixelSize);
  // The glyph at that size, rasterised into the atlas the first time; null when the atlas is
  // full (clear it and lay the text out again).
  const Glyph* Rasterise(char32_t code, int pixelSize);

  GlyphAtlas& Atlas();
  // Changes whenever a glyph laid out before may have moved (its atlas or the fallback's was
  // cleared).
  uint64_t Generation() const;
  // Forgets every rasterised glyph, e.g. when the atlas is full of sizes no longer shown.
  void ClearGlyphs();
  // The font asked for characters this one lacks.
  void SetFallback(std::shared_ptr<Font> fallback);

 private:
  struct Impl;
  explicit Font(std::unique_ptr<Impl> impl);
  const Glyph* RasteriseStrike(char32_t code, int pixelSize);
  std::unique_ptr<Impl> impl_;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace kw
