// The roster of owned dogs: spawned at every load from "Dogs/" templates, kept in "DogFile", a
// small crowd revealed at a time; and the panels that keep only the selected dog in sight.
#include "game/dogs/CharacterSpawner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Drawable.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Content.h"
#include "engine/storage/FileHandler.h"
#include "game/core/GameManager.h"
#include "game/dogs/DogBehaviour.h"

namespace kw {

namespace {

// A home dog's object is named after its roster record, which is how the naming popup and the
// need quests find the record again.
constexpr const char* kCopySuffix = "(Clone)";

// Builds the player's dogs from a saved roster and decides which of them are drawn. At start,
// ShowAllDog reads the roster and spawns each known dog undrawn, and after a delay
// HideUnwantedDogs reveals the selected dog with a few random others. OwnNewDog moves the first
// catalogue entry to the roster, spawns it and saves, so a dog is either in the catalogue or
// owned. The HideUnWantedDogs panel narrows the view to the selected dog while it is enabled and
// draws a new crowd when it is disabled.
std::shared_ptr<const Template> DogTemplate(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
    return nullptr;  // a name from a file never walks out of the dogs' folder
  }
  return Resources::Load("Dogs/" + name);
}

Vec3 HomePoint() {
  GameManager* hub = GameManager::Instance();
  return hub ? hub->GetRandomPoint() : Vec3(0.0f);
}

}  // namespace

// Only the drawables are switched, not the object, so an undrawn dog stays active and is still
// found by searches for active objects. The dirt particles are played and stopped separately.
void CharacterSpawner::SetDogVisible(DogBehaviour& dog, bool visible) {
  for (Drawable* d : dog.Object().GetAllInChildren<Drawable>(true)) d->SetEnabled(visible);
  if (!dog.DirtParticles) return;
  if (ParticleSystem* ps = dog.DirtParticles->Get<ParticleSystem>()) {
    if (visible) {
      ps->Play();
    } else {
      ps->Stop();
    }
  }
}

// Shows `keep` plus up to `extra` other dogs picked at random, and hides the rest. Each other dog
// draws one random key, and sorting by key shuffles them without repeats. With five dogs, one kept
// and `extra` at 2, three are shown and two hidden.
void CharacterSpawner::ShowCrowd(const std::vector<DogBehaviour*>& dogs, DogBehaviour* keep,
                                 int extra) {
  std::vector<std::pair<float, DogBehaviour*>> others;
  for (DogBehaviour* d : dogs) {
    // The kept dog is left out of the draw so that it does not use up one of the extra places.
    if (d != keep) others.emplace_back(Random::Value(), d);
  }
  // Compares only the keys, which are drawn once beforehand; drawing inside the comparison would
  // give the sort an inconsistent order.
  std::sort(others.begin(), others.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<DogBehaviour*> shown;
  if (keep) shown.push_back(keep);
  // The second test covers a small roster, where all the others are shown. With `extra` at 0 or
  // less only the kept dog is.
  for (int i = 0; i < extra && i < static_cast<int>(others.size()); ++i) {
    shown.push_back(others[i].second);
  }
  // Goes over every dog, not just the chosen ones, so those visible from an earlier crowd are
  // hidden.
  for (DogBehaviour* d : dogs) {
    SetDogVisible(*d, std::find(shown.begin(), shown.end(), d) != shown.end());
  }
}

void CharacterSpawner::Start() {
  ShowAllDog();
  Co = StartRoutine(Reveal());
  // Comes after ShowAllDog so that the spawned dogs already exist when the hub sets up its own
  // view of them.
  if (GameManager* hub = GameManager::Instance()) hub->initializeDogs();
}

// Removes every entry of that name, so a duplicate in the catalogue cannot be offered again once
// the dog is owned.
void CharacterSpawner::RemoveFromCatalogue(const std::string& name) {
  std::erase_if(AllDogProp, [&](const DogProp& p) { return p.Name == name; });
}

void CharacterSpawner::ShowAllDog() {
  // Replaces the roster in memory with the file's, so changes not yet written by saveData are
  // lost.
  ownedDogs = FileHandler::ReadListFromJSON<DogProp>(FileToStoreData);
  for (const DogProp& record : ownedDogs) {
    // Done before the template is looked up, so an owned dog without a template is not offered as
    // new either.
    RemoveFromCatalogue(record.Name);
    std::shared_ptr<const Template> dogTemplate = DogTemplate(record.Name);
    if (!dogTemplate) {
      // Kept in the roster and its file, so a later version that knows the dog finds it again.
      Log("Unknown dog in the roster: " + record.Name);
      continue;
    }
    SceneObject& copy =
        Instantiate(*dogTemplate, HomePoint(), Quat(1, 0, 0, 0), DogsParent.TryGet());
    copy.name = record.Name + kCopySuffix;
    if (DogBehaviour* dog = copy.Get<DogBehaviour>()) {
      dog->isUserAssignName = record.isNameSet;
      dog->SetEnabled(true);
      // Drawing is switched off before the object is shown, so the whole roster does not flash up
      // before the reveal.
      SetDogVisible(*dog, false);
    }
    copy.Show();
  }
}

Routine CharacterSpawner::Reveal() {
  co_await Seconds(kRevealSeconds);
  HideUnwantedDogs();
}

void CharacterSpawner::HideUnwantedDogs() {
  std::vector<DogBehaviour*> dogs;
  if (DogsParent) {
    // Hidden objects are skipped, but undrawn dogs are included because their objects are active.
    for (DogBehaviour* d : DogsParent->GetAllInChildren<DogBehaviour>(false)) dogs.push_back(d);
  }
  if (dogs.empty()) {
    Log("No dogs found to hide or show.");
    return;
  }
  GameManager* hub = GameManager::Instance();
  DogBehaviour* selected = hub ? hub->SelectedDog.TryGet() : nullptr;
  if (!selected) {
    Log("Selected dog is null.");
    return;
  }
  if (std::all_of(dogs.begin(), dogs.end(), [&](DogBehaviour* d) { return d == selected; })) {
    Log("No other dogs found to show.");
    return;
  }
  ShowCrowd(dogs, selected, kOthersShown);
}

// Takes the first dog of the catalogue into the roster and spawns it at home. The handle is empty
// when the catalogue is empty, and also when the dog has no template or no DogBehaviour; in those
// last two cases the dog is still recorded as owned and saved.
Ref<DogBehaviour> CharacterSpawner::OwnNewDog() {
  if (AllDogProp.empty()) return {};
  // A copy, not a reference: RemoveFromCatalogue erases this entry while its name is still needed
  // below.
  const DogProp next = AllDogProp.front();
  ownedDogs.push_back(next);
  RemoveFromCatalogue(next.Name);
  Ref<DogBehaviour> result;
  if (std::shared_ptr<const Template> dogTemplate = DogTemplate(next.Name)) {
    SceneObject& copy = Instantiate(*dogTemplate, HomePoint(), Quat(1, 0, 0, 0));
    copy.name = next.Name + kCopySuffix;
    if (DogBehaviour* dog = copy.Get<DogBehaviour>()) {
      dog->isUserAssignName = false;
      dog->SetEnabled(true);
      dog->DirtTime = 1.0f;
      dog->HungerTime = 1.0f;
      dog->justUnlockDog = true;
      result = *dog;
    }
    copy.SetParent(DogsParent.TryGet());
    copy.Show();
    if (result) result->SaveDataOverTime();
  }
  if (GameManager* hub = GameManager::Instance()) hub->initializeDogs();
  // Outside the template test, because the roster has changed whether or not a dog was spawned.
  saveData();
  return result;
}

// Spawns the next dog at a given place without owning it: roster, catalogue and file are
// untouched, so repeated calls give the same dog until OwnNewDog takes it. Without a place it
// appears at the origin.
Ref<SceneObject> CharacterSpawner::SpawnNewDog(Ref<SceneObject> Position) {
  if (AllDogProp.empty()) return {};
  std::shared_ptr<const Template> dogTemplate = DogTemplate(AllDogProp.front().Name);
  if (!dogTemplate) return {};
  const Vec3 at = Position ? Position->transform.Position() : Vec3(0.0f);
  const Quat turn = Position ? Position->transform.Rotation() : Quat(1, 0, 0, 0);
  SceneObject& copy = Instantiate(*dogTemplate, at, turn);
  if (DogBehaviour* dog = copy.Get<DogBehaviour>()) dog->isUserAssignName = false;
  // No suffix here, unlike the home dogs: "Rex" instead of "Rex(Clone)".
  copy.name = AllDogProp.front().Name;
  copy.Show();
  return copy;
}

void CharacterSpawner::saveData() { FileHandler::SaveToJSON(ownedDogs, FileToStoreData); }

// Each turn uses up one unlock and at least one catalogue entry, so the loop ends. With 3 unlocks
// and 2 dogs left, both become owned and 1 unlock remains. Each dog is saved as it is taken.
void CharacterSpawner::UnlockAll() {
  while (!AllDogProp.empty() && UnlockForTesting > 0) {
    --UnlockForTesting;
    OwnNewDog();
  }
}

void CharacterSpawner::Describe(Type<CharacterSpawner>& type) {
  type.Field("AllDogProp", &CharacterSpawner::AllDogProp)
      .Field("ownedDogs", &CharacterSpawner::ownedDogs)
      .Field("FileToStoreData", &CharacterSpawner::FileToStoreData)
      .Field("UnlockForTesting", &CharacterSpawner::UnlockForTesting)
      .Field("DogsParent", &CharacterSpawner::DogsParent)
      .Method("ShowAllDog", &CharacterSpawner::ShowAllDog)
      .Method("HideUnwantedDogs", &CharacterSpawner::HideUnwantedDogs)
      .Method("saveData", &CharacterSpawner::saveData)
      .Method("UnlockAll", &CharacterSpawner::UnlockAll);
}

// The tiny delay moves the work out of OnEnable itself to just after it.
void HideUnWantedDogs::OnEnable() { CallLater(&HideUnWantedDogs::HideDogs, 0.001f); }

void HideUnWantedDogs::HideDogs() {
  if (FashionItems) FashionItems->Hide();
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  // Copied afresh each time, since dogs may have been added since the panel was last open.
  alldogs = hub->Dogs;
  for (Ref<DogBehaviour>& dog : alldogs) {
    if (dog) CharacterSpawner::SetDogVisible(*dog, dog == hub->SelectedDog);
  }
}

void HideUnWantedDogs::OnDisable() {
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  if (FashionItems) FashionItems->Show();
  alldogs = hub->Dogs;
  std::vector<DogBehaviour*> present;
  for (Ref<DogBehaviour>& dog : alldogs) {
    // Dogs that no longer exist are dropped here, as ShowCrowd dereferences every pointer it is
    // given.
    if (DogBehaviour* d = dog.TryGet()) present.push_back(d);
  }
  DogBehaviour* selected = hub->SelectedDog.TryGet();
  // The selection is kept only if it is among the dogs present.
  if (std::find(present.begin(), present.end(), selected) == present.end()) selected = nullptr;
  // One place is set aside for the selected dog: with a maximum of 3, it is shown with two others.
  CharacterSpawner::ShowCrowd(present, selected, maxVisibleDogs - 1);
}

void HideUnWantedDogs::Describe(Type<HideUnWantedDogs>& type) {
  type.Field("alldogs", &HideUnWantedDogs::alldogs)
      .Field("FashionItems", &HideUnWantedDogs::FashionItems)
      .Field("maxVisibleDogs", &HideUnWantedDogs::maxVisibleDogs)
      .Method("HideDogs", &HideUnWantedDogs::HideDogs);
}

}  // namespace kw
