// Registers the dogs' component types with the engine.
#include "engine/scene/TypeRegistry.h"
#include "game/dogs/CharacterSpawner.h"
#include "game/dogs/DogBehaviour.h"
#include "game/dogs/DogNameInput.h"
#include "game/dogs/DogUiProperties.h"
#include "game/dogs/EnableDogPanel.h"
#include "game/dogs/FoodItem.h"
#include "game/dogs/FoodManager.h"
#include "game/dogs/Petting.h"
#include "game/dogs/UpdateNeed.h"

namespace kw {

// Ties the component types of the dogs' side to the string names the registry is given for them.
// Each string repeats its class name letter for letter, odd spellings included, but the two are
// separate: renaming a class in C++ leaves its registered name as it was. Types such as SetDogName
// or handLook have no header of their own name among the includes.
void RegisterDogTypes(TypeRegistry& registry) {
  registry.Add<DogBehaviour>("DogBehaviour");
  registry.Add<CharacterSpawner>("CharacterSpawner");
  registry.Add<HideUnWantedDogs>("HideUnWantedDogs");
  registry.Add<DogUiProperties>("DogUiProperties");
  registry.Add<DogNameInput>("DogNameInput");
  registry.Add<EnableDogPanel>("EnableDogPanel");
  registry.Add<UpdateNeed>("UpdateNeed");
  registry.Add<SetDogName>("SetDogName");
  registry.Add<FoodItem>("FoodItem");
  registry.Add<FoodManager>("FoodManager");
  registry.Add<DogCaller>("DogCaller");
  registry.Add<pettingModule>("pettingModule");
  registry.Add<StopDogsToMove>("StopDogsToMove");
  registry.Add<handLook>("handLook");
}

}  // namespace kw
