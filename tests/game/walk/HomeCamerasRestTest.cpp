// The home's cameras rest while the walk camera is shown and wake as they were when it goes.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/camera/Camera.h"
#include "game/GameTypes.h"
#include "game/walk/HomeCamerasRest.h"

namespace kw::test {
namespace {

class HomeCamerasRestTest : public EngineTest {
 protected:
  void SetUp() override {
    StartEngine([](TypeRegistry& r) { RegisterGameTypes(r); });
  }

  Camera& MakeCamera(const std::string& name) { return S().Create(name).Add<Camera>(); }
};

TEST_F(HomeCamerasRestTest, HomeCamerasRestDuringTheWalkAndWakeAsTheyWereAfterIt) {
  Camera& home = MakeCamera("HomeCamera");
  Camera& tutorial = MakeCamera("ThirdPerson");
  Camera& pose = MakeCamera("TopDownPose");
  pose.SetEnabled(false);  // the home keeps this one off for its own reasons
  SceneObject& walk = S().Create("WalkCamera");
  walk.SetActive(false);
  walk.Add<Camera>();
  walk.Add<HomeCamerasRest>().cameras = {Ref<Camera>(&home), Ref<Camera>(&tutorial),
                                         Ref<Camera>(&pose)};
  Frames(1);
  EXPECT_EQ(Camera::AllShown().size(), 2u);

  walk.Show();
  Frames(1);
  ASSERT_EQ(Camera::AllShown().size(), 1u);
  EXPECT_EQ(&Camera::AllShown()[0]->Object(), &walk);

  // A tutorial stage turning its camera on mid-walk is rested again before the frame is drawn.
  tutorial.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(Camera::AllShown().size(), 1u);

  walk.Hide();
  Frames(1);
  EXPECT_TRUE(home.Enabled());
  EXPECT_TRUE(tutorial.Enabled());
  EXPECT_FALSE(pose.Enabled());
}

}  // namespace
}  // namespace kw::test
