// The trail's activities: a hoop jump shows the mark it earned and never leaves the walk waiting,
// a dig runs once however often the dog touches its spot, a junction alternates its buttons and
// frees the walk at the choice, and a thrown toy may land only on throwing ground.
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "game/core/Collectibles.h"
#include "game/core/UIManager.h"
#include "game/dogs/DogBehaviour.h"
#include "game/dogs/DrawCurve.h"
#include "game/walk/BranchGoal.h"
#include "game/walk/JumpForward.h"
#include "game/walk/PickUp.h"
#include "game/walk/TrailZones.h"
#include "game/walk/WalkItems.h"
#include "game/walk/walkBehaviour.h"

namespace kw::test {
namespace {

class TrailActivitiesTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    MakeHub();
    ui = &hub->Add<UIManager>();
    walkGroup = &S().Create("Walk");
    walkGroup->SetActive(false);
    walker = &walkGroup->Add<walkBehaviour>();
    walkGroup->Show();
    walkerObject = &S().Create("Walker");
    SceneObject& dogObject = S().Create("Dog", walkerObject);
    dogObject.Add<BoxCollider>().size = Vec3(0.6f, 0.75f, 0.95f);
    dog = &dogObject.Add<DogBehaviour>();
    game->SelectedDog = *dog;
  }

  // A hoop `ahead` metres in front of the walker, its pass mark on the walker's arc as the scene
  // sets it, on layer 9.
  SceneObject& MakeHoop(float ahead) {
    SceneObject& hoop = S().Create("Hoop");
    hoop.tag = "Jump";
    hoop.layer = 9;
    hoop.transform.SetPosition(Vec3(0.0f, 0.0f, ahead));
    auto& box = hoop.Add<BoxCollider>();
    box.isTrigger = true;
    box.size = Vec3(2.1f, 1.8f, 0.3f);
    box.center = Vec3(0.0f, 0.9f, 0.0f);
    SceneObject& pass = S().Create("Pass", &hoop);
    pass.transform.localPosition = Vec3(0.0f, 0.82f, 0.15f);
    hoop.Add<swingProperties>()._target = pass;
    return hoop;
  }

  JumpForward& MakeJumper() {
    jumper = &walkerObject->Add<JumpForward>();
    jumper->_mask = 1 << 9;
    jumper->_jumpSex = S().Create("Success");
    jumper->_jumpFail = S().Create("Fail");
    jumper->_jumpSex->Hide();
    jumper->_jumpFail->Hide();
    SceneObject& slider = S().Create("Slider");
    slider.Add<Slider>();
    jumper->Slider = slider;
    ui->HoopPopUp = S().Create("HoopPopup");
    ui->HoopPopUp->Hide();
    jumper->isPopUpDisplay = true;  // the first hoop's notice is not what these tests are about
    return *jumper;
  }

  UIManager* ui = nullptr;
  SceneObject* walkGroup = nullptr;
  walkBehaviour* walker = nullptr;
  SceneObject* walkerObject = nullptr;
  DogBehaviour* dog = nullptr;
  JumpForward* jumper = nullptr;
};

// Asks for the jump with a hoop `ahead` metres on and checks the mark it shows on landing.
class HoopJumpTest : public TrailActivitiesTest, public ::testing::WithParamInterface<float> {};

TEST_P(HoopJumpTest, AJumpThroughItsHoopShowsTheSuccessMarkAndOneFallingShortTheFail) {
  const float ahead = GetParam();
  const bool through = ahead < JumpForward::kForcedReach;
  MakeJumper();
  SceneObject& hoop = MakeHoop(ahead);
  Run(0.1f);
  // Close up the look-ahead asks for the jump itself; it still knows the hoop from farther off.
  if (through) {
    jumper->hitObject = *hoop.Get<Collider>();
    jumper->_sliderComponent->value = jumper->RayLength - 4.05f;
  }
  ASSERT_TRUE(jumper->hitObject);
  jumper->Jump();
  EXPECT_TRUE(game->miniGameStarted);
  Run(0.3f);
  EXPECT_LT(Time::scale, 1.0f);  // slow motion
  Run(1.2f);
  EXPECT_EQ(jumper->_jumpSex->ActiveSelf(), through);
  EXPECT_EQ(jumper->_jumpFail->ActiveSelf(), !through);
  EXPECT_EQ(hoop.ActiveSelf(), !through);  // a hoop passed through is put away
  Run(1.2f);
  EXPECT_FLOAT_EQ(Time::scale, 1.0f);
  EXPECT_FALSE(game->miniGameStarted);
  EXPECT_FALSE(jumper->_jumpSex->ActiveSelf());
  EXPECT_FALSE(jumper->_jumpFail->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(CloseAndFar, HoopJumpTest, ::testing::Values(3.9f, 30.0f));

TEST_F(TrailActivitiesTest, AForcedJumpWithNoHoopRecordedIsDroppedAndTheWalkGoesOn) {
  MakeJumper();
  walker->forcedJump = true;
  jumper->Jump();
  Run(0.1f);
  EXPECT_FALSE(walker->forcedJump);
  EXPECT_FALSE(game->miniGameStarted);
  EXPECT_FALSE(jumper->_jumpFail->ActiveSelf());
}

TEST_F(TrailActivitiesTest, ASpotFirstSeenWithinTheForcedReachIsSkippedNotWaitedFor) {
  MakeJumper();
  MakeHoop(3.0f);
  Run(0.1f);
  EXPECT_TRUE(walker->forcedJump);
  EXPECT_FALSE(jumper->hitObject);
  Run(0.3f);  // the walk asks for the jump each frame it is forced
  EXPECT_FALSE(walker->forcedJump);
  EXPECT_FALSE(game->miniGameStarted);
}

TEST_F(TrailActivitiesTest, ADigRunsOnceHoweverOftenTheDogTouchesItsSpot) {
  SceneObject& spot = S().Create("Spot");
  const Ref<SceneObject> spotRef = spot;  // the spot is freed once it is destroyed
  spot.SetActive(false);
  PickUp& pickUp = spot.Add<PickUp>();
  pickUp._pickUpType = PickUpType::Other;
  pickUp.diggingTime = 1.0f;
  spot.Show();
  Collider& dogCollider = *dog->Object().Get<Collider>();
  Hooks::TriggerEnter(pickUp, dogCollider);
  EXPECT_TRUE(game->digging);
  Run(0.8f);
  Hooks::TriggerEnter(pickUp, dogCollider);  // a second touch while digging
  Run(0.8f);
  EXPECT_FALSE(game->digging);
  EXPECT_FALSE(spotRef);
  EXPECT_EQ(Prefs::GetInt("PickUpCount", -1), 0);  // not listed among the encounters
}

TEST_F(TrailActivitiesTest, AJunctionAlternatesItsButtonsAndFreesTheWalkAtTheChoice) {
  SceneObject& row = S().Create("Row");
  row.Add<HorizontalLayoutGroup>();
  for (Ref<SceneObject>* slot : {&ui->LeftTurn, &ui->RightTurn, &ui->Straight}) {
    SceneObject& button = S().Create("Button", &row);
    button.Add<Button>();
    button.Hide();
    *slot = button;
  }
  SceneObject& junction = S().Create("Junction");
  TurnManager& turns = junction.Add<TurnManager>();
  turns.RightTurn = S().Create("Side");
  turns.Straight = S().Create("Ahead");
  turns.Straight->Hide();
  walkerObject->Add<JumpForward>();
  Run(0.1f);
  Collider& dogCollider = *dog->Object().Get<Collider>();
  auto* layout = row.Get<HorizontalLayoutGroup>();
  const bool firstOrder = layout->reverseArrangement;

  Hooks::TriggerEnter(turns, dogCollider);
  EXPECT_TRUE(game->intrect);
  EXPECT_TRUE(turns.Straight->ActiveSelf());  // the way on is shut while the player chooses
  EXPECT_FALSE(ui->LeftTurn->ActiveSelf());   // no branch there, no button
  EXPECT_TRUE(ui->RightTurn->ActiveSelf());
  ui->RightTurn->Get<Button>()->Press();
  EXPECT_FALSE(game->intrect);
  EXPECT_FALSE(turns.RightTurn->ActiveSelf());
  Run(0.3f);
  EXPECT_TRUE(ui->RightTurn->ActiveSelf());  // the buttons stay a moment
  Run(0.2f);
  EXPECT_FALSE(ui->RightTurn->ActiveSelf());

  Hooks::TriggerEnter(turns, dogCollider);  // no choice is pending until the walker leaves
  EXPECT_FALSE(game->intrect);
  Hooks::TriggerExit(turns, dogCollider);
  Hooks::TriggerEnter(turns, dogCollider);
  EXPECT_TRUE(game->intrect);
  EXPECT_NE(layout->reverseArrangement, firstOrder);
  TurnManager::tookTurn = false;
}

// A side path already taken on the way out is offered again on the way home, walked to its
// barrier, and the walker is put back on the side of the junction it was heading for.
TEST_F(TrailActivitiesTest, ASidePathIsWalkedToItsDeadEndInEitherDirection) {
  SceneObject& button = S().Create("Right");
  button.Add<Button>();
  button.Hide();
  ui->RightTurn = button;
  SceneObject& junction = S().Create("Junction");
  TurnManager& turns = junction.Add<TurnManager>();
  SceneObject& deadEndObject = S().Create("DeadEnd");
  DeadEnd& deadEnd = deadEndObject.Add<DeadEnd>();
  deadEnd.RepositionPoint = S().Create("Back");
  deadEnd.RepositionPoint->transform.SetPosition(Vec3(0.0f, 0.0f, 20.0f));
  deadEnd.HomeRepositionPoint = S().Create("BackHome");
  deadEnd.HomeRepositionPoint->transform.SetPosition(Vec3(0.0f, 0.0f, -20.0f));
  SceneObject& side = S().Create("Side");
  BranchGoal& branch = side.Add<BranchGoal>();
  branch.goal = deadEndObject;
  branch.deadEnd = deadEnd;
  turns.RightTurn = side;
  walker->StartObject = S().Create("Home");
  SceneObject& farEnd = S().Create("FarEnd");
  walkerObject->Add<JumpForward>();
  Run(0.1f);
  Collider& dogCollider = *dog->Object().Get<Collider>();

  struct Case {
    SceneObject* heading;
    Vec3 putBack;
  };
  for (Case c : {Case{&farEnd, Vec3(0.0f, 0.0f, 20.0f)},
                 Case{walker->StartObject.Get(), Vec3(0.0f, 0.0f, -20.0f)}}) {
    walker->follwObject = *c.heading;
    Hooks::TriggerEnter(turns, dogCollider);
    ASSERT_TRUE(side.ActiveSelf()) << c.heading->name;
    ui->RightTurn->Get<Button>()->Press();
    EXPECT_EQ(walker->follwObject, Ref<SceneObject>(deadEndObject)) << c.heading->name;
    Hooks::TriggerExit(turns, dogCollider);
    deadEnd.ShowPOpUp();
    Time::scale = 1.0f;
    EXPECT_EQ(walker->follwObject, Ref<SceneObject>(*c.heading));
    EXPECT_EQ(walkerObject->transform.Position(), c.putBack) << c.heading->name;
  }
  TurnManager::tookTurn = false;
}

TEST_F(TrailActivitiesTest, AToyLandsOnlyWhereTheGroundBelowIsThrowingGround) {
  SceneObject& lawn = S().Create("Lawn");
  lawn.layer = DrawCurve::kThrowLayer;
  lawn.Add<BoxCollider>().size = Vec3(10.0f, 0.2f, 10.0f);
  SceneObject& bed = S().Create("FlowerBed");
  bed.transform.SetPosition(Vec3(20.0f, 0.0f, 0.0f));
  bed.Add<BoxCollider>().size = Vec3(10.0f, 0.2f, 10.0f);
  SceneObject& thrower = S().Create("Thrower");
  thrower.SetActive(false);
  DrawCurve& curve = thrower.Add<DrawCurve>();
  Run(0.1f);
  EXPECT_TRUE(curve.IsPointOnNavMesh(Vec3(1.0f, 0.0f, 2.0f)));
  EXPECT_FALSE(curve.IsPointOnNavMesh(Vec3(20.0f, 0.0f, 2.0f)));
  EXPECT_FALSE(curve.IsPointOnNavMesh(Vec3(40.0f, 0.0f, 2.0f)));
}

}  // namespace
}  // namespace kw::test
