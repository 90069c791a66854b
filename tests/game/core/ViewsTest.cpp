// The home's views: entering an activity area, the dog card lists, and the ways back home.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/ui/Selectable.h"
#include "game/core/ItemFoundDetail.h"
#include "game/core/LoadingScreen.h"
#include "game/core/UIManager.h"
#include "game/core/onclickEvent.h"
#include "game/dogs/DogBehaviour.h"
#include "game/dogs/DogUiProperties.h"

namespace kw::test {
namespace {

// Entering and leaving the home's views is tested by setting the state flags on game, such as
// Onwalk, isfoodArea and actionDue, and then calling the method a button would call. SetUp adds
// the message label and four dog cards to the hub, while Dog and Area supply the dogs and the tap
// targets. The results are read from the same flags, from which objects are shown and from where
// the cameras stand.
class ViewsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    MakeHub();
    game->NoCleaningRequired = &S().Create("Message", hub).Add<Label>();
    for (int i = 0; i < 4; ++i) {
      SceneObject& card = S().Create("Card" + std::to_string(i), hub);
      card.Add<DogUiProperties>();
      game->dogSelectionBtn.push_back(card.Add<Button>());
    }
    // Gives the new components time to start before a test uses them.
    Run(0.05f);
  }

  // Hunger and boredom are amounts left, so the lower number is the needier dog: 100 is hungrier
  // than 500.
  DogBehaviour& Dog(const std::string& name, float hunger, float boredom) {
    SceneObject& object = S().Create(name);
    DogBehaviour& dog = object.Add<DogBehaviour>();
    dog.DoguserName = name;
    dog.HungerTime = hunger;
    dog.BoredTime = boredom;
    return dog;
  }

  // Reads the cards in their list order, so the result also checks the sorting. Hidden cards are
  // skipped before _dog is followed, as they need not hold a dog.
  std::vector<std::string> ShownCards() {
    std::vector<std::string> names;
    for (const Ref<Button>& card : game->dogSelectionBtn) {
      if (!card->Object().Shown()) continue;
      names.push_back(card->Object().Get<DogUiProperties>()->_dog->DoguserName);
    }
    return names;
  }

  // The bath's tap target with its camera, as the dog-detail view carries it.
  onclickEvent& Area(bool bath) {
    // The position (3, 2, 1) is where a click has to bring the view. The camera begins hidden, so
    // seeing it shown proves that the area was entered.
    SceneObject& camera = S().Create(bath ? "BathCamera" : "FoodCamera");
    camera.transform.SetPosition({3, 2, 1});
    camera.Hide();
    SceneObject& target = S().Create(bath ? "Bath" : "Food");
    onclickEvent& area = target.Add<onclickEvent>();
    area._Camera = camera;
    area.IsCleaningArea = bath;
    area.isFoodArea = !bath;
    return area;
  }
};

TEST_F(ViewsTest, AFoodListShowsOnlyHungryDogsHungriestFirst) {
  // Rex at 900 is not hungry enough to be listed, and the other two come in rising order, 100
  // before 500. Boredom is equal for all three, so it cannot influence the result.
  Dog("Rex", 900, 1000);
  Dog("Bo", 100, 1000);
  Dog("Ana", 500, 1000);
  game->isfoodArea = true;
  game->RefreshSelection();
  EXPECT_EQ(ShownCards(), (std::vector<std::string>{"Bo", "Ana"}));
  EXPECT_EQ(game->NoCleaningRequired->text, "");
}

TEST_F(ViewsTest, AFoodListWithNobodyHungrySaysSo) {
  Dog("Rex", 900, 1000);
  game->isfoodArea = true;
  game->RefreshSelection();
  EXPECT_TRUE(ShownCards().empty());
  EXPECT_EQ(game->NoCleaningRequired->text, "No Feel Hungery At this Time");
}

TEST_F(ViewsTest, OnTheTrailTheListShowsBoredDogsMostBoredFirst) {
  // Hunger is the same for all, so only boredom can choose and order the cards: 10, then 300, with
  // 900 left out.
  Dog("Rex", 1000, 900);
  Dog("Bo", 1000, 300);
  Dog("Ana", 1000, 10);
  game->Onwalk = true;
  game->RefreshSelection();
  EXPECT_EQ(ShownCards(), (std::vector<std::string>{"Ana", "Bo"}));
}

TEST_F(ViewsTest, AnAreaOnTheTrailOnlySaysToGoHome) {
  SceneObject& popups = S().Create("Popups");
  ItemFoundDetail& service = popups.Add<ItemFoundDetail>();
  service.GeneralPopUp.PopUp = S().Create("General", &popups);
  service.GeneralPopUp.PopUp->Hide();
  onclickEvent& bath = Area(true);
  // The popup service has to be running before the click, since the area is given no reference to
  // it.
  Run(0.05f);
  game->Onwalk = true;
  bath.OnClickBathBtn();
  EXPECT_TRUE(service.GeneralPopUp.PopUp->Shown());
  EXPECT_FALSE(game->iscleaningArea);
  EXPECT_FALSE(bath._Camera->Shown());
}

TEST_F(ViewsTest, AnAreaCameraSnapsOnceWhenAnActionIsDueThenGlides) {
  SceneObject& main = S().Create("Main");
  game->mainCamera = main;
  game->SelectedDog = Dog("Rex", 1000, 1000);
  onclickEvent& food = Area(false);
  Run(0.05f);
  // The flag is good for one entry: the first click jumps straight to the area and clears it, so
  // the second click glides.
  game->actionDue = true;
  food.OnClickBathBtn();
  EXPECT_TRUE(game->isfoodArea);
  EXPECT_FALSE(game->actionDue);
  EXPECT_EQ(food._Camera->transform.Position(), Vec3(3, 2, 1));
  EXPECT_FALSE(main.Shown());

  // Hidden again so that the second click counts as a new entry.
  food._Camera->Hide();
  food.OnClickBathBtn();
  EXPECT_EQ(food._Camera->transform.Position(), Vec3(0.0f));  // starts where the main camera is
  // Long enough for the whole glide; the camera must then stand within a thousandth of its target.
  Run(0.6f);
  EXPECT_NEAR(glm::length(food._Camera->transform.Position() - Vec3(3, 2, 1)), 0.0f, 1e-3f);
}

TEST_F(ViewsTest, AfterTheTutorialTheTrailReturnOnlyReloadsTheScene) {
  SceneObject& overlay = S().Create("Loading");
  overlay.Hide();
  RoadSameScene& reload = overlay.Add<RoadSameScene>();
  // The return goes through the overlay held in LoadingBar, and the component on that overlay
  // carries out the reload.
  hub->Add<UIManager>().LoadingBar = overlay;
  game->Onwalk = true;
  bool ran = false;
  game->BackTo_TopDownViewWithAction([&] { ran = true; });
  EXPECT_TRUE(reload.reloading);
  // The walk flag is left as it is, because the return asks for a reload and does not rebuild the
  // home view itself. The action is dropped too, even after half a second.
  EXPECT_TRUE(game->Onwalk);
  Run(0.5f);
  EXPECT_FALSE(ran);
}

TEST_F(ViewsTest, BackFromTheBathPutsTheDogBackAndDropsItsWashableCopy) {
  DogBehaviour& dog = Dog("Rex", 1000, 1000);
  game->SelectedDog = dog;
  // While the dog is washed the copy is shown in its place, which is why the dog itself is hidden
  // below.
  SceneObject& copy = S().Create("WashableRex");
  game->CurrentlyIncleaningDog = copy;
  game->iscleaningArea = true;
  game->isfoodArea = true;
  dog.Object().Hide();
  game->BackToDogDetail();
  EXPECT_TRUE(dog.Object().Shown());
  EXPECT_FALSE(game->CurrentlyIncleaningDog);
  EXPECT_FALSE(game->iscleaningArea);
  EXPECT_TRUE(game->isfoodArea);  // the food flag names the corner last visited
}

TEST_F(ViewsTest, DuringTheTutorialTheTrailReturnWaitsForTheCurtainAndRunsTheAction) {
  // These two values select the other branch of the method tested above, where the home view is
  // restored without a reload.
  tutorial->isTutorialEnd = false;  // the first rescue of the tutorial
  tutorial->step = 1;
  SceneObject& overlay = S().Create("Loading");
  overlay.Hide();
  LoadingScreen& curtain = overlay.Add<LoadingScreen>();
  hub->Add<UIManager>().LoadingBar = overlay;
  game->angryBarFiller = S().Create("Needle", &S().Create("Meter"));
  game->WalkFollowPoint = S().Create("Follow");
  game->Onwalk = true;
  bool ran = false;
  game->BackTo_TopDownViewWithAction([&] { ran = true; });
  EXPECT_TRUE(curtain.isloading);
  // The switch falls between 0.9 and 1.1 seconds after the call. Until then the walk must go on,
  // so that the change happens behind the curtain.
  Run(0.9f);
  EXPECT_TRUE(game->Onwalk);
  Run(0.2f);
  EXPECT_FALSE(game->Onwalk);
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace kw::test
