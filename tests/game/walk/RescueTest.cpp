// The rescue: the two dogs meet in the stray's area, lie down and the stray joins the home once;
// the way home offers its naming only while it has no name, and a stray lost on the way to the
// meeting spot leaves the player a way home.
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/core/UIManager.h"
#include "game/dogs/CharacterSpawner.h"
#include "game/dogs/DogBehaviour.h"
#include "game/dogs/DogNameInput.h"
#include "game/walk/PositionBehaviour.h"
#include "game/walk/walkBehaviour.h"
#include "game/walk/walkManager.h"

namespace kw::test {
namespace {

class RescueTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    for (const char* breed : {"Corgi", "Husky"}) {
      content.Write(std::string("templates/Dogs/") + breed + ".yaml",
                    std::string("name: ") + breed + "\nBoxCollider: {size: [0.6, 0.75, 0.95]}\n" +
                        "DogBehaviour: {DogName: " + breed + ", DoguserName: " + breed + "}\n");
    }
    errorsBefore = ErrorCount();
    MakeHub();
    ui = &hub->Add<UIManager>();
    SceneObject& popup = S().Create("NamePopup");
    popup.SetActive(false);
    ui->dogNamePopUp = popup.Add<DogNameInput>();
    SceneObject& rosterObject = S().Create("Roster", hub);
    rosterObject.SetActive(false);
    roster = &rosterObject.Add<CharacterSpawner>();
    roster->DogsParent = S().Create("Dogs");
    roster->AllDogProp = {{"Corgi"}, {"Husky"}};
    rosterObject.Show();
    game->WalkFollowPoint = S().Create("FollowPoint");
    game->angryBarFiller = S().Create("Fill", &S().Create("AngerMeter"));
    MakeWalk();
    MakePlayerDog();
  }

  // The trail as the scene lays it out: a start 20 m before the stray, its area, and the spot
  // where the two dogs meet, half a metre from the stray.
  void MakeWalk() {
    walkRoot = &S().Create("WalkRoot");
    walkRoot->SetActive(false);
    walk = &walkRoot->Add<walkManager>();
    SceneObject& start = S().Create("Start", walkRoot);
    start.transform.localPosition = Vec3(0.0f, 0.0f, -20.0f);
    walk->AllCheckPointPos = {start, start};
    CheckPoint point;
    point.initialPos = S().Create("Rescue", walkRoot);
    walk->AllRescueDogPos = {point};
    walk->Dog = S().Create("Walker", walkRoot);
    walk->Dog->Add<NavAgent>();
    walk->Walk = S().Create("Walk", walkRoot);
    walk->Canvas = S().Create("WalkCanvas", walk->Walk.Get());
    ui->BackBtnFromPlay = S().Create("Home", walk->Canvas.Get());
    ui->BackBtnFromPlay->Hide();
    walker = &walk->Walk->Add<walkBehaviour>();
    walker->DogParent = walk->Dog;
    walker->_dOG = *walk->Dog->Get<NavAgent>();
    area = &S().Create("Area", walkRoot);
    area->tag = "RescueArea";
    auto& trigger = area->Add<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = 7.0f;
    meet = &S().Create("Meet", walkRoot);
    meet->transform.localPosition = Vec3(0.0f, 0.0f, -0.5f);
    rescue = &area->Add<PositionBehaviour>();
    rescue->DestinationPoint = *meet;
    walker->rescueAreas = {*area};
    game->walkObject = *walkRoot;
  }

  void MakePlayerDog() {
    SceneObject& object = S().Create("Beagle", roster->DogsParent.Get());
    object.SetActive(false);
    object.Add<BoxCollider>();
    DogBehaviour& dog = object.Add<DogBehaviour>();
    dog.DogName = dog.DoguserName = "Beagle";
    object.Show();
    dog.HungerTime = dog.DirtTime = dog.BoredTime = 900.0f;
    game->SelectedDog = dog;
  }

  // Starts a walk with its stray in place, then walks the dog up to `distance` metres before the
  // stray, inside its area.
  void WalkUpToTheStray(float distance) {
    game->Onwalk = true;
    walkRoot->Show();
    Run(1.2f);
    ASSERT_TRUE(walk->dogToRes);
    PositionBehaviour::onetimeEnter = true;  // past the first seconds of the walk
    walk->Dog->transform.SetPosition(Vec3(0.0f, 0.0f, -distance));
    Run(0.2f);
  }

  int errorsBefore = 0;
  void RescueAndReturnInPlace(bool named);

  UIManager* ui = nullptr;
  CharacterSpawner* roster = nullptr;
  SceneObject* walkRoot = nullptr;
  walkManager* walk = nullptr;
  walkBehaviour* walker = nullptr;
  SceneObject* area = nullptr;
  SceneObject* meet = nullptr;
  PositionBehaviour* rescue = nullptr;
};

// A rescue, then a return in place that still finds it recorded, as the first one after the
// tutorial does; `named` is whether the player named the new dog before that return.
void RescueTest::RescueAndReturnInPlace(bool named) {
  WalkUpToTheStray(1.0f);
  EXPECT_TRUE(walk->isRescued);
  Run(2.5f);
  ASSERT_EQ(roster->ownedDogs.size(), 1u);
  EXPECT_EQ(roster->ownedDogs[0].Name, "Corgi");
  roster->ownedDogs[0].isNameSet = named;

  game->Onwalk = false;
  game->BackTo_TopDownView1();
  EXPECT_EQ(roster->ownedDogs.size(), 1u);
  EXPECT_EQ(roster->AllDogProp.size(), 1u);
  EXPECT_FALSE(walk->isRescued);
  EXPECT_EQ(ErrorCount(), errorsBefore);
}

TEST_F(RescueTest, OneRescueAdoptsOneDogAndTheWayHomeOffersItsName) {
  RescueAndReturnInPlace(false);
  EXPECT_TRUE(ui->dogNamePopUp->Object().ActiveSelf());
  ASSERT_TRUE(ui->dogNamePopUp->dog);
  EXPECT_EQ(ui->dogNamePopUp->dog->Object().name, "Corgi(Clone)");
}

TEST_F(RescueTest, ADogNamedBeforeTheWayHomeIsNotOfferedANameAgain) {
  RescueAndReturnInPlace(true);
  EXPECT_FALSE(ui->dogNamePopUp->Object().ActiveSelf());
}

// The starter dog stays the first of the home's dogs after the walk that adopted the second, so the
// first card is still the dog that walked.
TEST_F(RescueTest, TheWalkedDogComesHomeToItsOldPlaceAmongTheDogs) {
  SceneObject& beagle = game->SelectedDog->Object();
  RescueAndReturnInPlace(true);
  EXPECT_EQ(beagle.Parent(), roster->DogsParent.Get());
  const auto& dogs = roster->DogsParent->Children();
  ASSERT_EQ(dogs.size(), 2u);
  EXPECT_EQ(dogs[0], &beagle);
  EXPECT_EQ(dogs[1]->name, "Corgi(Clone)");
}

TEST_F(RescueTest, AStrayLostOnTheWayToTheMeetingSpotLeavesTheWayHome) {
  meet->transform.localPosition = Vec3(0.0f, 0.0f, -3.0f);  // the stray has 3 m to go
  WalkUpToTheStray(3.5f);
  ASSERT_TRUE(walk->isRescued);
  EXPECT_FALSE(walk->Walk->ActiveSelf());
  Destroy(walk->dogToRes->Object());
  Run(2.5f);
  EXPECT_TRUE(roster->ownedDogs.empty());
  EXPECT_FALSE(walk->isRescued);
  EXPECT_FALSE(rescue->Enabled());
  EXPECT_TRUE(ui->BackBtnFromPlay->Shown());
  EXPECT_EQ(ErrorCount(), errorsBefore);
}

}  // namespace
}  // namespace kw::test
