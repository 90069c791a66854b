// Transforms: Euler angles in z-x-y order read back in 0..360, and world poses through parents.
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace kw {
namespace {

// Checks transforms by setting a pose through one call and reading it back through another.
// Vectors compare one component at a time within 1e-3, so angles count as plain numbers: 360 would
// not pass for 0. The scene tests build their objects through the engine fixture, the Euler test
// needs no engine.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
  EXPECT_NEAR(a.z, b.z, 1e-3);
}

TEST(EulerTest, RoundTripsInZeroTo360) {
  for (Vec3 e :
       {Vec3(0, 0, 0), Vec3(30, 45, 60), Vec3(0, 270, 0), Vec3(350, 10, 20), Vec3(10, 200, 300)})
    ExpectNear(EulerFromQuat(QuatFromEuler(e)), e);
  ExpectNear(EulerFromQuat(QuatFromEuler({0, -90, 0})), {0, 270, 0});
  // Yaw of 90 turns forward (+z) to +x.
  ExpectNear(QuatFromEuler({0, 90, 0}) * kForward, kRight);
}

class TransformTest : public test::EngineTest {};

TEST_F(TransformTest, WorldPosesGoThroughParents) {
  SceneObject& parent = S().Create("P");
  SceneObject& child = S().Create("C", &parent);
  parent.transform.localPosition = {10, 0, 0};
  parent.transform.SetLocalEulerAngles({0, 90, 0});
  parent.transform.localScale = Vec3(2);
  child.transform.localPosition = {0, 0, 1};
  // Scale, then turn, then move: (0, 0, 1) doubles to (0, 0, 2), yaw 90 makes it (2, 0, 0), and
  // the parent's 10 gives 12.
  ExpectNear(child.transform.Position(), {12, 0, 0});
  child.transform.SetPosition({0, 0, 0});
  ExpectNear(child.transform.Position(), {0, 0, 0});
  ExpectNear(child.transform.Forward(), kRight);
  // Leaving the parent keeps the world pose, so the inherited scale of 2 stays with the child.
  child.SetParent(nullptr);
  ExpectNear(child.transform.Position(), {0, 0, 0});
  ExpectNear(child.transform.LossyScale(), Vec3(2));
  EXPECT_EQ(child.Path(), "/C");
}

TEST_F(TransformTest, LookAtPointsForward) {
  SceneObject& o = S().Create("O");
  o.transform.LookAt({5, 0, 5});
  ExpectNear(o.transform.Forward(), glm::normalize(Vec3(1, 0, 1)));
  ExpectNear(o.transform.EulerAngles(), {0, 45, 0});
}

}  // namespace
}  // namespace kw
