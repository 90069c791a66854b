// The home dogs: their drains, their save files, the roster file, selection, naming and the
// petting panel.
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "engine/input/Input.h"
#include "engine/storage/FileHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/core/UIManager.h"
#include "game/dogs/CharacterSpawner.h"
#include "game/dogs/DogBehaviour.h"
#include "game/dogs/DogNameInput.h"
#include "game/dogs/DogUiProperties.h"
#include "game/dogs/Petting.h"

namespace kw::test {
namespace {

// The life of a home dog is covered here, from needs that drain by the second to saving, owning,
// selecting, petting and naming. MakeDog and MakeRoster build their objects inactive, fill in the
// fields and only then show them, because waking reads those fields. A dog's save file is named
// after DogName and id, as in "Pug3", while the owned dogs are listed in "DogFile". Tests on
// selection also rely on game->SelectedDog, which the dogs, the cards and the petting share.
class DogsTest : public CoreTest {
 protected:
  // A dog as its template makes it, shown at once so it is created and starts.
  DogBehaviour& MakeDog(const std::string& name, int id, SceneObject* parent = nullptr) {
    SceneObject& object = S().Create(name, parent);
    // Inactive while the fields are set: the name and id lead to the save file, so waking earlier
    // would look for the wrong one.
    object.SetActive(false);
    DogBehaviour& dog = object.Add<DogBehaviour>();
    dog.DogName = name;
    dog.DoguserName = name;
    dog.id = id;
    object.Show();
    // A dog new to the home after the tutorial starts empty; these tests want it well kept.
    if (!FileHandler::ReadFromJSON<DogDataToSave>(name + std::to_string(id))) {
      // Reached only without a save file, so a dog made a second time keeps the needs it loaded.
      dog.HungerTime = 800.0f;
      dog.DirtTime = 800.0f;
      dog.BoredTime = 1000.0f;
    }
    return dog;
  }

  // The tests fill AllDogProp after this returns and before the next frame, which is when the
  // roster spawns its dogs.
  CharacterSpawner& MakeRoster() {
    SceneObject& object = S().Create("Roster", hub);
    object.SetActive(false);
    CharacterSpawner& roster = object.Add<CharacterSpawner>();
    roster.DogsParent = S().Create("Dogs");
    object.Show();
    return roster;
  }

  // The name and id given here also form the save file's name: "Beagle" with id 1 saves as
  // "Beagle1".
  void WriteDogTemplate(const std::string& name, int id) {
    content.Write("templates/Dogs/" + name + ".yaml",
                  "name: " + name + "\nDogBehaviour: {DogName: " + name + ", DoguserName: " + name +
                      ", id: " + std::to_string(id) + "}\n");
  }
};

TEST_F(DogsTest, TheRosterShareOfTheDirtDrainNeverFallsBelowATenth) {
  struct Case {
    int owned;
    float factor;
  };
  // From two dogs on the factor is 1 minus a tenth per dog: 2 gives 0.8, 5 gives 0.5 and 9 gives
  // 0.1, where it stops. A single dog still counts as 1.0, not 0.9.
  for (Case c : {Case{0, 1.0f}, Case{1, 1.0f}, Case{2, 0.8f}, Case{5, 0.5f}, Case{9, 0.1f},
                 Case{10, 0.1f}, Case{14, 0.1f}}) {
    EXPECT_NEAR(DogBehaviour::RosterFactor(c.owned), c.factor, 1e-5f) << c.owned << " dogs";
  }
}

TEST_F(DogsTest, AnUnselectedDogDrainsAtItsBaseRatesAndTheSelectedOneFasterInAGame) {
  MakeHub();
  DogBehaviour& idle = MakeDog("Idle", 0);
  DogBehaviour& playing = MakeDog("Playing", 1);
  // Being selected while a mini game runs is what makes this dog drain faster; the idle one sees
  // the same game but is not selected.
  game->SelectedDog = playing;
  game->miniGameStarted = true;
  // Both dogs start in this frame, so the values read next are a settled baseline.
  Frames(1);
  const float food = idle.HungerTime, dirt = idle.DirtTime, play = idle.BoredTime;
  const float food2 = playing.HungerTime, dirt2 = playing.DirtTime;
  Run(10.0f);
  // Ten seconds are about ten ticks of 0.416 food. Each tolerance here is a little more than one
  // tick, so a tick more or less at the edges passes but a doubled rate fails.
  EXPECT_NEAR(food - idle.HungerTime, 4.16f, 0.5f);
  EXPECT_NEAR(dirt - idle.DirtTime, 3.3f, 0.4f);
  EXPECT_NEAR(play - idle.BoredTime, 5.0f, 0.6f);
  // In the game food drains at twice the idle rate, 8.32 against 4.16, while dirt rises by more,
  // from 3.3 to 8.61.
  EXPECT_NEAR(food2 - playing.HungerTime, 8.32f, 1.0f);
  EXPECT_NEAR(dirt2 - playing.DirtTime, 8.61f, 1.0f);
}

TEST_F(DogsTest, ReEnablingADogDoesNotDoubleItsDrain) {
  MakeHub();
  DogBehaviour& dog = MakeDog("Rex", 0);
  Frames(1);
  // If each enabling added a chain beside the old one, four would run and about 16.6 would be lost
  // instead of 4.16.
  for (int i = 0; i < 3; ++i) {
    dog.SetEnabled(false);
    dog.SetEnabled(true);
  }
  const float before = dog.HungerTime;
  Run(10.0f);
  EXPECT_NEAR(before - dog.HungerTime, 4.16f, 0.5f);  // one chain, one tick a second
}

TEST_F(DogsTest, ANameSurvivesSavingLetterForLetter) {
  MakeHub();
  DogBehaviour& dog = MakeDog("Pug", 3);
  // Accents, markup and an emoji each have to pass through the JSON unchanged.
  dog.DoguserName = "Bébé <b>ü</b> 🐶";
  dog.HungerTime = 321.5f;
  dog.SaveData();
  std::optional<DogDataToSave> saved = FileHandler::ReadFromJSON<DogDataToSave>("Pug3");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->nameOfDog, "Bébé <b>ü</b> 🐶");
  EXPECT_FLOAT_EQ(saved->hungerTime, 321.5f);

  // The same name and id lead to the same file, so this dog takes its user name from what was
  // saved above.
  DogBehaviour& again = MakeDog("Pug", 3);
  EXPECT_EQ(again.DoguserName, "Bébé <b>ü</b> 🐶");
}

TEST_F(DogsTest, DogsMadeTogetherSaveInTurnsNotAllInOneFrame) {
  MakeHub();
  for (int id = 1; id <= 10; ++id) MakeDog("Pug", id);
  // Counts the dogs that have a save file by now.
  auto saved = [] {
    int count = 0;
    for (int id = 1; id <= 10; ++id)
      count += FileHandler::ReadFromJSON<DogDataToSave>("Pug" + std::to_string(id)) ? 1 : 0;
    return count;
  };
  // The three checks fall at 9.9, 11.4 and 13.2 seconds: no file, some files, then all ten. Saving
  // every dog at once would fail the middle one.
  Run(9.9f);
  EXPECT_EQ(saved(), 0);
  Run(1.5f);  // half way through the turns
  EXPECT_GT(saved(), 0);
  EXPECT_LT(saved(), 10);
  Run(1.8f);
  EXPECT_EQ(saved(), 10);
}

TEST_F(DogsTest, AnUnknownDogInTheRosterIsSkippedAndKeptInItsFile) {
  WriteDogTemplate("Beagle", 1);
  WriteDogTemplate("Corgi", 2);
  // Only Beagle and Corgi have templates. The entry shaped like a path must be treated as one more
  // unknown name, neither spawned nor dropped from the file.
  FileHandler::SaveToJSON(std::vector<DogProp>{{"Beagle", true, true},
                                               {"Wolfhound", true, false},
                                               {"../../outside", true, false},
                                               {"Corgi", true, true}},
                          "DogFile");
  MakeHub();
  CharacterSpawner& roster = MakeRoster();
  roster.AllDogProp = {{"Beagle"}, {"Corgi"}, {"Husky"}};
  Frames(2);
  std::vector<std::string> spawned;
  for (SceneObject* child : roster.DogsParent->Children()) spawned.push_back(child->name);
  EXPECT_EQ(spawned, (std::vector<std::string>{"Beagle(Clone)", "Corgi(Clone)"}));
  // The two spawned dogs leave the list of dogs still to be owned, so Husky alone remains.
  ASSERT_EQ(roster.AllDogProp.size(), 1u);
  EXPECT_EQ(roster.AllDogProp[0].Name, "Husky");

  // Saving writes back the entries that could not be spawned, in their old places, so a dog
  // unknown now is not lost from the player's file.
  roster.saveData();
  std::vector<DogProp> kept = FileHandler::ReadListFromJSON<DogProp>("DogFile");
  ASSERT_EQ(kept.size(), 4u);
  EXPECT_EQ(kept[1].Name, "Wolfhound");
}

TEST_F(DogsTest, OwningTheNextDogSavesTheRosterAndItsNeeds) {
  WriteDogTemplate("Beagle", 1);
  MakeHub();
  CharacterSpawner& roster = MakeRoster();
  roster.AllDogProp = {{"Beagle"}, {"Beagle"}, {"Husky"}};
  Frames(1);
  Ref<DogBehaviour> dog = roster.OwnNewDog();
  ASSERT_TRUE(dog);
  EXPECT_EQ(dog->Object().name, "Beagle(Clone)");
  // This dog comes from its template and not from MakeDog, so the low value is the game's own
  // start for a new dog.
  EXPECT_FLOAT_EQ(dog->HungerTime, 1.0f);
  ASSERT_EQ(roster.AllDogProp.size(), 1u);
  EXPECT_EQ(FileHandler::ReadListFromJSON<DogProp>("DogFile").back().Name, "Beagle");
  // Written at once on owning, without waiting for the timed save.
  EXPECT_TRUE(FileHandler::ReadFromJSON<DogDataToSave>("Beagle1"));
}

TEST_F(DogsTest, ASelectedDogStaysOnTheStageWhateverItWasAboutToDo) {
  MakeHub();
  SceneObject& stage = S().Create("Stage");
  stage.transform.SetPosition({4, 0, 4});
  stage.transform.SetEulerAngles({0, 180, 0});
  game->StandingPos = stage;
  DogBehaviour& dog = MakeDog("Rex", 0);
  // No waiting time between walks, so the dog is already on its way to one when it is selected.
  dog.walkTimeRand = {0.0f, 0.0f};
  Run(0.5f);  // drawn a walk and turning toward its first point
  dog.OnclickOnME();
  // Long enough for a leftover walk or turn to move the dog off its place if selecting had not
  // cancelled it.
  Run(12.0f);
  EXPECT_EQ(dog.Object().transform.Position(), Vec3(4, 0, 4));
  EXPECT_NEAR(dog.Object().transform.EulerAngles().y, 180.0f, 0.01f);  // its turn was dropped
  EXPECT_EQ(game->SelectedDog.TryGet(), &dog);
}

// A press on a dog in the garden selects it (the selected one too, which opens its view again);
// a press on a control over the garden, or one while the garden's buttons are away, does not.
TEST_F(DogsTest, APressOnADogInTheGardenSelectsIt) {
  MakeHub();
  SceneObject& corners = S().Create("PetPanel");
  // While this panel is shown the garden takes presses. Selecting a dog hides it, so it also tells
  // whether the dog's view has opened.
  game->PeatPOpUp = corners;
  DogBehaviour& rex = MakeDog("Rex", 0);
  DogBehaviour& bo = MakeDog("Bo", 1);
  for (DogBehaviour* dog : {&rex, &bo}) {
    SceneObject& cam = S().Create("Cam", &dog->Object());
    cam.SetActive(false);
    dog->dogOnlyCam = cam;
  }
  game->SelectedDog = rex;
  SceneObject& canvas = S().Create("Hud");
  canvas.Add<Canvas>();
  SceneObject& button = S().Create("Button", &canvas);
  button.Add<RectTransform>().Pin({0, 0}, {0, 0}, {400, 400});  // the bottom left corner
  button.Add<UiImage>();
  // Left of the middle the finger finds Bo, right of it Rex.
  EventSystem::SetWorldPicker([&](Vec2 screen) {
    return WorldPick{screen.x < 640 ? &bo.Object() : &rex.Object(), Vec3(0)};
  });
  // The frames after each change let the press and the release be handled one after the other;
  // both in one frame might not count as a press.
  auto press = [this](Vec2 at) {
    Input::FingerDown(0, at);
    Frames(2);
    Input::FingerUp(0, at);
    Frames(2);
  };
  // The point lies inside the 400 by 400 button and x is below 640, so a press that went through
  // the control would select Bo.
  press({100, 100});  // on the control, over Bo
  EXPECT_EQ(game->SelectedDog.TryGet(), &rex);
  EXPECT_TRUE(corners.Shown());
  // At a height of 500 the finger is above the button, so the press reaches the world.
  press({300, 500});  // on Bo
  EXPECT_EQ(game->SelectedDog.TryGet(), &bo);
  EXPECT_FALSE(corners.Shown());  // the dog's view took over
  press({1000, 500});             // the garden's buttons are away: nothing
  EXPECT_EQ(game->SelectedDog.TryGet(), &bo);
  corners.Show();
  press({300, 500});  // the selected dog again: its view opens again
  EXPECT_FALSE(corners.Shown());
  // The picker is static and its lambda refers to local variables, so leaving it set would let a
  // later test call it with dangling references.
  EventSystem::SetWorldPicker(nullptr);
}

// The home petting follows any finger on the world, but not one pressing a control.
TEST_F(DogsTest, AFingerOnAControlPetsNothing) {
  MakeHub();
  DogBehaviour& rex = MakeDog("Rex", 0);
  game->SelectedDog = rex;
  pettingModule& petting = rex.Object().Add<pettingModule>();
  SceneObject& canvas = S().Create("Hud");
  canvas.Add<Canvas>();
  SceneObject& back = S().Create("Back", &canvas);
  // The control covers 300 by 300 from the corner: (100, 100) is on it and (800, 400) is clear of
  // it.
  back.Add<RectTransform>().Pin({0, 0}, {0, 0}, {300, 300});
  back.Add<UiImage>();
  Input::FingerDown(0, {100, 100});  // on the way back
  Frames(2);
  EXPECT_FALSE(petting.isBeingPetted);
  Input::FingerUp(0, {100, 100});
  Frames(1);
  Input::FingerDown(0, {800, 400});  // on the garden
  Frames(2);
  EXPECT_TRUE(petting.isBeingPetted);
  Input::FingerUp(0, {800, 400});
  Frames(2);
  EXPECT_FALSE(petting.isBeingPetted);
}

TEST_F(DogsTest, TheHintMarksShowWhatTheSelectedDogNeeds) {
  MakeHub();
  UIManager& ui = hub->Add<UIManager>();
  ui.cleanMark = S().Create("Clean");
  ui.PlayMark = S().Create("Play");
  ui.foodMark = S().Create("Food");
  DogBehaviour& dog = MakeDog("Rex", 0);
  // The dog starts first, so starting cannot overwrite the needs set below.
  Frames(1);
  // Only dirt is low enough for a mark: 9 against boredom at 50 and hunger near the 800 from
  // MakeDog.
  dog.DirtTime = 9.0f;
  dog.BoredTime = 50.0f;
  dog.OnclickOnME();
  EXPECT_TRUE(ui.cleanMark->ActiveSelf());
  EXPECT_FALSE(ui.PlayMark->ActiveSelf());
  EXPECT_FALSE(ui.foodMark->ActiveSelf());
}

TEST_F(DogsTest, ACardMarksANeedBelowTen) {
  MakeHub();
  DogBehaviour& dog = MakeDog("Rex", 0);
  dog.HungerTime = 500.0f;
  dog.DirtTime = 500.0f;
  // The limit itself does not count as a need: 9.9 is marked and 10.0 is not. Hunger and dirt stay
  // at 500 so that boredom alone decides.
  for (auto [bored, marked] : {std::pair{9.9f, true}, std::pair{10.0f, false}}) {
    dog.BoredTime = bored;
    EXPECT_EQ(DogUiProperties::NeedsSomething(dog), marked) << bored;
  }
}

// Adds the naming popup, a roster and one dog card to the hub. The popup stays hidden until a test
// has set its names or its dog, because showing it is what fills in the suggestions.
class NamingTest : public DogsTest {
 protected:
  void SetUp() override {
    DogsTest::SetUp();
    MakeHub();
    roster = &MakeRoster();
    SceneObject& popup = S().Create("NamePopup");
    popup.SetActive(false);
    naming = &popup.Add<DogNameInput>();
    field = &S().Create("Field", &popup).Add<InputField>();
    naming->inputField = *field;
    // A suggestion's image and its caption share one index in Buttons and TextField.
    for (int i = 0; i < 3; ++i) {
      SceneObject& button = S().Create("Suggestion" + std::to_string(i), &popup);
      naming->Buttons.emplace_back(button.Add<UiImage>());
      naming->TextField.emplace_back(S().Create("Caption", &button).Add<Label>());
    }
    naming->saveBtn = S().Create("Save", &popup).Add<Button>();
    SceneObject& cardObject = S().Create("Card");
    card = &cardObject.Add<DogUiProperties>();
    cardObject.Add<Button>();
    card->DogName = S().Create("Name", &cardObject).Add<Label>();
    // A rename finds the cards through this list, so a card left out would keep the old name.
    game->dogSelectionBtn.emplace_back(*cardObject.Get<Button>());
  }

  // These pointers own nothing; the objects belong to the scene and are valid only while it lives.
  CharacterSpawner* roster = nullptr;
  DogNameInput* naming = nullptr;
  InputField* field = nullptr;
  DogUiProperties* card = nullptr;
};

TEST_F(NamingTest, SuggestionsLeaveOutNamesInUse) {
  MakeDog("Max", 0);
  MakeDog("Bella", 1);
  naming->allNames = {"Max", "Luna", "Bella"};
  naming->Object().Show();
  // Two of the three names are taken by living dogs, which leaves one suggestion, and the second
  // caption has to show nothing.
  EXPECT_EQ(naming->RandomNames, std::vector<std::string>{"Luna"});
  EXPECT_EQ(naming->TextField[0]->text, "Luna");
  EXPECT_EQ(naming->TextField[1]->VisibleText(), "");
  EXPECT_EQ(field->characterLimit, DogNameInput::kNameLength);
}

TEST_F(NamingTest, SaveWaitsForANameOtherThanTheBreed) {
  DogBehaviour& dog = MakeDog("Beagle", 1);
  naming->dog = dog;
  naming->Object().Show();
  // The button is brought up to date in a frame, so each change of the text needs one before the
  // check.
  Frames(1);
  EXPECT_FALSE(naming->saveBtn->interactable);
  field->SetText("Beagle");
  Frames(1);
  EXPECT_FALSE(naming->saveBtn->interactable);
  field->SetText("Biscuit");
  Frames(1);
  EXPECT_TRUE(naming->saveBtn->interactable);
}

TEST_F(NamingTest, ASavedNameRenamesTheDogEverywhereAndShowsLiterally) {
  roster->ownedDogs = {{"Beagle", true, false}};
  DogBehaviour& dog = MakeDog("Beagle", 1);
  // Spawned dogs carry this suffix, so the rename has to find the roster entry "Beagle" in spite
  // of it.
  dog.Object().name = "Beagle(Clone)";
  card->_dog = dog;
  quests->AddQuest(dog, false, "Feed Quest", "Give Food to Beagle", 1, 0, false, 100, 10, 2,
                   "Beagle");
  naming->dog = dog;
  naming->Object().Show();
  // The tags are part of the name: VisibleText must return them as typed, not take them as
  // formatting.
  field->SetText("<b>Rosé</b>");
  naming->Save();

  EXPECT_EQ(dog.DoguserName, "<b>Rosé</b>");
  EXPECT_EQ(card->DogName->VisibleText(), "<b>Rosé</b>");
  EXPECT_EQ(quests->selectedQuests[0]->description, "Give Food to <b>Rosé</b>");
  EXPECT_TRUE(roster->ownedDogs[0].isNameSet);
  EXPECT_TRUE(FileHandler::ReadListFromJSON<DogProp>("DogFile")[0].isNameSet);
  // The file is still named after the breed and id, so the dog's data stays in one place after a
  // rename.
  EXPECT_EQ(FileHandler::ReadFromJSON<DogDataToSave>("Beagle1")->nameOfDog, "<b>Rosé</b>");
}

}  // namespace
}  // namespace kw::test
