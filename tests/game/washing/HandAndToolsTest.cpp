// The bath's hand and tools: effects that follow the tool's motion and sit where the coat is
// rubbed, the camera's two views with the progress bar, and the step tabs' panels.
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "game/core/UIManager.h"
#include "game/washing/CoatTouchFollower.h"
#include "game/washing/ObjectMovementCheck.h"
#include "game/washing/TogglePanels.h"
#include "game/washing/WashingHandController.h"

namespace kw::test {
namespace {

class HandAndToolsTest : public CoreTest {};

TEST_F(HandAndToolsTest, AToolsEffectsPlayWhileItMovesAndStopWhenItRests) {
  SceneObject& tool = S().Create("Soap");
  auto& check = tool.Add<ObjectMovementCheck>();
  auto& foam = S().Create("Foam", &tool).Add<ParticleSystem>();
  foam.Stop(true);  // as the scene has it: still until the tool moves
  check.Particles.push_back(foam);
  Frames(2);
  EXPECT_FALSE(foam.IsPlaying());
  for (int i = 0; i < 5; ++i) {
    tool.transform.localPosition.x += 0.01f;
    Frames(1);
    EXPECT_TRUE(check.isMoving);
    EXPECT_TRUE(foam.IsPlaying());
  }
  Frames(1);  // a frame without a move
  EXPECT_FALSE(check.isMoving);
  EXPECT_FALSE(foam.IsPlaying());
}

TEST_F(HandAndToolsTest, TheEffectSitsOnTheCoatWhereTheFingerTouchesIt) {
  auto& hand = S().Create("Hand").Add<WashingHandController>();
  hand.SetEnabled(false);  // the test plays the finger
  auto& follower = S().Create("Foam").Add<CoatTouchFollower>();
  follower.hand = hand;
  follower.lift = 0.1f;
  hand.hitInfo = {Vec3(1, 2, 3), Vec3(0, 0, -1), 1.0f};
  hand.startCleaning = true;
  Frames(1);  // no finger down: it stays where it was
  EXPECT_EQ(follower.Object().transform.Position(), Vec3(0.0f));
  hand.isDragging = true;
  Frames(1);
  const Vec3 at = follower.Object().transform.Position();
  EXPECT_NEAR(glm::distance(at, Vec3(1, 2, 2.9f)), 0.0f, 1e-5f);
}

TEST_F(HandAndToolsTest, TheCameraGlidesToEachViewAndTheBarGoesAndComesBack) {
  MakeHub();
  SceneObject& ui = S().Create("Ui");
  auto& registry = ui.Add<UIManager>();
  registry.CleaningBar = S().Create("CleaningBar", &ui);
  SceneObject& camera = S().Create("BathCamera");
  SceneObject& wide = S().Create("Wide");
  wide.transform.localPosition = Vec3(0, 2, -3);
  wide.transform.SetLocalEulerAngles(Vec3(20, 0, 0));
  SceneObject& close = S().Create("Close");
  close.transform.localPosition = Vec3(0, 1, -1);
  close.transform.SetLocalEulerAngles(Vec3(10, 0, 0));
  auto& moves = S().Create("Moves").Add<ObjectMovementCheck>();
  moves.washingCamera = camera;
  Frames(1);

  moves.WasherCameraAngle2(close);
  Run(0.3f);
  EXPECT_TRUE(registry.CleaningBar->ActiveSelf());
  registry.CleaningBar->Hide();
  Run(0.3f);  // arrived: the bar is back for rubbing
  EXPECT_TRUE(registry.CleaningBar->ActiveSelf());
  EXPECT_NEAR(glm::distance(camera.transform.localPosition, close.transform.localPosition), 0.0f,
              1e-4f);

  moves.WasherCameraAngle(wide);
  Frames(2);  // the bar goes as the move starts
  EXPECT_FALSE(registry.CleaningBar->ActiveSelf());
  Run(0.6f);
  EXPECT_NEAR(glm::distance(camera.transform.localPosition, wide.transform.localPosition), 0.0f,
              1e-4f);
  EXPECT_NEAR(camera.transform.LocalEulerAngles().x, 20.0f, 1e-3f);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(HandAndToolsTest, OnePanelShowsAtATimeAndTheRaisedTabGoesBackInLine) {
  SceneObject& menus = S().Create("Tools");
  auto& toggle = menus.Add<TogglePanels>();
  std::vector<Canvas*> tabs;
  for (const char* step : {"Soap", "Shower", "Dryer", "Comb"}) {
    toggle.AssociatePanels.push_back(S().Create(step, &menus));
    tabs.push_back(&S().Create(std::string(step) + "Tab").Add<Canvas>());
  }
  toggle.ActivePanel(2);
  EXPECT_FALSE(toggle.AssociatePanels[0]->ActiveSelf());
  EXPECT_TRUE(toggle.AssociatePanels[2]->ActiveSelf());
  EXPECT_EQ(toggle.lastActive, 2);
  // An index without a panel changes nothing, below the list as above it.
  for (int id : {-1, 4}) {
    toggle.ActivePanel(id);
    EXPECT_EQ(toggle.lastActive, 2);
    EXPECT_TRUE(toggle.AssociatePanels[2]->ActiveSelf());
  }
  toggle.setLayer(*tabs[0]);
  toggle.setLayer(*tabs[1]);
  EXPECT_EQ(tabs[0]->sortingOrder, 0);
  EXPECT_EQ(tabs[1]->sortingOrder, 1);
}

}  // namespace
}  // namespace kw::test
