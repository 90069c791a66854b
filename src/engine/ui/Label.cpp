// Text labels.
#include "engine/ui/Label.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/text/RichText.h"

namespace kw {
namespace {

// The interface's dark brown.
constexpr Color kTextBrown{0.29f, 0.18f, 0.11f, 1.0f};

// Cached reuses a layout only while this returns true. A new setting that affects layout must be
// compared here too, or changing it alone would leave the old layout in use. Floats are compared
// exactly.
bool SameSettings(const TextSettings& a, const TextSettings& b) {
  return a.font == b.font && a.fontSize == b.fontSize && a.pixelsPerUnit == b.pixelsPerUnit &&
         a.box == b.box && a.align == b.align && a.wrap == b.wrap && a.truncate == b.truncate &&
         a.bestFit == b.bestFit && a.minSize == b.minSize && a.maxSize == b.maxSize &&
         a.lineSpacing == b.lineSpacing && a.richText == b.richText && a.colour == b.colour;
}

}  // namespace

// Both members come from Graphic, so a label's different defaults have to be assigned here rather
// than in its own declaration.
Label::Label() {
  color = kTextBrown;
  raycastTarget = false;  // words on a button let the touch through to it
}

void Label::Describe(Type<Label>& type) {
  type.Field("text", &Label::text)
      .Field("color", &Label::color)
      .Field("raycastTarget", &Label::raycastTarget)
      .Field("font", &Label::font)
      .Field("fontSize", &Label::fontSize)
      .Field("alignment", &Label::alignment)
      .Field("wrap", &Label::wrap)
      .Field("truncate", &Label::truncate)
      .Field("bestFit", &Label::bestFit)
      .Field("minSize", &Label::minSize)
      .Field("maxSize", &Label::maxSize)
      .Field("lineSpacing", &Label::lineSpacing)
      .Field("richText", &Label::richText);
}

// Escaping is decided by richText at the time of the call, so set richText first; switching it
// later does not convert text already stored.
void Label::SetLiteral(const std::string& value) {
  text = richText ? EscapeRichText(value) : value;
}

std::string Label::VisibleText() const { return PlainText(text, richText); }

// A label without a rectangle keeps the default box of TextSettings.
TextSettings Label::Settings(float pixelsPerUnit) const {
  TextSettings settings;
  settings.font = Font::Named(font);
  settings.fontSize = fontSize;
  settings.pixelsPerUnit = pixelsPerUnit;
  if (const RectTransform* rect = Rectangle()) settings.box = rect->Size();
  settings.align = alignment;
  settings.wrap = wrap;
  settings.truncate = truncate;
  settings.bestFit = bestFit;
  settings.minSize = minSize;
  settings.maxSize = maxSize;
  settings.lineSpacing = lineSpacing;
  settings.richText = richText;
  // Leaving the label's colour out also means that recolouring does not invalidate a cached
  // layout.
  settings.colour = Vec4(1.0f);  // the label's colour multiplies in when drawn
  return settings;
}

// Lays the text out again only when the text, a setting or the font's generation differs from what
// the cache holds. The returned reference points into that cache, so the next relayout through the
// same cache overwrites what it refers to.
const TextLayoutResult& Label::Cached(Cache& cache, const TextSettings& settings) {
  const uint64_t generation = settings.font ? settings.font->Generation() : 0;
  if (!cache.valid || cache.text != text || cache.generation != generation ||
      !SameSettings(cache.settings, settings)) {
    cache.result = LayoutText(text, settings);
    cache.text = text;
    cache.settings = settings;
    // Kept from the result rather than from the value read before LayoutText, so later calls
    // compare against the generation the result itself reports.
    cache.generation = cache.result.atlasGeneration;
    cache.valid = true;
  }
  return cache.result;
}

// Remembers the scale because Fits and Sizes are given none; until the first call they work at 1
// pixel per unit.
const TextLayoutResult& Label::Layout(float pixelsPerUnit) {
  lastPixelsPerUnit_ = pixelsPerUnit;
  return Cached(drawn_, Settings(pixelsPerUnit));
}

bool Label::Fits() { return Layout(lastPixelsPerUnit_).fits; }

void Label::Draw(const QuadPlacement& placement, UiDrawContext& context) {
  const TextLayoutResult& layout = Layout(placement.unitsToPixels);
  const TextSettings settings = drawn_.settings;
  if (layout.glyphs.empty() || !settings.font) return;
  const Vec4 colour = DrawColour(context);
  // Whole pixels: the glyphs were rasterised for the pixel grid and must land on it.
  const Vec2 origin(std::round(placement.rect.min.x), std::round(placement.rect.min.y));
  for (const PlacedGlyph& glyph : layout.glyphs) {
    const Box box{origin + glyph.min, glyph.max - glyph.min};
    const Rect uv{glyph.uv[0], glyph.uv[1], glyph.uv[2], glyph.uv[3]};
    // Icons keep their own colours and take only the label's opacity.
    const Vec4 tint = glyph.icon ? Vec4(1.0f, 1.0f, 1.0f, colour.a) : colour;
    AppendQuad(placement, box, glyph.texture, uv, glyph.colour * tint, context.stencil,
               *context.out);
  }
}

// Measuring has its own two caches, so it never pushes out the layout kept for drawing.
LayoutSizes Label::Sizes() {
  // Preferred: one line as wide as the text wants, and as tall as it wraps at the present width.
  TextSettings settings = Settings(lastPixelsPerUnit_);
  TextSettings oneLine = settings;
  oneLine.wrap = false;
  oneLine.bestFit = false;
  // A box this large keeps its edges from limiting the measured line.
  oneLine.box = Vec2(1e6f);
  const float width = Cached(measured_, oneLine).extent.x / lastPixelsPerUnit_;
  TextSettings wrapped = settings;
  wrapped.box.y = 1e6f;
  wrapped.bestFit = false;
  const float height = Cached(wrapped_, wrapped).extent.y / lastPixelsPerUnit_;
  LayoutSizes sizes;
  // Extents are in pixels and are divided back to units, then rounded up so the box is not a
  // fraction too small: 101 pixels at 2 per unit is 50.5, which becomes 51.
  sizes.preferred = Vec2(std::ceil(width), std::ceil(height));
  return sizes;
}

}  // namespace kw
