// The scenery's small rope pieces: a rope copied afresh on each showing, and a plain object
// stretched between two points.
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "game/walk/RopeParts.h"

namespace kw::test {
namespace {

class RopePartsTest : public CoreTest {};

// The inactive rope is the template, and its copies appear beside it under the shelf.
TEST_F(RopePartsTest, ShowingTwiceLeavesOneCopyShownASecondLaterAndTheLoadBackAtHalfScale) {
  SceneObject& shelf = S().Create("Shelf");
  SceneObject& rope = S().Create("Rope", &shelf);
  rope.SetActive(false);
  SceneObject& hook = S().Create("Hook");
  SceneObject& load = S().Create("Bucket", &hook);
  SceneObject& holder = S().Create("Holder");
  holder.SetActive(false);
  auto& parts = holder.Add<SetPositionAndParent>();
  parts.rope = rope;
  parts.load = load;
  parts.loadintialParent = hook;

  holder.Show();
  Run(1.1f);
  // The second showing replaces this copy, so the load hanging on it must be back under its hook
  // at once, before the new copy appears.
  load.SetParent(parts.ActiveRope.Get());  // the rope took the load
  holder.Hide();
  holder.Show();
  EXPECT_EQ(load.Parent(), &hook);
  EXPECT_EQ(load.transform.localScale, Vec3(0.5f));
  // Half a second in, the new copy exists but is still hidden; at 1.1 s it is shown.
  Run(0.5f);
  ASSERT_TRUE(parts.ActiveRope);
  EXPECT_FALSE(parts.ActiveRope->ActiveSelf());
  Run(0.6f);
  EXPECT_TRUE(parts.ActiveRope->ActiveSelf());
  int copies = 0;
  // Skips the template and copies already marked destroyed, which may still be listed as children.
  for (SceneObject* child : shelf.Children()) copies += !child->Destroyed() && child != &rope;
  EXPECT_EQ(copies, 1);
}

// The ends start 1 m apart, which becomes the initial length. At 2 m the x scale is 0.2 * 2 / 1 =
// 0.4, the middle lies at z = 1, and the strap's right axis points from A to B.
TEST_F(RopePartsTest, TwiceTheSpanDoublesTheScaleHalfwayAlongIt) {
  SceneObject& a = S().Create("A");
  SceneObject& b = S().Create("B");
  b.transform.localPosition = Vec3(0.0f, 0.0f, 1.0f);
  SceneObject& strap = S().Create("Strap");
  strap.transform.localScale = Vec3(0.2f, 1.0f, 1.0f);
  auto& stretch = strap.Add<RopeController>();
  stretch.pointE1 = a;
  stretch.pointE2 = b;
  stretch.initialLength = 0.0f;  // taken from the ends at start
  Frames(1);
  EXPECT_FLOAT_EQ(stretch.initialLength, 1.0f);
  b.transform.localPosition = Vec3(0.0f, 0.0f, 2.0f);
  Frames(1);
  EXPECT_NEAR(strap.transform.localScale.x, 0.4f, 1e-5f);
  EXPECT_NEAR(glm::distance(strap.transform.Position(), Vec3(0.0f, 0.0f, 1.0f)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(strap.transform.Right(), Vec3(0.0f, 0.0f, 1.0f)), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace kw::test
