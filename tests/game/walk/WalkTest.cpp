// The walk: which start and rescue point a walk takes, the stray's stops, and the leash walk's
// speed, stops and turn at the trail's end.
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavVolumes.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "game/dogs/CharacterSpawner.h"
#include "game/dogs/Petting.h"
#include "game/walk/walkBehaviour.h"
#include "game/walk/walkManager.h"

namespace kw::test {
namespace {

// Builds a small hub and trail, then checks what a walk chooses when it is shown and how it moves
// afterwards. The base fixture leaves the walk root inactive, so a test can set the dog count and
// tutorial flags first; showing the root makes walkManager choose from them. The leash fixture
// adds a walkBehaviour and a NavAgent and shows both layers, after which tests drive Move and
// walkFewSteps and step frames. Game and tutorial state is shared, so a flag has to be set before
// the show or frame that reads it.
class WalkTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    MakeHub();
    SceneObject& rosterObject = S().Create("Roster", hub);
    roster = &rosterObject.Add<CharacterSpawner>();
    rosterObject.Hide();
    walkRoot = &S().Create("WalkRoot");
    walkRoot->SetActive(false);
    walk = &walkRoot->Add<walkManager>();
    for (int i = 0; i < kPoints; ++i) {
      SceneObject& start = S().Create("Start" + std::to_string(i), walkRoot);
      // Starts lie at z 0, 10 and 20, so comparing the dog's position can tell one start from
      // another.
      start.transform.localPosition = Vec3(0.0f, 0.0f, 10.0f * i);
      walk->AllCheckPointPos.push_back(start);
      CheckPoint point;
      point.initialPos = S().Create("Rescue" + std::to_string(i), walkRoot);
      walk->AllRescueDogPos.push_back(point);
    }
    walk->Dog = S().Create("Walker", walkRoot);
  }

  // Call this before showing walkRoot, because the count is read when the walk is shown.
  void Own(int dogs) {
    roster->ownedDogs.resize(dogs);
    roster->Object().Show();
  }

  static constexpr int kPoints = 3;
  CharacterSpawner* roster = nullptr;
  SceneObject* walkRoot = nullptr;
  walkManager* walk = nullptr;
};

TEST_F(WalkTest, TheNumberOfOwnedDogsPicksTheRescuePointAndStart) {
  struct Case {
    int owned;
    int index;
  };
  // A count past the last index falls back to 0 and does not wrap: 7 owned dogs give 0, where 7 %
  // 3 would give 1.
  for (Case c : {Case{0, 0}, Case{2, 2}, Case{kPoints, 0}, Case{kPoints + 4, 0}}) {
    Own(c.owned);
    tutorial->isTutorialEnd = false;  // keeps the scene's start 1
    walkRoot->Show();
    EXPECT_EQ(walk->ActiveRescuePoint, c.index) << c.owned << " owned";
    EXPECT_EQ(walk->StartpOS, walk->AllCheckPointPos[c.index]) << c.owned << " owned";
    EXPECT_EQ(walk->RescueDogPos, walk->AllRescueDogPos[c.index].initialPos);
    EXPECT_EQ(walk->Dog->transform.Position(), walk->StartpOS->transform.Position());
    // Hiding lets the next pass show the root again, which is what makes the walk choose anew.
    walkRoot->Hide();
  }
}

TEST_F(WalkTest, AfterTheTutorialStartOneMovesAndTheTalkMovesItFurther) {
  SceneObject& afterTutorial = S().Create("AfterTutorial");
  SceneObject& afterTalk = S().Create("AfterTalk");
  walk->AlternateCheckPoint = afterTutorial;
  walk->AlternateCheckPoint2 = afterTalk;
  // Taken before the first show, so the comparison holds even if entry 1 of the list is replaced
  // later.
  Ref<SceneObject> sceneStart = walk->AllCheckPointPos[1];
  // One owned dog selects index 1, the start that the tutorial and the talk replace.
  Own(1);

  tutorial->isTutorialEnd = false;
  walkRoot->Show();
  EXPECT_EQ(walk->StartpOS, sceneStart);
  walkRoot->Hide();

  tutorial->isTutorialEnd = true;
  walkRoot->Show();
  EXPECT_EQ(walk->StartpOS, Ref<SceneObject>(afterTutorial));
  walkRoot->Hide();

  walk->isTalked = true;
  walkRoot->Show();
  EXPECT_EQ(walk->StartpOS, Ref<SceneObject>(afterTalk));
}

TEST_F(WalkTest, AStrayOutOfStopsLeavesTheRescueAreaAndHidesTheLastStop) {
  SceneObject& walkerGroup = S().Create("Walk", walkRoot);
  walkerGroup.SetActive(false);
  walkBehaviour& walker = walkerGroup.Add<walkBehaviour>();
  SceneObject& area = S().Create("Area");
  walker.rescueAreas = {area};
  RunStoppingPoints stop{S().Create("Stop"), S().Create("StopArea")};
  // Hidden first, so finding it active later proves that UpdatePositions showed it.
  stop._stoppingPoint->Hide();
  walk->AllRescueDogPos[0].runPoints = {stop};
  // No owned dogs means rescue point 0, the one given the single stop above.
  Own(0);
  walkRoot->Show();
  walkerGroup.Show();

  walk->UpdatePositions();
  EXPECT_TRUE(stop._stoppingPoint->ActiveSelf());
  EXPECT_EQ(walker.rescueAreas[0], stop.CameraAngle);

  // The list is used up: the stop is hidden, but the rescue area keeps the last stop's value.
  walk->UpdatePositions();
  EXPECT_FALSE(stop._stoppingPoint->ActiveSelf());
  EXPECT_EQ(walker.rescueAreas[0], stop.CameraAngle);
}

class LeashWalkTest : public WalkTest {
 protected:
  void SetUp() override {
    WalkTest::SetUp();
    walk->Dog->Add<NavAgent>();
    group = &S().Create("Walk", walkRoot);
    // Inactive while its references are filled in, so the walker first runs with all of them set.
    group->SetActive(false);
    walker = &group->Add<walkBehaviour>();
    farEnd = &S().Create("FarEnd", walkRoot);
    // Far enough that the short runs at speed 3 or less do not reach the end by accident.
    farEnd->transform.localPosition = Vec3(0.0f, 0.0f, 100.0f);
    trailStart = &S().Create("TrailStart", walkRoot);
    walker->follwObject = *farEnd;
    walker->StartObject = *trailStart;
    walker->DogParent = walk->Dog;
    walker->_dOG = *walk->Dog->Get<NavAgent>();
    Agent().speed = 1.5f;
    // What the hub's way home moves back into place.
    game->WalkFollowPoint = S().Create("FollowPoint");
    game->angryBarFiller = S().Create("Fill", &S().Create("AngerMeter"));
    Own(0);
    walkRoot->Show();
    group->Show();
  }

  NavAgent& Agent() { return *walker->_dOG; }

  SceneObject* group = nullptr;
  walkBehaviour* walker = nullptr;
  SceneObject* farEnd = nullptr;
  SceneObject* trailStart = nullptr;
};

TEST_F(LeashWalkTest, HoldingSpeedsUpAfterASecondAndLettingGoStopsAtOnce) {
  walker->walkFewSteps = true;  // held without a finger
  walker->Move(true);
  Run(0.5f);
  EXPECT_FLOAT_EQ(Agent().speed, 1.5f);
  // The hold now totals 1.1 s, past the one-second mark, and the agent's 1.5 has doubled.
  Run(0.6f);
  EXPECT_FLOAT_EQ(Agent().speed, 3.0f);

  // This flag counts as a hold by itself, so it is cleared along with Move(false).
  walker->walkFewSteps = false;
  walker->Move(false);
  Frames(1);
  EXPECT_EQ(walker->speed, 0.0f);
  EXPECT_FLOAT_EQ(Agent().speed, 1.5f);
  EXPECT_TRUE(Agent().IsStopped());
}

TEST_F(LeashWalkTest, AHoldOfTheHubStopsTheWalk) {
  walker->walkFewSteps = true;
  walker->Move(true);
  for (bool GameManager::*hold :
       {&GameManager::intrect, &GameManager::digging, &GameManager::miniGameStarted}) {
    game->*hold = true;
    // Longer than the second a hold needs to speed up, so a flag that failed to stop the walk
    // would show.
    Run(1.5f);
    EXPECT_EQ(walker->speed, 0.0f);
    // Cleared before the next pass so that each flag is tested alone.
    game->*hold = false;
  }
}

TEST_F(LeashWalkTest, TheFarEndTurnsTheWalkBackAndTheStartAsksForHomeOnce) {
  // Half a unit ahead counts as arrived, so one frame is enough for the turn.
  farEnd->transform.SetPosition(walk->Dog->transform.Position() + Vec3(0.0f, 0.0f, 0.5f));
  walker->walkFewSteps = true;
  walker->Move(true);
  Frames(1);
  EXPECT_EQ(Time::scale, 0.0f);
  EXPECT_EQ(walker->follwObject, Ref<SceneObject>(*trailStart));
  // The turn leaves time paused; the test resumes it before checking the way back.
  Time::scale = 1.0f;

  trailStart->transform.SetPosition(walk->Dog->transform.Position());
  Frames(3);
  EXPECT_TRUE(walker->onetime);
  // The scale is static and would otherwise carry over into whatever runs next.
  Time::scale = 1.0f;
}

// The dog rides the walker with its model's half turn inside it; whatever else on the dog would
// turn it (the starter dog's call looks for the home's camera), it faces the way it goes.
TEST_F(LeashWalkTest, AWalkingDogFacesAlongItsVelocity) {
  SceneObject& ground = S().Create("Ground");
  // A box one unit thick centred at -0.5 has its top at y 0, and its 120 width covers the target
  // 40 units along x.
  ground.transform.localPosition = Vec3(0.0f, -0.5f, 0.0f);
  ground.Add<NavSurface>();
  ground.Add<BoxCollider>().size = Vec3(120.0f, 1.0f, 120.0f);
  // The bake has to follow the ground's creation, and the warp has to follow the bake, to put the
  // agent on the new surface.
  NavigationSystem::Current().Rebake();
  Agent().Warp(walk->Dog->transform.Position());
  SceneObject& home = S().Create("HomeCamera");
  // Behind the dog, roughly at right angles to its walk along x, so a dog turned towards it would
  // fail the final check clearly.
  home.transform.SetPosition(Vec3(0.0f, 1.0f, -30.0f));
  tutorial->isTutorialEnd = false;  // the starter dog's call is still waiting
  tutorial->step = 0;
  SceneObject& dog = S().Create("Beagle", walk->Dog.Get());
  dog.Add<DogCaller>().playerTransform = home;
  game->Onwalk = true;
  farEnd->transform.SetPosition(walk->Dog->transform.Position() + Vec3(40.0f, 0.0f, 0.0f));
  walker->walkFewSteps = true;
  walker->Move(true);
  Run(2.0f);
  const Vec3 before = dog.transform.Position();
  Frames(3);
  const Vec3 step = dog.transform.Position() - before;
  // Normalizing a zero step would give NaN, so a dog that stood still ends the test here.
  ASSERT_GT(glm::length(step), 1e-3f);
  // A dot product of 0.98 allows about 11 degrees between facing and movement.
  EXPECT_GT(glm::dot(dog.transform.Forward(), glm::normalize(step)), 0.98f);
}

}  // namespace
}  // namespace kw::test
