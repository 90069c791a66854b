// Checks anchored rectangles, canvas scaling and the quads that images turn into.
#include <gtest/gtest.h>

#include "engine/ui/ImageQuads.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ShapeSprites.h"

namespace kw {
namespace {

// Anchors are fractions of the parent, the pivot is a fraction of the box itself, and y counts up
// from the bottom. The size is the anchors' span plus the last pair of numbers.
TEST(RectMath, AnchorsPinOrStretch) {
  const Box parent{{0, 0}, {1920, 1080}};
  struct Case {
    const char* what;
    Anchoring anchoring;
    Box expected;
  };
  // The corner case has its lower edge at 1080 - 72 - 120 = 888, because a pivot of (0, 1) hangs
  // the box from its top. The stretched case is 1920 - 40 = 1880 wide, which leaves 20 on either
  // side.
  const Case cases[] = {
      {"centred",
       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}},
       {{860, 490}, {200, 100}}},
      {"top-left corner", {{0, 1}, {0, 1}, {0, 1}, {72, -72}, {120, 120}}, {{72, 888}, {120, 120}}},
      {"stretched with margins",
       {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}},
       {{20, 20}, {1880, 1040}}},
      {"bottom bar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 150}}, {{0, 10}, {1920, 150}}},
  };
  for (const Case& c : cases) {
    const Box box = PlaceInParent(c.anchoring, parent);
    EXPECT_EQ(box.min, c.expected.min) << c.what;
    EXPECT_EQ(box.size, c.expected.size) << c.what;
  }
}

// A match of 0 takes the width's ratio to the reference and 1 takes the height's; values between
// mix the two as powers, not as a plain average.
TEST(RectMath, ScaleFactorBlendsWidthAndHeight) {
  const Vec2 reference(1920, 1080);
  struct Case {
    Vec2 screen;
    float match;
    float scale;
  };
  // On 3840x1080 the ratios are 2 and 1, so a match of 0.5 gives sqrt(2 * 1), about 1.414, where
  // an average would give 1.5. A screen of no size yields 1, not 0.
  const Case cases[] = {
      {{1280, 720}, 0, 2.0f / 3},
      {{1280, 720}, 1, 2.0f / 3},
      {{2340, 1080}, 1, 1.0f},
      {{2340, 1080}, 0, 2340.0f / 1920},
      {{3840, 1080}, 0.5f, std::sqrt(2.0f)},
      {{0, 0}, 0, 1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(CanvasScaleFactor(c.screen, reference, c.match), c.scale, 1e-4)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
}

TEST(ImageQuads, SlicedCornersKeepTheirSize) {
  const SpritePtr card = RoundedRectSprite(20);
  QuadPlacement placement;
  placement.rect = {{100, 100}, {400, 200}};
  placement.unitsToPixels = 1.5f;  // a large screen: corners grow with the canvas, not the card
  ImageLook look;
  look.sprite = card.get();
  look.type = ImageType::Sliced;
  std::vector<UiQuad> quads;
  AppendImageQuads(placement, look, {}, quads);
  ASSERT_EQ(quads.size(), 9u);
  // The border is in sprite pixels: dividing by pixelsPerUnit gives layout units, and the factor
  // 1.5 turns those into screen pixels.
  const float corner = card->border.x / card->pixelsPerUnit * 1.5f;
  EXPECT_FLOAT_EQ(quads[0].rect.width, corner);
  EXPECT_FLOAT_EQ(quads[0].rect.height, corner);
  EXPECT_FLOAT_EQ(quads[4].rect.width, 400 - 2 * corner);
  // The nine areas must add up to the whole card, so a gap or an overlap would change the sum.
  float area = 0;
  for (const UiQuad& q : quads) area += q.rect.width * q.rect.height;
  EXPECT_NEAR(area, 400 * 200, 1e-2);

  placement.rect.size = {10, 10};  // smaller than its corners: they shrink, nothing overlaps
  quads.clear();
  AppendImageQuads(placement, look, {}, quads);
  float width = 0;
  // Only the bottom row starts at the rect's own y of 100, so this adds up one row's widths.
  // Corners kept at full size would push it past 10.
  for (const UiQuad& q : quads) width += q.rect.y == 100 ? q.rect.width : 0.0f;
  EXPECT_NEAR(width, 10, 1e-3);
}

TEST(ImageQuads, FillCropsPictureAndRect) {
  Sprite bar;
  bar.texture = std::make_shared<Texture>(Image(64, 16));
  QuadPlacement placement;
  placement.rect = {{0, 0}, {200, 40}};
  ImageLook look;
  look.sprite = &bar;
  look.type = ImageType::Filled;
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    Rect rect;
    Rect uv;
  };
  // From the end, a quarter of 200 is 50 pixels starting at 150, and the picture is cropped alike
  // from 0.75 on, so it is cut off, not squeezed. An amount of 7 counts as 1.
  const Case cases[] = {
      {FillMethod::Horizontal, kFillFromStart, 0.25f, {0, 0, 50, 40}, {0, 0, 0.25f, 1}},
      {FillMethod::Horizontal, kFillFromEnd, 0.25f, {150, 0, 50, 40}, {0.75f, 0, 0.25f, 1}},
      {FillMethod::Vertical, kFillFromStart, 0.5f, {0, 0, 200, 20}, {0, 0, 1, 0.5f}},
      {FillMethod::Horizontal, kFillFromStart, 7.0f, {0, 0, 200, 40}, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    look.fillMethod = c.method;
    look.fillOrigin = c.origin;
    look.fillAmount = c.amount;
    std::vector<UiQuad> quads;
    AppendImageQuads(placement, look, {}, quads);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0].rect.x, c.rect.x);
    EXPECT_FLOAT_EQ(quads[0].rect.width, c.rect.width);
    EXPECT_FLOAT_EQ(quads[0].rect.height, c.rect.height);
    EXPECT_FLOAT_EQ(quads[0].uv.x, c.uv.x);
    EXPECT_FLOAT_EQ(quads[0].uv.width, c.uv.width);
    EXPECT_FLOAT_EQ(quads[0].uv.height, c.uv.height);
  }
  // An empty bar adds no quad at all, not one of zero width.
  look.fillAmount = 0;
  std::vector<UiQuad> none;
  AppendImageQuads(placement, look, {}, none);
  EXPECT_TRUE(none.empty());
}

TEST(ImageQuads, ASlicedBarFillsByGrowingWithItsEndsWhole) {
  const SpritePtr pill = RoundedRectSprite(20);
  QuadPlacement placement;
  placement.rect = {{0, 0}, {400, 40}};
  ImageLook look;
  look.sprite = pill.get();
  look.type = ImageType::Filled;
  look.fillAmount = 0.5f;
  std::vector<UiQuad> quads;
  AppendImageQuads(placement, look, {}, quads);
  // More than one quad means the bar is still sliced: its pieces are laid out again within half of
  // 400, instead of one picture being cropped.
  ASSERT_GT(quads.size(), 1u);
  float right = 0;
  for (const UiQuad& q : quads) right = std::max(right, q.rect.x + q.rect.width);
  EXPECT_FLOAT_EQ(right, 200);
  EXPECT_FLOAT_EQ(quads[0].uv.x, pill->uv.x);  // the left end is the sprite's own corner
}

TEST(ImageQuads, RoundFillsCutTheirWedge) {
  struct Case {
    float amount;
    int origin;
    bool clockwise;
    // Which quarter's middle shows: top right, top left, bottom left, bottom right.
    bool shown[4];
  };
  const Case cases[] = {
      {0.25f, 2, true, {true, false, false, false}},  // from the top, clockwise
      {0.5f, 0, false, {true, false, false, true}},   // from the bottom, the right half
      {0.5f, 0, true, {false, true, true, false}},    // from the bottom, the left half
      {0.75f, 3, true, {true, true, false, true}},    // from the left, all but the bottom left
      {0.0f, 0, true, {false, false, false, false}}, {1.0f, 1, true, {true, true, true, true}},
  };
  for (const Case& c : cases) {
    Image wedge;
    PaintRadialFill(nullptr, c.amount, c.origin, c.clockwise, wedge, 64);
    ASSERT_EQ(wedge.Width(), 64);
    // The middles of the four quarters, in the order of the shown flags; row 48 is in the top
    // half, so rows count up from the bottom. The wedges' edges run between quarters, well away
    // from these points.
    const int at[4][2] = {{48, 48}, {16, 48}, {16, 16}, {48, 16}};
    for (int q = 0; q < 4; ++q) {
      EXPECT_EQ(wedge.At(at[q][0], at[q][1]).a > 128, c.shown[q])
          << c.amount << " from " << c.origin << " quarter " << q;
    }
  }
}

TEST(ImageQuads, PiecesTurnAboutTheImagesPivot) {
  const SpritePtr card = RoundedRectSprite(10);
  QuadPlacement placement;
  placement.rect = {{0, 0}, {100, 100}};
  placement.rotation = 30;
  placement.pivot = {50, 50};
  ImageLook look;
  look.sprite = card.get();
  look.type = ImageType::Sliced;
  std::vector<UiQuad> quads;
  AppendImageQuads(placement, look, {}, quads);
  // Each quad's pivot is a fraction of its own rect, yet all must name the same point, or the
  // pieces would come apart when turned. A piece 10 wide starting at x 0 needs a pivot.x of 5, far
  // outside 0 to 1.
  for (const UiQuad& q : quads) {
    EXPECT_FLOAT_EQ(q.rotation, 30);
    EXPECT_NEAR(q.rect.x + q.pivot.x * q.rect.width, 50, 1e-3);
    EXPECT_NEAR(q.rect.y + q.pivot.y * q.rect.height, 50, 1e-3);
  }
}

}  // namespace
}  // namespace kw
