// The hub's wander points, quest button, time scale, blink and the home's screen fit.
#include <gtest/gtest.h>

#include <cmath>

#include "CoreFixture.h"
#include "engine/camera/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/Collectibles.h"
#include "game/core/ScreenFit.h"
#include "game/core/VisibilityTimers.h"

namespace kw::test {
namespace {

class HubTest : public CoreTest {};

TEST_F(HubTest, WanderPointsLieOnTheCircleAndAreDrawnOneAhead) {
  MakeHub();
  SceneObject& centre = S().Create("Centre");
  centre.transform.SetPosition({2, 0, 3});
  game->centerPoint = centre;
  // No point has been drawn yet, so the zero vector comes back. It is not on the circle, being
  // about 3.6 from the centre.
  EXPECT_EQ(game->GetRandomPoint(), Vec3(0.0f));  // before the first frame
  Run(0.05f);
  for (int i = 0; i < 20; ++i) {
    const Vec3 p = game->GetRandomPoint();
    // The radius is 5, measured flat on the ground around (2, 3): the point (5, 0, 7) would pass,
    // being 3 and 4 away.
    EXPECT_NEAR(std::hypot(p.x - 2.0f, p.z - 3.0f), 5.0f, 1e-4f);
    EXPECT_EQ(p.y, 0.0f);
  }
}

TEST_F(HubTest, TheLockedQuestButtonShowsItsNoteOnce) {
  MakeHub(2);
  Run(0.05f);
  game->QuestPop();
  // Wiping the text shows whether the second press writes the note again. It must not, though the
  // note stays on show.
  game->quest_text->text = "";
  game->QuestPop();
  EXPECT_TRUE(game->QuestInstruction->Shown());
  EXPECT_EQ(game->quest_text->text, "");
  EXPECT_FALSE(game->isDisplay);
}

TEST_F(HubTest, TheQuestButtonTogglesThePanelAfterTheTutorial) {
  MakeHub(4);
  game->QuestPopUp = S().Create("Panel");
  game->QuestPopUp->Hide();
  Run(0.05f);
  game->QuestPop();
  EXPECT_TRUE(game->QuestPopUp->Shown());
  game->QuestPop();
  EXPECT_FALSE(game->QuestPopUp->Shown());
}

TEST_F(HubTest, ResumingTheAppAlwaysLetsTimeRun) {
  MakeHub();
  Run(0.05f);
  // Pausing must leave the zero alone, but resuming sets 1 and does not bring back the value from
  // before the pause.
  Time::scale = 0.0f;  // a popup is up
  engine->SetPaused(true);
  EXPECT_EQ(Time::scale, 0.0f);
  engine->SetPaused(false);
  EXPECT_EQ(Time::scale, 1.0f);
}

TEST_F(HubTest, ReturnWithNoStrayOnlyLetsTimeRun) {
  MakeHub();
  Run(0.05f);
  // With no stray to settle, Return must not touch this flag; only the time scale changes.
  game->intrect = true;
  Time::scale = 0.0f;
  game->Return();
  EXPECT_EQ(Time::scale, 1.0f);
  EXPECT_TRUE(game->intrect);
}

TEST_F(HubTest, APressDuringABlinkMovesTheBlinkToTheNewButton) {
  MakeHub();
  Run(0.05f);
  Button& first = S().Create("First").Add<Button>();
  UiImage& firstImage = first.Object().Add<UiImage>();
  Button& second = S().Create("Second").Add<Button>();
  UiImage& secondImage = second.Object().Add<UiImage>();
  int runs = 0;
  first.onClick.AddListener([&] { ++runs; });
  // The press runs the button's listeners itself and leaves the list empty, so a second press
  // during the blink cannot run the action again.
  game->onpointerDown(first);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(first.onClick.ListenerCount(), 0);
  EXPECT_EQ(firstImage.color, game->color2);
  Run(0.5f);
  // The looks below come 0.6, 1.6 and 4.1 seconds after this press: color1, color2, then color1
  // again with BLINKcO cleared.
  game->onpointerDown(second);
  Run(0.6f);
  EXPECT_EQ(secondImage.color, game->color1);
  Run(1.0f);
  EXPECT_EQ(secondImage.color, game->color2);
  Run(2.5f);
  EXPECT_FALSE(game->BLINKcO);
  EXPECT_EQ(secondImage.color, game->color1);
}

TEST(ScreenFit, MatchFollowsTheHeightOnLongPhonesOnly) {
  // The answer is 1 only inside a band of aspects. Its lower edge lies between 1.78 and 1.99 and
  // its upper edge between 2.3 and 2.37, so an even longer screen goes back to 0.
  const std::pair<float, float> cases[] = {
      {1920.0f / 1080, 0}, {2340.0f / 1080, 1}, {2560.0f / 1080, 0}, {2048.0f / 1536, 0},
      {2560.0f / 1600, 0}, {1.99f, 1},          {2.3f, 1},           {1.7f, 0}};
  for (const auto& [aspect, match] : cases) {
    EXPECT_EQ(ResolutionHandler::MatchFor(aspect), match) << aspect;
  }
}

class ScreenFitTest : public CoreTest {};

TEST_F(ScreenFitTest, ATabletMovesAListedObjectOnce) {
  App::SetScreenSize({2048, 1536});
  SceneObject& hud = S().Create("Badge");
  // Kept inactive until offSet is set and the handler's list is filled, so that nothing wakes half
  // configured.
  hud.SetActive(false);
  auto& repos = hud.Add<RepositionForIpad>();
  repos.offSet = {0, -1, 0};
  SceneObject& fit = S().Create("Fit");
  fit.SetActive(false);
  fit.Add<ResolutionHandler>()._repos = {repos};
  // The handler goes first and the badge wakes after it. Both can apply the offset, and a second
  // move would leave the badge at y = -2.
  fit.Show();
  hud.Show();
  EXPECT_EQ(hud.transform.Position(), Vec3(0, -1, 0));
}

TEST_F(ScreenFitTest, APhoneLeavesItAlone) {
  App::SetScreenSize({1920, 1080});
  SceneObject& hud = S().Create("Badge");
  hud.SetActive(false);
  hud.Add<RepositionForIpad>().offSet = {0, -1, 0};
  hud.Show();
  EXPECT_EQ(hud.transform.Position(), Vec3(0.0f));
}

class SmallBehaviourTest : public CoreTest {};

TEST_F(SmallBehaviourTest, AnEnableEventWithNoDelayNeverRunsOnShow) {
  SceneObject& object = S().Create("Hint");
  object.SetActive(false);
  EnableEvent& event = object.Add<EnableEvent>();
  event.time = 0.0f;
  int runs = 0;
  event._EnableEvent.AddListener([&] { ++runs; });
  object.Show();
  Run(0.5f);
  EXPECT_EQ(runs, 0);
  event.isUseUpdate = true;
  // Five runs in 0.1 seconds means a physics step of 0.02 seconds; the count does not depend on
  // the frame rate.
  Run(0.1f);
  EXPECT_EQ(runs, 5);  // once per physics step
}

TEST_F(SmallBehaviourTest, ACollectibleLandsOnItsTargetAtTheEndOfItsFlight) {
  SceneObject& target = S().Create("Bag");
  target.transform.SetPosition({4, 0, 0});
  SceneObject& coin = S().Create("Coin");
  coin.SetActive(false);
  CollectibleItem& item = coin.Add<CollectibleItem>();
  item.targetPosition = target;
  item.height = 2.0f;
  // The keys rise from 0 to 1 at half time and fall back to 0, so the lift is gone when the coin
  // arrives.
  item.curve = Curve({{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}});
  coin.Show();
  Run(0.5f);
  EXPECT_NEAR(coin.transform.Position().y, 1.0f, 0.1f);  // half way, lifted by the curve
  // That makes 1.1 seconds in all, just past the flight, so the coin must rest on the target and
  // not overshoot it.
  Run(0.6f);
  EXPECT_NEAR(glm::length(coin.transform.Position() - Vec3(4, 0, 0)), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace kw::test
