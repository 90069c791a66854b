// The drawing step gathers contributors in order and draws with whichever renderer is set.
#include <gtest/gtest.h>

#include "engine/graphics/RenderSystem.h"

namespace kw {
namespace {

// A contributor that adds one quad and a renderer that counts its frames show how RenderSystem
// passes data on. It has the contributors fill a FrameData, hands that to the renderer, then calls
// AfterRender on them.
struct AddsOverlay : FrameContributor {
  explicit AddsOverlay(float x, int order_) : x(x) { order = order_; }
  void Contribute(FrameData& frame) override {
    UiQuad q;
    q.rect.x = x;
    frame.overlay.push_back(q);
  }
  void AfterRender(Renderer&) override { ++rendered; }
  float x;
  int rendered = 0;
};

struct Counting : Renderer {
  void Render(const FrameData& frame) override {
    ++frames;
    last = frame.overlay.size();
  }
  Image ReadPixels() override { return {}; }
  Image ReadPixels(const Texture&) override { return {}; }
  RenderStats Stats() const override { return {}; }
  int frames = 0;
  size_t last = 0;
};

TEST(RenderSystem, GathersInOrderAndDrawsWithTheSetRenderer) {
  RenderSystem system;
  AddsOverlay late(2, 10), early(1, -10);
  system.Add(&late);
  system.Add(&early);
  // Registered twice, yet the frame holds two quads, not three. The one with order -10 comes first
  // although it was added last.
  system.Add(&early);  // once is enough
  FrameData frame;
  system.BuildFrame(frame);
  ASSERT_EQ(frame.overlay.size(), 2u);
  EXPECT_EQ(frame.overlay[0].rect.x, 1);

  Counting counting;
  system.SetRenderer(&counting);
  system.Remove(&late);
  system.Render();
  EXPECT_EQ(counting.frames, 1);
  EXPECT_EQ(counting.last, 1u);
  // The earlier BuildFrame did not call AfterRender, so the count is 1 after one Render.
  EXPECT_EQ(early.rendered, 1);
  EXPECT_EQ(late.rendered, 0);
  system.SetRenderer(nullptr);  // back to drawing nothing
  system.Render();
  EXPECT_EQ(counting.frames, 1);
}

}  // namespace
}  // namespace kw
