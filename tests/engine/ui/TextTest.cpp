// Checks the text stack: UTF-8, colour tags, wrapping, best fit and pixel-exact glyph placement.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Utf8.h"

namespace kw {
namespace {

// DecodeUtf8 and Utf8Length are run on the same rows because a limit counted with one must agree
// with the text produced by the other, broken input included.
TEST(Utf8, DecodesAndReplacesBrokenInput) {
  struct Case {
    std::string bytes;
    std::u32string codes;
  };
  // A malformed sequence gives one U+FFFD, not one per byte: ED A0 80 is three bytes but a single
  // mark. Decoding picks up again right after it, so the x behind the FF byte survives.
  const Case cases[] = {
      {"Rex", U"Rex"},
      {"Caf\xC3\xA9", U"Caf\u00E9"},
      {"\xF0\x9F\x90\xB6!", U"\U0001F436!"},
      {"a\xC3", U"a\uFFFD"},        // cut off mid-character
      {"\xC0\xAF", U"\uFFFD"},      // overlong '/'
      {"\xED\xA0\x80", U"\uFFFD"},  // a lone surrogate
      {"\xFFx", U"\uFFFDx"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeUtf8(c.bytes), c.codes) << c.bytes;
    EXPECT_EQ(Utf8Length(c.bytes), c.codes.size()) << c.bytes;
  }
  EXPECT_EQ(EncodeUtf8(U"Caf\u00E9 \U0001F436"), "Caf\xC3\xA9 \xF0\x9F\x90\xB6");
  // The 4 counts characters, not bytes. "Café" takes five bytes, so a cut after four bytes would
  // leave half of the é behind.
  EXPECT_EQ(Utf8Prefix("Caf\xC3\xA9s", 4), "Caf\xC3\xA9");
}

TEST(RichText, ColoursNestAndBrokenTagsShowAsTyped) {
  const Vec4 brown(0.3f, 0.2f, 0.1f, 1.0f);
  // Tags leave no entries of their own: X, P, the space, 5 and the exclamation mark make the five
  // characters. The space and the 5 lie between two coloured runs and fall back to the base colour
  // passed in.
  const auto chars = ParseRichText("<color=#BAF500>XP</color> 5<color=#FF000080>!</color>", brown);
  ASSERT_EQ(chars.size(), 5u);
  EXPECT_EQ(chars[0].code, U'X');
  EXPECT_NEAR(chars[0].colour.r, 0xBA / 255.0f, 1e-6);
  EXPECT_NEAR(chars[0].colour.g, 0xF5 / 255.0f, 1e-6);
  EXPECT_EQ(chars[2].colour, brown);
  // Eight hex digits carry alpha in the last pair, so 80 is 128 / 255, about 0.5.
  EXPECT_NEAR(chars[4].colour.a, 0x80 / 255.0f, 1e-6);

  // Two hex digits are no colour, so the opening tag stays as text, yet the closing tag is still
  // swallowed although nothing was opened.
  EXPECT_EQ(PlainText("<color=#12>a</color>"), "<color=#12>a");
  EXPECT_EQ(PlainText("a < b <b>c"), "a < b <b>c");
  EXPECT_EQ(PlainText("</color></color>x"), "x");  // stray closes never pop the base colour
  // With the second argument false, tags are not parsed at all and even a well-formed one is kept
  // as text.
  EXPECT_EQ(PlainText("<color=#FFFFFF>x", false), "<color=#FFFFFF>x");
}

// The escaped name is joined to real markup before parsing, so the tag in front must work while
// the name comes back character for character. A name that already holds an entity such as &lt;
// must keep those four characters and not turn into a bare bracket.
TEST(RichText, EscapedNamesShowLiterally) {
  for (std::string name : {"<color=#FF0000>Rex</color>", "Tom &amp; Jerry", "&lt;", "A<B&C"}) {
    const std::string shown = "<color=#BAF500>Hi</color> " + EscapeRichText(name);
    EXPECT_EQ(PlainText(shown), "Hi " + name);
  }
}

// These tests measure real glyphs, so without the font there is nothing to compare; the skip in
// SetUp also keeps the test bodies from using a null font.
class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font = Font::Default();
    if (!font) GTEST_SKIP() << "the interface font is not installed";
  }

  // Fields not set here keep their defaults, so a test names only the setting it is about. With
  // the default scale one unit is one pixel, which lets the tests compare glyph quads with atlas
  // texels directly.
  TextSettings Settings(Vec2 box, float size = 36.0f) {
    TextSettings settings;
    settings.font = font;
    settings.box = box;
    settings.fontSize = size;
    return settings;
  }

  FontPtr font;
};

TEST_F(TextLayoutTest, GlyphsKeepTheirPlaceInTheAtlasWhenItGrows) {
  // Start from an empty atlas, so that the growth happens during the second layout and not before
  // it.
  font->ClearGlyphs();
  const TextLayoutResult small = LayoutText("Hello", Settings({400, 100}));
  // Big letters fill the first texture halfway through this text, so the atlas grows under it.
  const TextLayoutResult big =
      LayoutText("ABCDEFGHIJKLMNOPQRSTUVWXYZ", Settings({20000, 400}, 220.0f));
  EXPECT_NE(small.atlasGeneration, font->Generation()) << "older layouts are told to redo";
  ASSERT_FALSE(big.glyphs.empty());
  for (const PlacedGlyph& glyph : big.glyphs) {
    const float height = static_cast<float>(glyph.texture->Height());
    // uv[3] is the glyph's height as a share of the texture, so multiplied by the texture's height
    // it must give the quad's height back. A share worked out before a growth would fail: 160
    // texels of 512 is 0.3125, which reads as 320 once the texture is 1024 high.
    EXPECT_NEAR(glyph.uv[3] * height, glyph.max.y - glyph.min.y, 0.01f) << glyph.index;
  }
  EXPECT_GT(font->Atlas().GetTexture()->Height(), GlyphAtlas::kStartSize);
}

TEST_F(TextLayoutTest, WrapsAtSpacesInsideTheBox) {
  TextSettings settings = Settings({300, 400});
  const auto result = LayoutText("Bath time for the muddiest puppy in the garden", settings);
  EXPECT_GT(result.lines, 1);
  EXPECT_TRUE(result.fits);
  for (const PlacedGlyph& glyph : result.glyphs) {
    EXPECT_GE(glyph.min.x, -2.0f);  // a glyph may lean a pixel or so left of its pen
    EXPECT_LE(glyph.max.x, 300.0f + 2.0f);
  }
  // Words stay whole: no line starts with a letter that followed another letter.
  const std::string plain = "Bath time for the muddiest puppy in the garden";
  // Counts line changes and holds no position, in spite of its name; one more than the count is
  // the number of lines.
  size_t previousLineY = 0;
  // Caret stop i stands in front of character i. When its y differs from the stop before it,
  // character i opens a new line, so character i - 1 must be a space. The final stop, behind the
  // last letter, is left out.
  for (size_t i = 1; i < result.caretStops.size() - 1; ++i) {
    if (result.caretStops[i].y != result.caretStops[i - 1].y) {
      EXPECT_EQ(plain[i - 1], ' ') << "line broke inside a word at " << i;
      ++previousLineY;
    }
  }
  EXPECT_EQ(static_cast<int>(previousLineY) + 1, result.lines);
}

TEST_F(TextLayoutTest, FitsIsFalseWhenTextSpillsOut) {
  struct Case {
    const char* text;
    Vec2 box;
    bool wrap;
    bool fits;
  };
  // The rows fail on width or on height in turn, because fits must cover both. The long word fails
  // on width alone, as wrapping has no space to break at. The size is 36 throughout, so one empty
  // line is too tall for a box of 10 but not for one of 60.
  const Case cases[] = {
      {"Feed", {400, 100}, true, true},
      {"Feed the dog now", {120, 100}, false, false},       // too wide, no wrapping
      {"Feed the dog now please", {200, 60}, true, false},  // wraps, then too tall
      {"Supercalifragilistic", {120, 400}, true, false},    // a word wider than the box
      {"", {10, 10}, true, false},                          // even an empty line needs height
      {"", {10, 60}, true, true},
  };
  for (const Case& c : cases) {
    TextSettings settings = Settings(c.box);
    settings.wrap = c.wrap;
    EXPECT_EQ(LayoutText(c.text, settings).fits, c.fits) << c.text;
  }
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
  TextSettings settings = Settings({260, 60});
  settings.bestFit = true;
  settings.minSize = 10;
  settings.maxSize = 80;
  const std::string text = "Rescue Quest";
  const auto result = LayoutText(text, settings);
  EXPECT_TRUE(result.fits);
  // The exact size depends on the font's metrics, so the bounds are loose. Staying under 80 shows
  // that the box stopped the search, not maxSize.
  EXPECT_LT(result.fontSize, 80.0f);
  EXPECT_GT(result.fontSize, 20.0f);
  // One unit more, with the search switched off, must spill over. Together with the fit above this
  // pins the result as the largest size to within one unit.
  TextSettings bigger = settings;
  bigger.bestFit = false;
  bigger.fontSize = result.fontSize + 1;
  EXPECT_FALSE(LayoutText(text, bigger).fits);

  settings.box = {20, 10};  // nothing fits: the smallest size, reported as not fitting
  const auto squeezed = LayoutText(text, settings);
  EXPECT_EQ(squeezed.fontSize, 10.0f);
  EXPECT_FALSE(squeezed.fits);
}

TEST_F(TextLayoutTest, RasterisesAtScreenPixelsOnTheGrid) {
  TextSettings settings = Settings({400, 100}, 30);
  const auto small = LayoutText("Hug", settings);
  settings.pixelsPerUnit = 2.0f;
  const auto large = LayoutText("Hug", settings);
  // The raster size is fontSize times pixelsPerUnit: 30 * 1 here and 30 * 2 below, while the size
  // in units stays the same.
  EXPECT_EQ(small.pixelSize, 30);
  EXPECT_EQ(large.pixelSize, 60);
  ASSERT_EQ(small.glyphs.size(), 3u);
  ASSERT_EQ(large.glyphs.size(), 3u);
  // Quads are in screen pixels, so the H is about twice as tall at scale 2. The slack of two
  // pixels allows for each height being rounded by itself.
  const float smallHeight = small.glyphs[0].max.y - small.glyphs[0].min.y;
  const float largeHeight = large.glyphs[0].max.y - large.glyphs[0].min.y;
  EXPECT_NEAR(largeHeight, smallHeight * 2, 2.0f);  // drawn big, not stretched from small
  for (const auto* result : {&small, &large}) {
    for (const PlacedGlyph& glyph : result->glyphs) {
      // A corner between two pixels would make texture filtering mix neighbouring texels and blur
      // the letter.
      EXPECT_EQ(glyph.min.x, std::round(glyph.min.x));
      EXPECT_EQ(glyph.min.y, std::round(glyph.min.y));
      // One texel of the atlas per screen pixel.
      const auto& texture = *font->Atlas().GetTexture();
      EXPECT_NEAR(glyph.uv[2] * texture.Width(), glyph.max.x - glyph.min.x, 1e-3);
    }
  }
}

TEST_F(TextLayoutTest, AlignsLinesAndBlocks) {
  TextSettings settings = Settings({500, 300});
  settings.align = TextAlign::MiddleCenter;
  const auto centred = LayoutText("Walk", settings);
  const float left = centred.glyphs.front().min.x;
  const float right = 500.0f - centred.glyphs.back().max.x;
  // Centring works on the pen's advance, while these gaps are measured to the ink of the W and the
  // k, so they may differ by a few pixels.
  EXPECT_NEAR(left, right, 6.0f);
  settings.align = TextAlign::LowerRight;
  const auto corner = LayoutText("Walk", settings);
  EXPECT_NEAR(corner.glyphs.back().max.x, 500.0f, 6.0f);
  // y runs upwards from the bottom of the box, so text aligned to the lower edge has a small
  // min.y.
  EXPECT_LT(corner.glyphs.front().min.y, 15.0f);
}

TEST_F(TextLayoutTest, TruncateDropsLinesBelowTheBox) {
  TextSettings settings = Settings({150, 100});
  settings.truncate = true;
  const auto result = LayoutText("one two three four five six", settings);
  // Dropping lines does not count as fitting: the caller still learns that some of the text is not
  // shown.
  EXPECT_FALSE(result.fits);
  EXPECT_GE(result.lines, 1);
  // A glyph may dip a little below the box, but the slack stays under half the font size of 36.
  for (const PlacedGlyph& glyph : result.glyphs) EXPECT_GE(glyph.min.y, -15.0f);
}

TEST_F(TextLayoutTest, AtlasGrowsWithoutMovingGlyphs) {
  TextSettings settings = Settings({4000, 4000}, 20);
  const auto first = LayoutText("A", settings);
  ASSERT_EQ(first.glyphs.size(), 1u);
  // This is the glyph's row in texels. The share in uv[1] changes when the texture gets taller,
  // but the row must not.
  const float v = first.glyphs[0].uv[1] * font->Atlas().GetTexture()->Height();
  const uint64_t generation = font->Atlas().Generation();
  // Sizes go up from 60 until the height leaves 512. If the atlas is already taller, the loop does
  // not run at all.
  for (int size = 60; size < 200 && font->Atlas().GetTexture()->Height() == 512; size += 20) {
    settings.fontSize = static_cast<float>(size);
    LayoutText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", settings);
  }
  EXPECT_GT(font->Atlas().GetTexture()->Height(), 512);
  settings.fontSize = 20;
  const auto again = LayoutText("A", settings);
  // The row is compared only while the generation is unchanged, since an older coordinate says
  // nothing about an atlas that has moved on.
  if (font->Atlas().Generation() == generation) {
    EXPECT_NEAR(again.glyphs[0].uv[1] * font->Atlas().GetTexture()->Height(), v, 1e-3);
  }
}

// Large screens rasterise large glyphs, so the atlas grows while labels are being laid out.
// Every glyph's texture coordinates must match the atlas it is drawn from, and a layout made
// before a growth must learn it is out of date (it would show other glyphs' texels).
TEST_F(TextLayoutTest, GlyphsStayRightWhileTheAtlasGrows) {
  // Reads the atlas as it is now, so it suits only a layout that has just been made. Both axes are
  // checked because the atlas can grow in width too, and the right edge must not pass 1, where a
  // glyph would run out of the texture.
  auto consistent = [this](const TextLayoutResult& layout) {
    const auto& texture = *font->Atlas().GetTexture();
    for (const PlacedGlyph& glyph : layout.glyphs) {
      const Vec2 size = glyph.max - glyph.min;
      if (std::abs(glyph.uv[2] * texture.Width() - size.x) > 1e-2f) return false;
      if (std::abs(glyph.uv[3] * texture.Height() - size.y) > 1e-2f) return false;
      if (glyph.uv[0] + glyph.uv[2] > 1.0f + 1e-6f) return false;
    }
    return true;
  };
  const TextLayoutResult early = LayoutText("Cash 300", Settings({4000, 4000}, 24));
  const uint64_t generation = font->Generation();
  // Taken from the font as it stands, since an earlier test may have left the atlas taller than at
  // its start.
  const int startHeight = font->Atlas().GetTexture()->Height();
  bool grew = false;
  for (int size = 90; size <= 330 && !grew; size += 30) {
    const auto big = LayoutText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                                Settings({40000, 4000}, static_cast<float>(size)));
    EXPECT_TRUE(consistent(big)) << size;
    grew = font->Atlas().GetTexture()->Height() != startHeight;
  }
  // Without a growth the checks below would prove nothing, so the test stops here.
  ASSERT_TRUE(grew);
  EXPECT_NE(font->Generation(), generation);  // the early layout is redone, not drawn stale
  EXPECT_NE(early.atlasGeneration, font->Generation());
  EXPECT_TRUE(consistent(LayoutText("Cash 300", Settings({4000, 4000}, 24))));
  // A glyph wider than the atlas widens it instead of spilling into the next row.
  const auto huge = LayoutText("W", Settings({4000, 4000}, 900));
  ASSERT_EQ(huge.glyphs.size(), 1u);
  EXPECT_GT(huge.glyphs[0].max.x - huge.glyphs[0].min.x, 512.0f);
  EXPECT_TRUE(consistent(huge));
}

TEST_F(TextLayoutTest, EmojiComeFromTheIconFontInTheirOwnColours) {
  if (!Font::Named(Font::kIconName)) GTEST_SKIP() << "the icon font is not installed";
  TextSettings settings = Settings({800, 100}, 40);
  const auto result = LayoutText("Rex \xF0\x9F\x90\xB6", settings);  // "Rex" and a dog's face
  // Three letters and the dog make four: the space moves the pen but places no glyph, which puts
  // the dog at index 3.
  ASSERT_EQ(result.glyphs.size(), 4u);
  const PlacedGlyph& dog = result.glyphs[3];
  EXPECT_TRUE(dog.icon);
  EXPECT_FALSE(result.glyphs[0].icon);
  EXPECT_NE(dog.texture, result.glyphs[0].texture);
  EXPECT_NEAR(dog.max.y - dog.min.y, 40 * 1.17f, 8.0f);  // scaled from its one bitmap size
  const Image& atlas = Font::Named(Font::kIconName)->Atlas().GetTexture()->Pixels();
  // The middle of the glyph in atlas pixels: with uv[0] 0.25, uv[2] 0.125 and an atlas 512 wide, x
  // is 0.3125 * 512 = 160.
  const int x = static_cast<int>((dog.uv[0] + dog.uv[2] / 2) * atlas.Width());
  const int y = static_cast<int>((dog.uv[1] + dog.uv[3] / 2) * atlas.Height());
  const Rgba8 middle = atlas.At(x, y);
  EXPECT_GT(middle.a, 200);
  EXPECT_FALSE(middle.r == middle.g && middle.g == middle.b);  // in colour, not white coverage
}

TEST_F(TextLayoutTest, CaretStopsFollowThePen) {
  TextSettings settings = Settings({800, 100});
  const auto result = LayoutText("ab\ncd", settings);
  // One stop in front of each of the five characters, the newline included, and one at the end.
  // Stop 2 follows the b and stop 3 precedes the c.
  ASSERT_EQ(result.caretStops.size(), 6u);
  EXPECT_LT(result.caretStops[0].x, result.caretStops[1].x);
  EXPECT_LT(result.caretStops[1].x, result.caretStops[2].x);
  EXPECT_GT(result.caretStops[2].y, result.caretStops[3].y);  // past the newline: next line
  EXPECT_EQ(result.caretStops[3].x, result.caretStops[0].x);
  EXPECT_GT(result.caretStops[5].x, result.caretStops[4].x);
}

}  // namespace
}  // namespace kw
