// The roster of owned dogs and the catalogue of dogs still to rescue, in unlock order.
#pragma once

#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/dogs/DogProp.h"

namespace kw {

class DogBehaviour;

class CharacterSpawner : public Singleton<CharacterSpawner> {
 public:
  std::vector<DogProp> AllDogProp;  // still to rescue; entry 0 is the next
  std::vector<DogProp> ownedDogs;   // in the order owned; the starter dog is not among them
  std::string FileToStoreData = "DogFile";
  RoutineHandle Co;
  int UnlockForTesting = 0;
  Ref<SceneObject> DogsParent;

  static void Describe(Type<CharacterSpawner>& type);

  void ShowAllDog();
  void HideUnwantedDogs();
  // Makes the next catalogue dog owned and returns it (none when the catalogue is empty).
  Ref<DogBehaviour> OwnNewDog();
  // Places an unowned copy of the next catalogue dog as the walk's stray.
  Ref<SceneObject> SpawnNewDog(Ref<SceneObject> Position);
  void saveData();
  void UnlockAll();

  // Shows `keep` and `extra` others drawn at random from `dogs`; hides the rest.
  static void ShowCrowd(const std::vector<DogBehaviour*>& dogs, DogBehaviour* keep, int extra);
  // Switches every renderer of the dog on or off, with its dirt particles.
  static void SetDogVisible(DogBehaviour& dog, bool visible);

 private:
  static constexpr float kRevealSeconds = 1.0f;
  static constexpr int kOthersShown = 4;

  void Start() override;
  Routine Reveal();
  void RemoveFromCatalogue(const std::string& name);
};

// Keeps only the selected dog in sight while its panel is open.
class HideUnWantedDogs : public Component {
 public:
  std::vector<Ref<DogBehaviour>> alldogs;
  Ref<SceneObject> FashionItems;
  int maxVisibleDogs = 5;

  static void Describe(Type<HideUnWantedDogs>& type);

  void HideDogs();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kw
