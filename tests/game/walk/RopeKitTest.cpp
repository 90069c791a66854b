// The rope kits, the leash line, the scene movers and the grid filler, with the worked numbers
// of their rules.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavVolumes.h"
#include "engine/particles/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/DataFolder.h"
#include "game/GameTypes.h"
#include "game/core/SceneAids.h"
#include "game/walk/SmoothAgentMovement.h"
#include "game/walk/rope/RetractableRope.h"
#include "game/walk/rope/RigidRopes.h"
#include "game/walk/rope/SceneMovers.h"
#include "game/walk/rope/VerletRope.h"

namespace kw::test {
namespace {

// Each test builds its own objects in a started engine and then drives them with Frames or Run, or
// calls Step and the other methods directly when a result must not depend on how many frames have
// passed. Components that read their settings when shown are set up on an inactive object and
// shown afterwards.
class RopeKitTest : public EngineTest {
 protected:
  void SetUp() override {
    StartEngine([](TypeRegistry& r) { RegisterGameTypes(r); });
  }

  // The rope comes back still inactive, so a caller can set pointsNb, the height limit or the pins
  // before Show lays out its points.
  VerletRope& MakeRope(Vec3 at) {
    SceneObject& object = S().Create("Rope");
    object.SetActive(false);
    object.transform.SetPosition(at);
    object.Add<LineRenderer>();
    VerletRope& rope = object.Add<VerletRope>();
    return rope;
  }

  // Reads the whole log written so far, so finding a message proves that it was logged at some
  // time, not that the last call logged it. If the file can't be opened the text is empty and the
  // search fails.
  std::string LogText() const {
    std::ifstream in(DataFolder::Get() / "log.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

// Distance over the ground: the mesh lies a little above the boxes it was baked from.
float Flat(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The 2 m rope has 20 points and so 19 gaps: it starts with 2 / 19 = 0.105 m between neighbours,
// and its last point at 5 - 2 = 3 m.
TEST_F(RopeKitTest, AVerletRopeStartsHangingAtFullLengthAndComesToRest) {
  VerletRope& rope = MakeRope({0, 5, 0});
  rope.constraintHeightMin = -100;
  rope.Object().Show();
  ASSERT_EQ(rope.pos.size(), 20u);
  EXPECT_NEAR(rope.pos.back().y, 5.0f - 2.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(rope.pos[0], rope.pos[1]), 2.0f / 19.0f, 1e-5f);

  // Pinned to the rope's own object, point 0 has to stay at y = 5 while the others settle below
  // it.
  rope.AttachPoint(0, rope.Object());
  Run(6.0f);
  // In a Verlet rope the gap between a point's current and previous position is its speed per
  // step, so the sum over all points nears zero only when the whole rope rests.
  float motion = 0;
  for (int i = 0; i < rope.pointsNb; ++i) motion += glm::distance(rope.pos[i], rope.prevPos[i]);
  EXPECT_LT(motion, 1e-3f) << "the hanging rope still moves";
  EXPECT_NEAR(rope.pos[0].y, 5.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(rope.pos[0], rope.pos[1]), 0.1f, 0.01f);
  EXPECT_EQ(rope.line->PositionCount(), 20);
}

// The expected pull is half of what exceeds the resting span: (3 - 1.9) / 2 = 0.55 m, positive in
// x for the left pin and negative for the right, so each is drawn towards the other.
TEST_F(RopeKitTest, TwoPinsFarApartPullEachOtherByHalfTheExcess) {
  VerletRope& rope = MakeRope({0, 1, 0});
  SceneObject& left = S().Create("Left");
  SceneObject& right = S().Create("Right");
  right.transform.SetPosition({3, 1, 0});
  left.transform.SetPosition({0, 1, 0});
  rope.AttachPoint(0, left);
  rope.AttachPoint(19, right);
  rope.Object().Show();
  rope.Step(0.02f);
  // The pins are 3 m apart and the rope at rest spans 1.9 m: each pin is pulled by 0.55 m.
  EXPECT_NEAR(rope.attachedPoints[0].force.x, 0.55f, 1e-3f);
  EXPECT_NEAR(rope.attachedPoints[1].force.x, -0.55f, 1e-3f);

  // At 1 m the pins are closer than the 1.9 m resting span, so this step has no excess to share.
  // The first pin's force is cleared and the second's is left as the previous step set it.
  right.transform.SetPosition({1, 1, 0});
  rope.Step(0.02f);
  EXPECT_EQ(rope.attachedPoints[0].force, Vec3(0.0f));
  EXPECT_NEAR(rope.attachedPoints[1].force.x, -0.55f, 1e-3f) << "the slack pin keeps its last pull";
}

// Pins are added as 5, 2, 9 and must be stored as 2, 5, 9. The second call for 9 must swap the
// target without adding a fourth entry, and must clear the force left on the old pin.
TEST_F(RopeKitTest, PinsStaySortedAndReattachingReplaces) {
  VerletRope& rope = MakeRope({0, 1, 0});
  SceneObject& a = S().Create("A");
  SceneObject& b = S().Create("B");
  rope.AttachPoint(5, a);
  rope.AttachPoint(2, a);
  rope.AttachPoint(9, a).force = {1, 2, 3};
  rope.AttachPoint(9, b);
  ASSERT_EQ(rope.attachedPoints.size(), 3u);
  EXPECT_EQ(rope.attachedPoints[0].id, 2);
  EXPECT_EQ(rope.attachedPoints[1].id, 5);
  EXPECT_EQ(rope.attachedPoints[2].id, 9);
  EXPECT_EQ(rope.attachedPoints[2].transform.TryGet(), &b);
  EXPECT_EQ(rope.attachedPoints[2].force, Vec3(0.0f));
}

TEST_F(RopeKitTest, ClosestPointIsStrictlyWithinRange) {
  VerletRope& rope = MakeRope({0, 1, 0});
  rope.pointsNb = 3;
  rope.Object().Show();
  // Replaces the layout that Show made; no frame runs afterwards, so the points stay exactly 1 m
  // from the origin along each axis.
  rope.pos = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  EXPECT_EQ(rope.GetClosestPoint({0, 0, 0}, 1.0f), -1);
  EXPECT_EQ(rope.GetClosestPoint({0, 0, 0}, 1.01f), 0) << "a tie goes to the lower index";
  // Point 1 is 0.1 m away here, while the other two are sqrt(1 + 0.81) = 1.35 m away and out of
  // range.
  EXPECT_EQ(rope.GetClosestPoint({0, 0.9f, 0}, 1.0f), 1);
}

// Two points in one place have no direction between them, and normalising a zero vector would give
// NaN, which would then spread along the rope. The pair must report zero for either value of the
// flag, and a full step must stay finite.
TEST_F(RopeKitTest, PointsInOnePlaceGetNoCorrectionAndNoNaN) {
  VerletRope& rope = MakeRope({0, 1, 0});
  rope.pointsNb = 4;
  rope.Object().Show();
  rope.pos.assign(4, Vec3{0, 1, 0});
  rope.prevPos = rope.pos;
  std::array<Vec3, 2> correction;
  EXPECT_EQ(rope.GetConstraint(0, 1, 0.1f, correction, true), 0.0f);
  EXPECT_EQ(rope.GetConstraint(0, 1, 0.1f, correction, false), 0.0f);
  rope.Step(0.02f);
  for (const Vec3& p : rope.pos) EXPECT_TRUE(Finite(p));

  // The same zero distance for rigid bodies: both objects are created at the origin.
  DistanceConstraint::ApplyConstraint(S().Create("B1").Add<Rigidbody>(),
                                      S().Create("B2").Add<Rigidbody>(), 1.0f);
  for (Rigidbody* body : S().FindAll<Rigidbody>()) EXPECT_TRUE(Finite(body->Velocity()));
}

// Without gravity, any velocity comes from the constraint alone. The bodies are 3 m apart with a
// rest length of 1 m, so the excess is 2 and each gets 1 towards the other, although one has a
// mass of 5.
TEST_F(RopeKitTest, DistanceConstraintWeighsEveryMassAlikeAndPullsOnly) {
  Physics::SetGravity({0, 0, 0});
  SceneObject& a = S().Create("A");
  SceneObject& b = S().Create("B");
  b.transform.SetPosition({3, 0, 0});
  Rigidbody& light = a.Add<Rigidbody>();
  Rigidbody& heavy = b.Add<Rigidbody>();
  heavy.mass = 5;
  DistanceConstraint::ApplyConstraint(light, heavy, 1.0f);
  EXPECT_NEAR(light.Velocity().x, 1.0f, 1e-4f);
  EXPECT_NEAR(heavy.Velocity().x, -1.0f, 1e-4f);

  // Starts again from rest. No frame has run, so the bodies are still 3 m apart, and a rest length
  // of 5 m must not push them outwards.
  light.SetVelocity({0, 0, 0});
  heavy.SetVelocity({0, 0, 0});
  DistanceConstraint::ApplyConstraint(light, heavy, 5.0f);
  EXPECT_EQ(light.Velocity(), Vec3(0.0f)) << "a pair closer than its rest length is left alone";

  // A body of zero mass takes no share of the correction, so the other one takes the full excess
  // of 2.
  light.mass = 0;
  DistanceConstraint::ApplyConstraint(light, heavy, 1.0f);
  EXPECT_LT(std::abs(light.Velocity().x), 1e-6f);
  EXPECT_NEAR(heavy.Velocity().x, -2.0f, 1e-4f);
}

// The rope's own kinematic body is the first point, followed by ten copies of the prefab, 11 in
// all. The last hangs at 3 - 2.5 = 0.5 m, while the rest distance is 2.5 / 12 = 0.208 m.
TEST_F(RopeKitTest, DistanceRopeChainsItsBodiesInOrder) {
  SceneObject& prefab = S().Create("Point");
  prefab.SetActive(false);
  prefab.Add<Rigidbody>();
  SceneObject& ropeObject = S().Create("DistanceRope");
  ropeObject.SetActive(false);
  ropeObject.transform.SetPosition({0, 3, 0});
  ropeObject.Add<Rigidbody>().isKinematic = true;
  ropeObject.Add<LineRenderer>();
  DistanceRope& rope = ropeObject.Add<DistanceRope>();
  rope.ropePointPrefab = &prefab;
  ropeObject.Show();
  Frames(1);
  ASSERT_EQ(rope.points.size(), 11u);
  EXPECT_EQ(rope.points[0].TryGet(), ropeObject.Get<Rigidbody>());
  EXPECT_NEAR(rope.constraintDistance, 2.5f / 12.0f, 1e-6f);
  EXPECT_EQ(rope.line->PositionCount(), 11);
  EXPECT_NEAR(rope.points.back()->Object().transform.Position().y, 0.5f, 1e-4f);
}

TEST_F(RopeKitTest, RetractableLeashRunsOutPullsBackAndNeverSagsFromNothing) {
  SceneObject& hand = S().Create("Hand");
  SceneObject& start = S().Create("Start", &hand);
  SceneObject& end = S().Create("End", &hand);
  end.transform.localPosition = {0.11f, -0.17f, 0.48f};
  SceneObject& leash = S().Create("Leash");
  leash.SetActive(false);
  leash.Add<LineRenderer>();
  RetractableRope& rope = leash.Add<RetractableRope>();
  rope.startPoint = &start;
  rope.endPoint = &end;
  leash.Show();
  LineRenderer& line = *leash.Get<LineRenderer>();
  ASSERT_EQ(line.PositionCount(), 10);
  const float reach = glm::length(end.transform.localPosition);
  // The leash is about 0.52 m long when out; at 2 m/s that takes 0.26 s, and half of this time
  // catches the tip on its way.
  Run(reach / 2.0f * 0.5f);
  EXPECT_GT(glm::distance(line.GetPosition(9), start.transform.Position()), 0.1f);
  Run(0.5f);
  EXPECT_EQ(line.GetPosition(9), end.transform.Position());
  // A straight leash would have this point above its lower end, at about 4/9 of the 0.17 m drop,
  // so lying below the end shows a real sag.
  EXPECT_LT(line.GetPosition(4).y, end.transform.Position().y) << "the middle sags";

  // The key is down for one frame only: the retraction must carry on without it. The loop below is
  // capped at 120 frames, so one that never finishes fails the test and doesn't hang it.
  Input::KeyChanged(Key::R, true);
  Frames(1);
  Input::KeyChanged(Key::R, false);
  EXPECT_TRUE(rope.isRetracting);
  for (int frame = 0; frame < 120 && rope.isRetracting; ++frame) Frames(1);
  EXPECT_FALSE(rope.isRetracting);
  EXPECT_EQ(line.GetPosition(9), start.transform.Position()) << "pulled back onto the start";
  Run(1.0f);
  EXPECT_EQ(line.GetPosition(9), end.transform.Position()) << "and out again";

  // Enabled with both ends in one place, the leash has no length to sag against. (The end is put
  // back at its place in the hand each frame, so the start goes there.)
  start.transform.localPosition = end.transform.localPosition;
  leash.Hide();
  leash.Show();
  Run(0.5f);
  for (int i = 0; i < line.PositionCount(); ++i) {
    EXPECT_TRUE(Finite(line.GetPosition(i)));
    EXPECT_NEAR(glm::distance(line.GetPosition(i), start.transform.Position()), 0.0f, 1e-5f) << i;
  }
}

// The hook takes the rope's last point, index 19 of 20, and gives it a mass of 2. Catching pins
// that point and sets its mass to 0; the release key removes the pin again.
TEST_F(RopeKitTest, TheHookCatchesOnAHookPointAndLetsGoOnItsKey) {
  VerletRope& rope = MakeRope({0, 3, 0});
  rope.Object().Show();
  SceneObject& hookObject = S().Create("Hook");
  hookObject.SetActive(false);
  hookObject.Add<SphereCollider>().isTrigger = true;
  VerletRopeHook& hook = hookObject.Add<VerletRopeHook>();
  hook.grabRope = &rope;
  hook.releaseAction.key = "Space";
  hookObject.Show();
  Frames(2);
  EXPECT_EQ(hook.ropePointID, 19);
  EXPECT_EQ(rope.mass[19], 2.0f) << "the free end is heavy";

  SceneObject& ring = S().Create("Ring");
  ring.tag = "HookPoint";
  // The ring is put where the free end is now, and its 0.3 m radius leaves some room for the end
  // to move before the overlap is noticed.
  ring.transform.SetPosition(rope.pos[19]);
  ring.Add<SphereCollider>().radius = 0.3f;
  ring.Get<SphereCollider>()->isTrigger = true;
  Run(0.2f);
  ASSERT_TRUE(hook.hooked);
  EXPECT_EQ(rope.attachedPoints.size(), 1u);
  EXPECT_EQ(rope.mass[19], 0.0f) << "a pinned end does not fall";

  Input::KeyChanged(Key::Space, true);
  Frames(1);
  Input::KeyChanged(Key::Space, false);
  EXPECT_FALSE(hook.hooked);
  EXPECT_TRUE(rope.attachedPoints.empty());
}

// Gravity is off because there is no ground under the truck, and a fall would spoil the last
// check, which wants zero velocity on every axis one frame after the key goes up.
TEST_F(RopeKitTest, TheTestTruckStopsDeadWhenWIsReleased) {
  Physics::SetGravity({0, 0, 0});
  SceneObject& truck = S().Create("Truck");
  truck.SetActive(false);
  truck.Add<Rigidbody>();
  truck.Add<BoxCollider>();
  truck.Add<TruckController>();
  truck.Show();
  Input::KeyChanged(Key::W, true);
  Run(0.5f);
  EXPECT_GT(truck.Get<Rigidbody>()->Velocity().z, 1.0f);
  Input::KeyChanged(Key::W, false);
  Frames(1);
  EXPECT_EQ(truck.Get<Rigidbody>()->Velocity(), Vec3(0.0f));
}

TEST_F(RopeKitTest, CameraMoverWithoutViewpointsStaysAndWrapsWithThem) {
  SceneObject& cam = S().Create("Cam");
  CameraMover& mover = S().Create("Mover").Add<CameraMover>();
  mover.cam = &cam;
  // The key stays down through both halves of the test: first with an empty target list, which
  // must leave the camera alone, then with two viewpoints to step through.
  Input::KeyChanged(Key::Right, true);
  Run(0.5f);
  EXPECT_EQ(cam.transform.Position(), Vec3(0.0f));

  SceneObject& one = S().Create("One");
  SceneObject& two = S().Create("Two");
  one.transform.SetPosition({4, 0, 0});
  two.transform.SetPosition({0, 0, 8});
  mover.targets = {&one, &two};
  Run(0.25f);
  EXPECT_EQ(mover.currentTarget, 1);
  EXPECT_GT(glm::distance(cam.transform.Position(), Vec3(0.0f)), 0.5f) << "on its way";
  // Held on: once that move has finished (half a second), wrapped round to the first.
  Run(0.5f);
  EXPECT_EQ(mover.currentTarget, 0);
  Input::KeyChanged(Key::Right, false);
  Run(1.0f);
  EXPECT_EQ(mover.currentTarget, 0);
  EXPECT_NEAR(glm::distance(cam.transform.Position(), one.transform.Position()), 0.0f, 0.05f);
}

// The grid has 20 cells and takes three layers, 60 products in all. nextProductIndex counts only
// the filled grid cells, so it stays at 20 while products are stacked on top.
TEST_F(RopeKitTest, GridFillerFillsStacksAndNeverFreesACellForAStackedProduct) {
  SceneObject& product = S().Create("Crate");
  product.SetActive(false);
  SceneObject& box = S().Create("Box");
  DynamicGridFiller& filler = box.Add<DynamicGridFiller>();
  filler.productPrefab = &product;
  filler.xzOffset = {0.2f, 0.3f};

  filler.AddMultipleProducts(30);
  EXPECT_EQ(filler.placedProducts.size(), 20u);
  EXPECT_EQ(filler.nextProductIndex, 20);
  EXPECT_NE(LogText().find("20 products added to the box."), std::string::npos);

  filler.AddProduct();
  EXPECT_EQ(filler.placedProducts.size(), 21u);
  EXPECT_NE(LogText().find("Product stacked in layer 2 at position"), std::string::npos);
  Run(4.0f);
  const Vec3 landed = filler.placedProducts.back()->transform.Position();
  // The first stacked product goes above cell 0, shifted by xzOffset in x and z and raised by 0.1;
  // the four seconds before this let it land.
  const Vec3 cell0 = filler.CellCentre(0) + Vec3{0.2f, 0.1f, 0.3f};
  EXPECT_NEAR(glm::distance(landed, cell0), 0.0f, 0.2f);

  // Removal takes the newest product first: the stacked one, which leaves the index at 20, then
  // the one in the last cell, which lowers it to 19.
  filler.RemoveProduct();
  EXPECT_EQ(filler.nextProductIndex, 20) << "a stacked product held no grid cell";
  filler.RemoveProduct();
  EXPECT_EQ(filler.nextProductIndex, 19);

  filler.RemoveAllProducts();
  EXPECT_EQ(filler.nextProductIndex, 0);
  for (int i = 0; i < 60; ++i) filler.AddProduct();
  filler.AddProduct();
  EXPECT_EQ(filler.placedProducts.size(), 60u);
  EXPECT_NE(LogText().find("Max stacking capacity reached!"), std::string::npos);
}

// With evenly spaced control points x = 3t, so three segments sample t = 0, 1/3 and 2/3, giving 0,
// 1 and 2. Joined curves therefore don't repeat a shared corner, but the final end must be added
// separately. A parameter beyond 1, such as 7, gives the end point.
TEST(BezierCurve, SegmentsLeaveOutTheEnd) {
  BezierCurve curve({Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{2, 0, 0}, Vec3{3, 0, 0}});
  const std::vector<Vec3> points = curve.GetSegments(3);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0], Vec3(0.0f));
  EXPECT_NEAR(points[2].x, 2.0f, 1e-5f);
  EXPECT_EQ(curve.GetSegment(7.0f), Vec3(3, 0, 0));
}

// A 20 x 20 m yard with a wall along z = 0 that leaves a gap for x > 6.
class SmoothPathTest : public RopeKitTest {
 protected:
  void SetUp() override {
    RopeKitTest::SetUp();
    SceneObject& ground = S().Create("Ground");
    ground.transform.localPosition = Vec3(0, -0.5f, 0);
    ground.Add<NavSurface>();
    ground.Add<BoxCollider>().size = Vec3(20, 1, 20);
    SceneObject& wall = S().Create("Wall");
    // The wall reaches from -2 - 8 = -10 to -2 + 8 = 6, so it closes the yard's left side and a
    // path across z = 0 has to go round its right end.
    wall.transform.localPosition = Vec3(-2, 0.5f, 0);
    wall.Add<NavObstacle>().size = Vec3(16, 1, 0.6f);
    walker = &S().Create("Walker");
    walker->transform.localPosition = Vec3(0, 0, -5);
    walker->Add<NavAgent>();
    mover = &walker->Add<SmoothAgentMovement>();
    // Only the tests set destinations; pointer input must not replace them.
    mover->EnableClickToMove = false;
  }

  SceneObject* walker = nullptr;
  SmoothAgentMovement* mover = nullptr;
};

TEST_F(SmoothPathTest, SmoothedPathEndsOnTheDestinationAndTheWalkerGetsThere) {
  const Vec3 goal{0, 0, 5};
  mover->SetDestination(goal);
  ASSERT_GT(mover->CurrentPath.size(), 2u) << "the wall makes the path turn";
  ASSERT_GT(mover->PathLocations.size(), mover->CurrentPath.size());
  EXPECT_NEAR(Flat(mover->PathLocations.back(), goal), 0.0f, 0.05f);
  Run(12.0f);
  EXPECT_NEAR(Flat(walker->transform.Position(), goal), 0.0f, 0.6f);
}

// A path of n corners has n - 1 curves. Each keeps its start corner, and the destination makes n
// again, so the two lists must match point for point.
TEST_F(SmoothPathTest, SmoothingThatDropsEverySampleKeepsCornersAndTheDestination) {
  mover->SmoothingFactor = 1.0f;
  mover->SetDestination({0, 0, 5});
  // Every tested sample goes: what is left are the curves' start corners and the destination.
  EXPECT_EQ(mover->PathLocations.size(), mover->CurrentPath.size());
  for (size_t i = 0; i < mover->PathLocations.size(); ++i) {
    EXPECT_NEAR(Flat(mover->PathLocations[i], mover->CurrentPath[i]), 0.0f, 0.05f) << i;
  }
}

TEST_F(SmoothPathTest, AStraightPathIsFollowedThroughItsCornersAndNoPathMeansNoMove) {
  mover->SetDestination({3, 0, -5});
  EXPECT_EQ(mover->PathLocations, mover->CurrentPath);
  // No frame has run since the first destination was set, so the walker is still at its start.
  // Staying there shows that the failed request also dropped the earlier path.
  mover->SetDestination({0, 0, 50});  // off the mesh: no path at all
  Run(1.0f);
  EXPECT_NEAR(Flat(walker->transform.Position(), Vec3(0, 0, -5)), 0.0f, 0.05f);
}

}  // namespace
}  // namespace kw::test
