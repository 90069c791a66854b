// The leash rope settles, hangs, follows its ends and gives a well-formed tube.
#include <gtest/gtest.h>

#include "engine/physics/RopeSimulation.h"

namespace kw {
namespace {

// Runs the rope on its own, without a scene, then checks the tube that BuildRopeTube wraps around
// a list of points. Reset lays the rope between two ends; from then on SetEnds comes before each
// Step, and the first and last points sit exactly on those ends.
TEST(RopeSimulation, ComesToRestHangingBetweenItsEnds) {
  RopeSimulation rope;  // 1.5 m between ends 1 m apart: it sags
  Vec3 a(0, 1, 0), b(1, 1, 0);
  rope.Reset(a, b);
  for (int frame = 0; frame < 600; ++frame) {
    rope.SetEnds(a, b);
    rope.Step(1.0f / 60.0f);
  }
  EXPECT_LT(rope.FastestPointSpeed(), 0.01f);
  const auto& p = rope.Points();
  EXPECT_EQ(p.front(), a);
  EXPECT_EQ(p.back(), b);
  Vec3 middle = p[p.size() / 2];
  EXPECT_LT(middle.y, 0.65f) << "sags under its weight";
  EXPECT_NEAR(middle.x, 0.5f, 0.05f);
  for (size_t i = 1; i < p.size(); ++i)
    EXPECT_NEAR(glm::length(p[i] - p[i - 1]), rope.SegmentLength(), 0.01f);
}

TEST(RopeSimulation, StaysWholeWhenTheEndsJumpAndLongFramesCome) {
  RopeSettings settings;
  settings.damping = 0.95f;
  RopeSimulation rope(settings);
  rope.Reset(Vec3(0.0f), Vec3(1, 0, 0));
  for (int frame = 0; frame < 200; ++frame) {
    Vec3 hand(std::sin(static_cast<float>(frame) * 0.3f) * 0.5f, 1.0f, 0.0f);
    rope.SetEnds(hand, hand + Vec3(3, 0, 0));  // farther apart than its length: pulled taut
    // Every fiftieth frame lasts 0.5 s, thirty times the usual one; the points must stay finite
    // all the same.
    rope.Step(frame % 50 == 0 ? 0.5f : 1.0f / 60.0f);
  }
  for (const Vec3& q : rope.Points()) {
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z));
    EXPECT_GT(q.y, 0.5f) << "taut, it hangs little";
  }
}

TEST(RopeTube, HasRingsAroundEveryPoint) {
  std::vector<Vec3> points = {{0, 0, 0}, {0, 0, 1}, {0, 1, 2}, {0, 1, 2}};  // one repeated point
  RopeGeometry tube;
  BuildRopeTube(points, 0.1f, 6, tube);
  ASSERT_EQ(tube.positions.size(), 4u * 7u);
  EXPECT_EQ(tube.normals.size(), tube.positions.size());
  EXPECT_EQ(tube.uvs.size(), tube.positions.size());
  // Three gaps between four rings, six sides each, two triangles a side: 108 indices.
  EXPECT_EQ(tube.indices.size(), 3u * 6u * 6u);
  for (uint32_t i : tube.indices) EXPECT_LT(i, tube.positions.size());
  for (size_t v = 0; v < tube.positions.size(); ++v) {
    // The repeated point leaves a gap of no length, and its ring still needs normals of length 1.
    EXPECT_NEAR(glm::length(tube.normals[v]), 1.0f, 1e-4f);
    // Seven vertices a ring, so v / 7 is the point that the ring surrounds.
    EXPECT_NEAR(glm::length(tube.positions[v] - points[v / 7]), 0.1f, 1e-4f);
  }
  EXPECT_GT(tube.uvs.back().y, tube.uvs.front().y);
  // Faces look outward: the first triangle's winding agrees with its first vertex's normal.
  Vec3 a = tube.positions[tube.indices[0]], b = tube.positions[tube.indices[1]],
       c = tube.positions[tube.indices[2]];
  EXPECT_GT(glm::dot(glm::cross(b - a, c - a), tube.normals[tube.indices[0]]), 0.0f);
  // A single point has no direction to follow, so the geometry left in tube from before must be
  // emptied.
  BuildRopeTube({{0, 0, 0}}, 0.1f, 6, tube);
  EXPECT_TRUE(tube.positions.empty());
}

}  // namespace
}  // namespace kw
