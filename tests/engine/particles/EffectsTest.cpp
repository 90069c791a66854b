// Checks effects, lines and trails in a running engine: playing on show, Play and Stop reaching
// effects below, and the geometry lines and trails hand the renderer.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/graphics/RenderSystem.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"

namespace kw {
namespace {

class EffectsTest : public test::EngineTest {
 protected:
  template <class T>
  T& Add(SceneObject& o, std::string_view name) {
    const TypeInfo* type = engine->Types().Find(name);
    return *static_cast<T*>(type->cast(&o.Add(*type)));
  }
  // The frame as it would be drawn now.
  const FrameData& Frame() {
    RenderSystem::Of(*engine).BuildFrame(frame_);
    return frame_;
  }
  FrameData frame_;
};

TEST_F(EffectsTest, EffectsPlayWhenShownAndStopReachesTheOnesBelow) {
  SceneObject& sparkles = S().Create("FashionEquip");
  sparkles.Hide();
  auto& top = Add<ParticleSystem>(sparkles, "ParticleSystem");
  top.playOnAwake = false;
  SceneObject& child = S().Create("Stars", &sparkles);
  auto& below = Add<ParticleSystem>(child, "ParticleSystem");
  below.playOnAwake = false;
  sparkles.Show();
  Run(0.5f);
  EXPECT_EQ(top.ParticleCount() + below.ParticleCount(), 0);

  top.Play();
  EXPECT_TRUE(below.IsPlaying());
  Run(0.5f);
  EXPECT_GT(below.ParticleCount(), 0);
  EXPECT_EQ(Frame().particles.size(), 2u);
  EXPECT_NE(Frame().particles[0].material, nullptr) << "a default material";

  top.Stop();
  EXPECT_FALSE(below.IsPlaying());
  EXPECT_TRUE(below.IsAlive()) << "what is in the air lives on";
  Run(1.1f);  // the default lifetime is 1 s
  EXPECT_FALSE(below.IsAlive());

  // Hiding clears; showing again plays again when it plays on show.
  below.playOnAwake = true;
  sparkles.Hide();
  sparkles.Show();
  EXPECT_TRUE(below.IsPlaying());
  EXPECT_FALSE(top.IsPlaying());
}

TEST_F(EffectsTest, LineHandsItsPointsWidthsAndColours) {
  SceneObject& arc = S().Create("Arc");
  arc.transform.SetPosition({0, 1, 0});
  auto& line = Add<LineRenderer>(arc, "LineRenderer");
  line.SetPositionCount(3);
  EXPECT_EQ(line.PositionCount(), 3);
  line.SetPosition(0, {0, 0, 0});
  line.SetPosition(1, {0, 0, 1});
  line.SetPosition(2, {0, 0, 2});
  line.SetPosition(7, {9, 9, 9});  // ignored
  line.startWidth = 0.2f;
  line.endWidth = 0.0f;
  line.endColor = Color(1, 0, 0, 1);
  line.useWorldSpace = false;
  Frames(1);
  ASSERT_EQ(Frame().lines.size(), 1u);
  const LineStrip& strip = Frame().lines[0];
  ASSERT_EQ(strip.points.size(), 3u);
  EXPECT_EQ(strip.points[2], Vec3(0, 1, 2)) << "local points placed by the object";
  EXPECT_FLOAT_EQ(strip.widths[1], 0.1f);
  EXPECT_EQ(strip.colors[2], Vec4(1, 0, 0, 1));
  line.SetPositionCount(1);
  Frames(1);
  EXPECT_TRUE(Frame().lines.empty()) << "one point draws nothing";
}

TEST_F(EffectsTest, TrailLaysPointsAsItMovesAndLetsThemGo) {
  SceneObject& ball = S().Create("Ball");
  auto& trail = Add<TrailRenderer>(ball, "TrailRenderer");
  trail.time = 0.5f;
  trail.minVertexDistance = 0.1f;
  for (int i = 0; i < 30; ++i) {
    ball.transform.SetPosition({0, 0, i * 0.05f});  // 3 m/s at 60 frames a second
    Frames(1);
  }
  // A point each 0.1 m, for the last 0.5 s (1.5 m), and the head at the ball.
  EXPECT_NEAR(trail.PointCount(), 15, 2);
  const LineStrip& strip = Frame().lines.at(0);
  EXPECT_EQ(strip.points.back(), ball.transform.Position());
  EXPECT_GT(strip.widths.back(), strip.widths.front()) << "widest at the ball";
  Run(0.6f);  // resting: the trail shrinks away
  EXPECT_LE(trail.PointCount(), 1);
  trail.SetEnabled(false);
  EXPECT_EQ(trail.PointCount(), 0);
}

}  // namespace
}  // namespace kw
