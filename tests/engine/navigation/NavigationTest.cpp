// Baking, paths around obstacles and through gates, sampling, and agents that walk and arrive.
#include <gtest/gtest.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavSteering.h"

namespace kw {
namespace {

// Tests NavMesh and NavSteering directly, without an engine or scene. Helpers describe flat fields
// and box volumes, Bake turns them into a mesh, and agents holding a pointer to that mesh are
// moved on by Tick in steps of a sixtieth of a second. Positions are compared with tolerances,
// because the baked mesh only approximates its input. One fixture has a wall to walk around, the
// other a gate that can't be bypassed.
constexpr float kFrame = 1.0f / 60.0f;

// A flat field from (x0, z0) to (x1, z1) at height 0, as two triangles.
NavBakeInput Field(float x0, float z0, float x1, float z1) {
  NavBakeInput in;
  in.vertices = {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}};
  // Both triangles are wound so that their normals point up, (b - a) x (c - a) being along +y.
  // That holds only while x0 < x1 and z0 < z1.
  in.indices = {0, 2, 1, 0, 3, 2};
  return in;
}

NavVolume Volume(NavVolumeKind kind, Vec3 center, Vec3 half) {
  NavVolume v;
  v.kind = kind;
  v.center = center;
  // Measured from the centre to each face, so half 8 means 16 m wide.
  v.halfExtents = half;
  return v;
}

float Length(const std::vector<Vec3>& corners) {
  float total = 0.0f;
  // Starts at the second corner, so a path with no corner or a single one has length 0.
  for (size_t i = 1; i < corners.size(); ++i) total += glm::length(corners[i] - corners[i - 1]);
  return total;
}

// Distance along the ground: the mesh floats up to a cell's height above what it was baked from.
float Flat(Vec3 v) { return glm::length(Vec2(v.x, v.z)); }

void Walk(NavSteering& agent, float seconds) {
  for (float t = 0.0f; t < seconds; t += kFrame) agent.Tick(kFrame);
}

// A 20 x 20 m field split by a wall along z = 0 that leaves a gap for x > 6.
class WalledField : public ::testing::Test {
 protected:
  void SetUp() override {
    NavBakeInput in = Field(-10, -10, 10, 10);
    in.volumes.push_back(Volume(NavVolumeKind::Obstacle, {-2, 0, 0}, {8, 1, 0.3f}));
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on an
    // unbaked mesh.
    ASSERT_TRUE(mesh.Bake(in));
  }
  NavMesh mesh;
};

TEST_F(WalledField, PathGoesAroundTheWall) {
  NavPath path = mesh.CalculatePath({0, 0, -5}, {0, 0, 5});
  ASSERT_EQ(path.status, NavPathStatus::Complete);
  // Start, at least one bend at the wall's end, and goal.
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(path.corners.front().z, -5.0f, 0.2f);
  EXPECT_NEAR(path.corners.back().z, 5.0f, 0.2f);
  float widest = 0.0f;
  for (const Vec3& c : path.corners) widest = std::max(widest, c.x);
  EXPECT_GT(widest, 6.0f) << "it passes through the gap";
  // From (0, -5) to (6, 0) is the root of 36 + 25, about 7.8 m, and the same again beyond the
  // wall: 15.6 m, less half a metre of slack. The straight line would be 10 m.
  EXPECT_GT(Length(path.corners), 2.0f * std::sqrt(36.0f + 25.0f) - 0.5f);
}

TEST_F(WalledField, SamplingFindsTheNearestPointWithinReach) {
  auto above = mesh.SamplePosition({3, 1.5f, 3}, 2.0f);
  ASSERT_TRUE(above);
  EXPECT_NEAR(above->position.y, 0.0f, 0.15f);
  EXPECT_NEAR(above->distance, 1.5f, 0.15f);
  EXPECT_EQ(above->area, kNavWalkable);
  EXPECT_FALSE(mesh.SamplePosition({3, 1.5f, 3}, 1.0f));
  // The wall reaches 0.3 m to either side of z = 0, more than the 0.2 m searched.
  EXPECT_FALSE(mesh.SamplePosition({0, 0, 0}, 0.2f)) << "inside the wall";
  EXPECT_FALSE(mesh.SamplePosition({50, 0, 50}, 2.0f));
  // The last argument is a mask with one bit for each area; here only bit 3 is set.
  EXPECT_FALSE(mesh.SamplePosition({3, 0, 3}, 2.0f, 1u << 3)) << "no ground of area 3";
}

TEST_F(WalledField, AgentWalksAroundAndArrives) {
  NavSteering agent(&mesh);
  agent.SetEnabled(true, {0, 0, -5});
  ASSERT_TRUE(agent.IsOnNavMesh());
  ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
  EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
  EXPECT_GT(agent.RemainingDistance(), 14.0f);
  bool crossedWall = false;
  for (float t = 0.0f; t < 12.0f; t += kFrame) {
    float before = agent.Position().z;
    agent.Tick(kFrame);
    // Catches the step in which z changes sign. The wall ends at x = 6, so crossing at x below 5.5
    // would mean going through it.
    if (before < 0.0f && agent.Position().z >= 0.0f && agent.Position().x < 5.5f)
      crossedWall = true;
    EXPECT_LE(glm::length(agent.Velocity()), agent.speed + 1e-3f);
  }
  EXPECT_FALSE(crossedWall);
  EXPECT_NEAR(Flat(agent.Position() - Vec3(0, 0, 5)), 0.0f, 0.05f);
  EXPECT_NEAR(agent.RemainingDistance(), 0.0f, 0.05f);
  EXPECT_NEAR(glm::length(agent.Velocity()), 0.0f, 1e-3f);
}

TEST_F(WalledField, AgentSettingsShapeTheWalk) {
  NavSteering agent(&mesh);
  agent.baseOffset = 0.5f;
  agent.stoppingDistance = 1.0f;
  agent.angularSpeed = 360.0f;
  agent.SetEnabled(true, {-5, 0.5f, -5});
  EXPECT_NEAR(agent.ObjectPosition().y, 0.5f, 0.15f);
  ASSERT_TRUE(agent.SetDestination({-5, 0, -9}));  // straight toward -z: a half turn
  agent.Tick(kFrame);
  // One tick turns 360 / 60 = 6 degrees. The agent starts at yaw 0 and turns downward, so the
  // value wraps to 354 instead of becoming -6.
  EXPECT_NEAR(agent.Yaw(), 360.0f - 360.0f * kFrame, 0.01f) << "turns at its angular speed";
  Walk(agent, 5.0f);
  EXPECT_NEAR(agent.Yaw(), 180.0f, 0.5f);
  // The stopping distance of 1 m ends the walk at z = -8.
  EXPECT_NEAR(Flat(agent.Position() - Vec3(-5, 0, -9)), 1.0f, 0.05f);

  agent.SetStopped(true);
  // A stopped agent still takes the order and plans its path; it just doesn't walk until released.
  agent.SetDestination({-5, 0, -2});
  Walk(agent, 1.0f);
  EXPECT_NEAR(agent.Position().z, -8.0f, 0.05f) << "stopped keeps still";
  EXPECT_TRUE(agent.HasPath());
  agent.SetStopped(false);
  Walk(agent, 5.0f);
  EXPECT_NEAR(agent.Position().z, -3.0f, 0.05f);

  agent.Move({2, 0, 0});
  EXPECT_NEAR(agent.Position().x, -3.0f, 1e-3f);
  // From z = -3 this would end at z = 1, beyond the wall, whose near face is at -0.3.
  agent.Move({0, 0, 4});  // into the wall: held at its edge
  EXPECT_LT(agent.Position().z, -0.2f);
  EXPECT_TRUE(agent.Warp({8, 0, 8}));
  // A successful warp drops the path.
  EXPECT_FALSE(agent.HasPath());
  EXPECT_FALSE(agent.Warp({80, 0, 8}));
}

TEST_F(WalledField, OrdersToAnAgentThatIsOffAreIgnored) {
  NavSteering agent(&mesh);
  agent.SetEnabled(true, {0, 0, -5});
  agent.SetDestination({5, 0, -5});
  agent.SetEnabled(false, agent.ObjectPosition());
  EXPECT_FALSE(agent.HasPath());
  EXPECT_FALSE(agent.SetDestination({-5, 0, -5}));
  EXPECT_FALSE(agent.Warp({3, 0, 3}));
  agent.SetStopped(true);
  Walk(agent, 1.0f);
  EXPECT_NEAR(agent.Position().x, 0.0f, 1e-4f);
  agent.SetEnabled(true, {2, 0, -5});
  // SetStopped was called while the agent was off, so it had no effect. Enabling also places the
  // agent at the position given.
  EXPECT_FALSE(agent.IsStopped());
  EXPECT_NEAR(agent.Position().x, 2.0f, 1e-3f);
}

// A corridor 20 m long with a gate across its middle.
class GatedCorridor : public ::testing::Test {
 protected:
  void SetUp() override {
    NavBakeInput in = Field(-10, -2, 10, 2);
    // The gate spans z from -3 to 3 while the corridor ends at -2 and 2, so there is no way past
    // it.
    in.volumes.push_back(Volume(NavVolumeKind::Gate, {0, 0, 0}, {0.5f, 1, 3}));
    ASSERT_TRUE(mesh.Bake(in));
    ASSERT_EQ(mesh.GateCount(), 1);
  }
  NavMesh mesh;
};

TEST_F(GatedCorridor, ClosedGateBlocksAndOpenGateLetsThrough) {
  // A freshly baked gate is open.
  EXPECT_EQ(mesh.CalculatePath({-8, 0, 0}, {8, 0, 0}).status, NavPathStatus::Complete);
  mesh.SetGateOpen(0, false);
  EXPECT_FALSE(mesh.IsGateOpen(0));
  NavPath blocked = mesh.CalculatePath({-8, 0, 0}, {8, 0, 0});
  EXPECT_EQ(blocked.status, NavPathStatus::Partial);
  ASSERT_FALSE(blocked.corners.empty());
  // A partial path still has corners and ends on the near side of the gate.
  EXPECT_LT(blocked.corners.back().x, 0.0f);
  EXPECT_FALSE(mesh.SamplePosition({0, 0, 0}, 0.3f)) << "a closed gate is no ground";
  mesh.SetGateOpen(0, true);
  EXPECT_EQ(mesh.CalculatePath({-8, 0, 0}, {8, 0, 0}).status, NavPathStatus::Complete);
}

TEST_F(GatedCorridor, AgentHaltsWhenTheGateClosesAhead) {
  NavSteering agent(&mesh);
  agent.SetEnabled(true, {-8, 0, 0});
  ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
  Walk(agent, 1.0f);
  // Closed while the agent is under way: it has to notice the change during its ticks, without a
  // new order.
  mesh.SetGateOpen(0, false);
  Walk(agent, 6.0f);
  EXPECT_LT(agent.Position().x, 0.0f);
  EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);
  mesh.SetGateOpen(0, true);
  ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
  Walk(agent, 6.0f);
  EXPECT_NEAR(agent.Position().x, 8.0f, 0.05f);
}

TEST(NavMeshBake, RefusesInputWithNothingToWalkOn) {
  NavMesh mesh;
  EXPECT_FALSE(mesh.Bake({}));
  NavBakeInput wall;  // a vertical square: too steep to walk
  wall.vertices = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
  wall.indices = {0, 1, 2, 0, 2, 3};
  EXPECT_FALSE(mesh.Bake(wall));
  NavBakeInput broken = Field(0, 0, 4, 4);
  // The field has four vertices, so index 99 points at none. The second triangle is still valid,
  // but the whole input is refused.
  broken.indices[2] = 99;
  EXPECT_FALSE(mesh.Bake(broken));
  EXPECT_FALSE(mesh.IsBaked());
  // Asking an unbaked mesh for a path gives a status, not a crash.
  EXPECT_EQ(mesh.CalculatePath({1, 0, 1}, {2, 0, 2}).status, NavPathStatus::Invalid);
}

}  // namespace
}  // namespace kw
