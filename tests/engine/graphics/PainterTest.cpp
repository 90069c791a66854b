// Painting quads into pictures in main memory: coverage, clipping, brushes and blends.
#include <gtest/gtest.h>

#include "engine/graphics/Painter.h"

namespace kw {
namespace {

int CountAlpha(const Image& image, uint8_t atLeast) {
  int n = 0;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) n += image.At(x, y).a >= atLeast;
  }
  return n;
}

TEST(Painter, CoversTheTexelsWhoseCentresLieInsideAndClipsAtTheEdges) {
  Image mask(8, 8);
  PaintQuad(mask, {0.25f, 0.25f, 0.5f, 0.5f}, nullptr, Vec4(1.0f), PaintBlend::Replace);
  EXPECT_EQ(CountAlpha(mask, 255), 16);
  EXPECT_EQ(mask.At(2, 2).a, 255);
  EXPECT_EQ(mask.At(1, 2).a, 0);
  EXPECT_EQ(mask.At(6, 5).a, 0);
  // Centred on a corner: only the quarter inside is painted.
  Image edge(8, 8);
  PaintQuad(edge, {-0.25f, -0.25f, 0.5f, 0.5f}, nullptr, Vec4(1.0f), PaintBlend::Replace);
  EXPECT_EQ(CountAlpha(edge, 255), 4);
  EXPECT_EQ(edge.At(0, 0).a, 255);
}

TEST(Painter, BlendsKeepTheirPromises) {
  Image mask(4, 4, {0, 0, 0, 200});
  // Max never lowers what is there: a faint stamp leaves clean texels clean.
  PaintQuad(mask, {0, 0, 1, 1}, nullptr, Vec4(1, 1, 1, 0.5f), PaintBlend::Max);
  EXPECT_EQ(mask.At(1, 1), (Rgba8{255, 255, 255, 200}));
  Image over(1, 1, {0, 0, 255, 255});
  PaintQuad(over, {0, 0, 1, 1}, nullptr, Vec4(1, 0, 0, 0.5f), PaintBlend::Over);
  EXPECT_NEAR(over.At(0, 0).r, 128, 1);
  EXPECT_NEAR(over.At(0, 0).b, 128, 1);
  EXPECT_EQ(over.At(0, 0).a, 255);
}

TEST(Painter, AMaterialGivesBrushColourAndBlend) {
  Image brush(2, 1);
  brush.At(0, 0) = {255, 255, 255, 0};
  brush.At(1, 0) = {255, 255, 255, 255};
  Material eraser(ShaderKind::Unlit);
  eraser.SetTexture("_MainTex", std::make_shared<Texture>(brush));
  eraser.SetFloat("_Blend", 1.0f);
  Image mask(16, 1);
  PaintQuad(mask, {0, 0, 1, 1}, eraser);
  // Bilinear: clear on the left, solid on the right, a ramp between.
  EXPECT_EQ(mask.At(0, 0).a, 0);
  EXPECT_EQ(mask.At(15, 0).a, 255);
  EXPECT_GT(mask.At(8, 0).a, mask.At(7, 0).a);
}

}  // namespace
}  // namespace kw
