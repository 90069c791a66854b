// The naming popup for a newly owned dog.
#include "game/dogs/DogNameInput.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "game/core/GameManager.h"
#include "game/core/QuestManager.h"
#include "game/core/QuestProperties.h"
#include "game/dogs/CharacterSpawner.h"
#include "game/dogs/DogBehaviour.h"
#include "game/dogs/DogUiProperties.h"

namespace kw {

namespace {

// The search resumes behind the inserted text, so a new name that contains the old one isn't
// replaced again: in "Feed Rex", turning "Rex" into "T-Rex" moves the position from 5 to 10, the
// end. An empty from would match everywhere and never finish, hence the early return.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

void DogNameInput::Awake() {
  if (inputField) inputField->characterLimit = kNameLength;
}

// A missing field reads as empty text, which keeps the save button off and makes Save skip the
// renaming.
std::string DogNameInput::Typed() const { return inputField ? inputField->text : std::string(); }

void DogNameInput::OnEnable() {
  Log("PanelOnFor " + (dog ? dog->Object().Path() : std::string("none")));
  if (inputField) inputField->SetTextWithoutNotify("");
  // The names in use must be gathered first, because the draw leaves them out.
  PopulateUsedNames();
  SelectRandomNames(3);
  for (Ref<UiImage>& button : Buttons) {
    if (button) button->sprite = NormalSprite;
  }
  for (Ref<Label>& caption : TextField) {
    if (caption) caption->color = NormalText;
  }
  lastSelected = -1;
}

void DogNameInput::Update() {
  if (!saveBtn) return;
  const std::string text = Typed();
  // The button needs some text that differs from DogName: for a dog whose DogName is "Rex", "Rex"
  // keeps it off and "Rexy" turns it on.
  saveBtn->interactable = !text.empty() && (!dog || text != dog->DogName);
}

void DogNameInput::PopulateUsedNames() {
  usedNames.clear();
  for (DogBehaviour* d : Scene::Current().FindAll<DogBehaviour>())
    usedNames.push_back(d->DoguserName);
}

// Each drawn name leaves the candidates, so one entry can't be drawn twice. If 3 are wanted and
// only 2 are free, 2 are drawn and the third caption is blank; selectName then ignores a press on
// it.
void DogNameInput::SelectRandomNames(int count) {
  std::vector<std::string> candidates;
  for (const std::string& name : allNames) {
    if (std::find(usedNames.begin(), usedNames.end(), name) == usedNames.end()) {
      candidates.push_back(name);
    }
  }
  RandomNames.clear();
  const int draws = std::min(count, static_cast<int>(candidates.size()));
  for (int i = 0; i < draws; ++i) {
    const int pick = Random::Range(0, static_cast<int>(candidates.size()));
    RandomNames.push_back(candidates[pick]);
    candidates.erase(candidates.begin() + pick);
  }
  for (size_t i = 0; i < TextField.size(); ++i) {
    if (TextField[i]) TextField[i]->SetLiteral(i < RandomNames.size() ? RandomNames[i] : "");
  }
}

// An index of -1 means nothing is highlighted. Captions and buttons are separate lists, so each is
// checked against its own length.
void DogNameInput::Unhighlight(int index) {
  if (index < 0) return;
  if (index < static_cast<int>(TextField.size()) && TextField[index]) {
    TextField[index]->color = NormalText;
  }
  if (index < static_cast<int>(Buttons.size()) && Buttons[index]) {
    Buttons[index]->sprite = NormalSprite;
  }
}

void DogNameInput::selectName(int id) {
  if (id < 0 || id >= static_cast<int>(RandomNames.size())) return;  // an empty caption
  // The old highlight goes before the new one is set, so picking the same name twice leaves it
  // highlighted.
  Unhighlight(lastSelected);
  if (id < static_cast<int>(Buttons.size()) && Buttons[id]) Buttons[id]->sprite = HighlightedSprite;
  if (id < static_cast<int>(TextField.size()) && TextField[id]) {
    TextField[id]->color = HighlightTEXT;
  }
  lastSelected = id;
  if (inputField) inputField->SetTextWithoutNotify(RandomNames[id]);
}

// Matches the typed text to the suggestions letter for letter. A match is highlighted as if its
// button had been pressed, other text clears the highlight, and a name already in use changes
// nothing.
void DogNameInput::CustomNaming() {
  const std::string text = Typed();
  if (std::find(usedNames.begin(), usedNames.end(), text) != usedNames.end()) return;
  const auto match = std::find(RandomNames.begin(), RandomNames.end(), text);
  if (match != RandomNames.end()) {
    selectName(static_cast<int>(match - RandomNames.begin()));
    return;
  }
  Unhighlight(lastSelected);
  lastSelected = -1;
}

void DogNameInput::Save() {
  GameManager* hub = GameManager::Instance();
  CharacterSpawner* roster = CharacterSpawner::Instance();
  const int owned = roster ? static_cast<int>(roster->ownedDogs.size()) : 0;
  if (hub) hub->SendEvent("T_Dog" + std::to_string(owned + 1) + "_NamePet_Saved");
  if (!dog) return;
  const std::string text = Typed();
  if (!text.empty()) {
    if (QuestManager* quests = QuestManager::Instance()) {
      for (const std::shared_ptr<Quest>& quest : quests->selectedQuests) {
        // This has to run while DoguserName is still the old name, since that is the text searched
        // for: "Give Food to Rex" becomes "Give Food to Bella".
        ReplaceAll(quest->description, dog->DoguserName, text);
        if (quest->questUi) {
          if (auto* row = quest->questUi->Get<QuestProperties>(); row && row->questDetail) {
            row->questDetail->SetLiteral(quest->description);
          }
        }
      }
      quests->SaveQuestData();
    }
    dog->DoguserName = text;
    usedNames.push_back(text);
  }
  // Reached with an empty field too: the dog then keeps its name but still counts as named.
  dog->isUserAssignName = true;
  if (roster) {
    for (DogProp& record : roster->ownedDogs) {
      // Setting isNameSet ends the wait in the dog's QuestRoutine, so it can ask for food,
      // cleaning and play, and stops CheckForNamePopUp from opening the popup again.
      if (record.Name + "(Clone)" == dog->Object().name) record.isNameSet = true;
    }
    roster->saveData();
  }
  dog->SaveData();
  if (hub) {
    // The cards are refreshed last, once the new name is in place.
    for (Ref<Button>& button : hub->dogSelectionBtn) {
      if (!button) continue;
      if (auto* card = button->Object().Get<DogUiProperties>()) card->UpdateUI();
    }
  }
}

void DogNameInput::Describe(Type<DogNameInput>& type) {
  type.Field("inputField", &DogNameInput::inputField)
      .Field("dog", &DogNameInput::dog)
      .Field("NormalSprite", &DogNameInput::NormalSprite)
      .Field("HighlightedSprite", &DogNameInput::HighlightedSprite)
      .Field("Buttons", &DogNameInput::Buttons)
      .Field("allNames", &DogNameInput::allNames)
      .Field("RandomNames", &DogNameInput::RandomNames)
      .Field("TextField", &DogNameInput::TextField)
      .Field("saveBtn", &DogNameInput::saveBtn)
      .Field("usedNames", &DogNameInput::usedNames)
      .Field("lastSelected", &DogNameInput::lastSelected)
      .Field("HighlightTEXT", &DogNameInput::HighlightTEXT)
      .Field("NormalText", &DogNameInput::NormalText)
      .Method("PopulateUsedNames", &DogNameInput::PopulateUsedNames)
      .Method("SelectRandomNames", &DogNameInput::SelectRandomNames)
      .Method("selectName", &DogNameInput::selectName)
      .Method("CustomNaming", &DogNameInput::CustomNaming)
      .Method("Save", &DogNameInput::Save)
      .Method("SetDogName", &DogNameInput::SetDogName);
}

}  // namespace kw
