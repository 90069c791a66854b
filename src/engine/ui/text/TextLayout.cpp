// Line breaking, best fit and glyph placement for labels.
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text/RichText.h"

namespace kw {
namespace {

// Rounding leaves half a pixel of slack; more than that and the text is visibly out of its box.
constexpr float kSlackPixels = 0.5f;

struct Line {
  size_t begin = 0;
  size_t end = 0;  // one past the last character shown on the line
  float width = 0.0f;
};

struct Breaking {
  std::vector<Line> lines;
  bool brokeWord = false;
};

int PixelSize(float units, float pixelsPerUnit) {
  return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
}

bool IsSpace(char32_t code) { return code == U' ' || code == U'\t'; }

class LineBreaker {
 public:
  LineBreaker(const std::vector<StyledChar>& chars, Font& font, int pixelSize)
      : chars_(chars), font_(font), pixelSize_(pixelSize) {}

  // Width of [begin, end) without its trailing spaces, which never push a line wider.
  float Measure(size_t begin, size_t end) const {
    while (end > begin && IsSpace(chars_[end - 1].code)) --end;
    float width = 0.0f;
    for (size_t i = begin; i < end; ++i) width += Step(i, begin);
    return width;
  }

  Breaking Break(float maxWidth, bool wrap) const {
    Breaking out;
    size_t start = 0;
    size_t lastSpace = SIZE_MAX;
    float width = 0.0f;
    for (size_t i = 0; i < chars_.size(); ++i) {
      const char32_t code = chars_[i].code;
      if (code == U'\n') {
        out.lines.push_back({start, i, Measure(start, i)});
        start = i + 1, lastSpace = SIZE_MAX, width = 0.0f;
        continue;
      }
      const float step = Step(i, start);
      if (IsSpace(code)) {
        lastSpace = i;
        width += step;
        continue;
      }
      if (wrap && i > start && width + step > maxWidth + kSlackPixels) {
        if (lastSpace != SIZE_MAX) {
          out.lines.push_back({start, lastSpace, Measure(start, lastSpace)});
          start = lastSpace + 1;
          while (start < i && IsSpace(chars_[start].code)) ++start;
        } else {
          out.lines.push_back({start, i, Measure(start, i)});
          out.brokeWord = true;
          start = i;
        }
        lastSpace = SIZE_MAX;
        width = Measure(start, i);
        width += Step(i, start);
        continue;
      }
      width += step;
    }
    out.lines.push_back({start, chars_.size(), Measure(start, chars_.size())});
    return out;
  }

  // The advance of character i, with kerning against its left neighbour on the same line.
  float Step(size_t i, size_t lineBegin) const {
    float step = font_.Advance(chars_[i].code, pixelSize_);
    if (i > lineBegin) step += font_.Kerning(chars_[i - 1].code, chars_[i].code, pixelSize_);
    return step;
  }

 private:
  const std::vector<StyledChar>& chars_;
  Font& font_;
  int pixelSize_;
};

struct Block {
  Breaking breaking;
  FaceMetrics metrics;
  float lineStep = 0.0f;
  size_t shownLines = 0;
  float height = 0.0f;
  bool fits = true;
};

float BlockHeight(const FaceMetrics& metrics, float lineStep, size_t lines) {
  if (lines == 0) return 0.0f;
  return metrics.ascender - metrics.descender + lineStep * static_cast<float>(lines - 1);
}

// Breaks and measures the text at one pixel size without rasterising anything.
Block Measure(const std::vector<StyledChar>& chars, Font& font, int pixelSize,
              const TextSettings& settings) {
  const Vec2 box = settings.box * settings.pixelsPerUnit;
  Block block;
  block.metrics = font.Metrics(pixelSize);
  block.lineStep = std::round(block.metrics.lineHeight * settings.lineSpacing);
  block.breaking = LineBreaker(chars, font, pixelSize).Break(box.x, settings.wrap);
  const auto& lines = block.breaking.lines;
  block.shownLines = lines.size();
  if (settings.truncate) {
    // At least one line stays: an empty label would hide the fault instead of showing it.
    while (block.shownLines > 1 &&
           BlockHeight(block.metrics, block.lineStep, block.shownLines) > box.y + kSlackPixels) {
      --block.shownLines;
    }
  }
  block.height = BlockHeight(block.metrics, block.lineStep, block.shownLines);
  block.fits = !block.breaking.brokeWord && block.shownLines == lines.size() &&
               BlockHeight(block.metrics, block.lineStep, lines.size()) <= box.y + kSlackPixels;
  for (const Line& line : lines) block.fits = block.fits && line.width <= box.x + kSlackPixels;
  return block;
}

int ChoosePixelSize(const std::vector<StyledChar>& chars, Font& font,
                    const TextSettings& settings) {
  if (!settings.bestFit) return PixelSize(settings.fontSize, settings.pixelsPerUnit);
  int low = PixelSize(settings.minSize, settings.pixelsPerUnit);
  int high = std::max(low, PixelSize(settings.maxSize, settings.pixelsPerUnit));
  if (Measure(chars, font, high, settings).fits) return high;
  // Fitting is monotonic in size for all practical text: bisect for the largest size that fits.
  while (low < high) {
    const int mid = (low + high + 1) / 2;
    if (Measure(chars, font, mid, settings).fits) {
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  return low;
}

float AlignX(TextAlign align, float boxWidth, float lineWidth) {
  switch (align) {
    case TextAlign::UpperCenter:
    case TextAlign::MiddleCenter:
    case TextAlign::LowerCenter:
      return std::round((boxWidth - lineWidth) * 0.5f);
    case TextAlign::UpperRight:
    case TextAlign::MiddleRight:
    case TextAlign::LowerRight:
      return std::round(boxWidth - lineWidth);
    default:
      return 0.0f;
  }
}

float BlockTop(TextAlign align, float boxHeight, float blockHeight) {
  switch (align) {
    case TextAlign::MiddleLeft:
    case TextAlign::MiddleCenter:
    case TextAlign::MiddleRight:
      return std::round((boxHeight + blockHeight) * 0.5f);
    case TextAlign::LowerLeft:
    case TextAlign::LowerCenter:
    case TextAlign::LowerRight:
      return blockHeight;
    default:
      return boxHeight;
  }
}

// Places the glyphs of a measured block; false if the atlas ran out of room on the way.
bool Place(const std::vector<StyledChar>& chars, Font& font, int pixelSize, const Block& block,
           const TextSettings& settings, TextLayoutResult& out) {
  const Vec2 box = settings.box * settings.pixelsPerUnit;
  const LineBreaker breaker(chars, font, pixelSize);
  const float top = BlockTop(settings.align, box.y, block.height);
  out.glyphs.clear();
  out.caretStops.assign(chars.size() + 1, Vec2(0.0f, top - block.metrics.ascender));
  float widest = 0.0f;
  for (size_t l = 0; l < block.shownLines; ++l) {
    const Line& line = block.breaking.lines[l];
    const float baseline = top - block.metrics.ascender - block.lineStep * static_cast<float>(l);
    float pen = AlignX(settings.align, box.x, line.width);
    widest = std::max(widest, line.width);
    for (size_t i = line.begin; i < line.end; ++i) {
      out.caretStops[i] = Vec2(std::round(pen), baseline);
      const Glyph* glyph = font.Rasterise(chars[i].code, pixelSize);
      if (!glyph) return false;
      if (i > line.begin) pen += font.Kerning(chars[i - 1].code, chars[i].code, pixelSize);
      if (glyph->rect.width > 0) {
        PlacedGlyph placed;
        placed.min = Vec2(std::round(pen) + static_cast<float>(glyph->left),
                          baseline + static_cast<float>(glyph->top - glyph->rect.height));
        placed.max = placed.min + Vec2(glyph->rect.width, glyph->rect.height);
        const GlyphAtlas& atlas = glyph->atlas ? *glyph->atlas : font.Atlas();
        atlas.Uv(glyph->rect, placed.uv);
        placed.texture = atlas.GetTexture().get();
        placed.colour = glyph->colour ? Vec4(1.0f, 1.0f, 1.0f, chars[i].colour.a) : chars[i].colour;
        placed.icon = glyph->colour;
        placed.index = i;
        out.glyphs.push_back(placed);
      }
      pen += breaker.Step(i, i);  // the kerning was added above
    }
    // Characters the break swallowed (spaces, the newline) leave the caret at the line's end.
    const size_t next =
        l + 1 < block.breaking.lines.size() ? block.breaking.lines[l + 1].begin : chars.size() + 1;
    for (size_t i = line.end; i < next && i <= chars.size(); ++i) {
      out.caretStops[i] = Vec2(std::round(pen), baseline);
    }
  }
  out.extent = Vec2(widest, block.height);
  return true;
}

}  // namespace

TextLayoutResult LayoutText(std::string_view text, const TextSettings& given) {
  TextSettings settings = given;
  if (!(settings.pixelsPerUnit > 0.0f)) settings.pixelsPerUnit = 1.0f;  // hidden by a zero scale
  TextLayoutResult out;
  FontPtr font = settings.font ? settings.font : Font::Default();
  if (!font) {
    out.fits = false;
    return out;
  }
  const std::vector<StyledChar> chars = ParseRichText(text, settings.colour, settings.richText);
  const int pixelSize = ChoosePixelSize(chars, *font, settings);
  const Block block = Measure(chars, *font, pixelSize, settings);
  // Texture coordinates are taken glyph by glyph, so an atlas that grew or was cleared partway
  // leaves the earlier ones wrong: place again, now that every glyph has its room. When the
  // atlas is full of sizes that may no longer be shown, it starts afresh, once.
  bool cleared = false;
  for (int attempt = 0; attempt < 4; ++attempt) {
    const uint64_t before = font->Generation();
    out.glyphs.clear();
    const bool placed = Place(chars, *font, pixelSize, block, settings, out);
    if (!placed && !cleared) {
      font->ClearGlyphs();
      cleared = true;
      continue;
    }
    if (font->Generation() == before || !placed) break;
  }
  out.pixelSize = pixelSize;
  out.fontSize = static_cast<float>(pixelSize) / settings.pixelsPerUnit;
  out.lines = static_cast<int>(block.shownLines);
  out.fits = block.fits;
  out.atlasGeneration = font->Generation();
  return out;
}

float BestFitSize(std::string_view text, const TextSettings& given) {
  TextSettings settings = given;
  if (!(settings.pixelsPerUnit > 0.0f)) settings.pixelsPerUnit = 1.0f;
  FontPtr font = settings.font ? settings.font : Font::Default();
  if (!font) return settings.fontSize;
  const std::vector<StyledChar> chars = ParseRichText(text, settings.colour, settings.richText);
  return static_cast<float>(ChoosePixelSize(chars, *font, settings)) / settings.pixelsPerUnit;
}

}  // namespace kw
