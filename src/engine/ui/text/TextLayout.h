// Lays a label's text out in its box: word wrap, alignment, line spacing, best-fit shrinking and
// colour tags, in whole screen pixels so every glyph lands on the pixel grid.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/text/Font.h"

namespace kw {

enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct TextSettings {
  FontPtr font;                // null: the default font
  float fontSize = 36.0f;      // in layout units (1920x1080 reference pixels)
  float pixelsPerUnit = 1.0f;  // how many screen pixels one unit covers now
  Vec2 box{0.0f};              // the label's rectangle in units
  TextAlign align = TextAlign::UpperLeft;
  bool wrap = true;       // break lines at spaces to stay inside the box's width
  bool truncate = false;  // drop lines that fall below the box instead of spilling over
  bool bestFit = false;   // shrink from `maxSize` down to `minSize` until the text fits
  float minSize = 10.0f;
  float maxSize = 40.0f;
  float lineSpacing = 1.0f;  // a share of the face's line height
  bool richText = true;
  Vec4 colour{1.0f};
};

// A glyph's quad in pixels from the box's bottom-left corner.
struct PlacedGlyph {
  Vec2 min{0.0f};
  Vec2 max{0.0f};
  float uv[4] = {0.0f, 0.0f, 0.0f, 0.0f};  // u, v, width, height in `texture`
  const Texture* texture = nullptr;        // the atlas it lives in
  bool icon = false;  // in its own colours: the label's colour fades it but does not tint it
  Vec4 colour{1.0f};
  size_t index = 0;  // which visible character it shows
};

struct TextLayoutResult {
  std::vector<PlacedGlyph> glyphs;
  float fontSize = 0.0f;  // units actually used (after best fit)
  int pixelSize = 0;
  Vec2 extent{0.0f};  // pixels that the text covers, across and down
  int lines = 0;
  // False when anything spills out of the box, a line was dropped, or a word had to be cut
  // because it is wider than the box.
  bool fits = true;
  uint64_t atlasGeneration = 0;
  // Pixel x of the pen after each visible character, for the input field's caret, and the
  // baseline of the line it is on.
  std::vector<Vec2> caretStops;
};

TextLayoutResult LayoutText(std::string_view text, const TextSettings& settings);

// The font size in units that best fit would choose, without placing anything.
float BestFitSize(std::string_view text, const TextSettings& settings);

}  // namespace kw
