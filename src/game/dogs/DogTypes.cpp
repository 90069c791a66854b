// Registers the dogs' component types with the engine.
#include "engine/scene/TypeRegistry.h"
#include "game/dogs/CharacterSpawner.h"
#include "game/dogs/DogBehaviour.h"
#include "game/dogs/DogNameInput.h"
#include "game/dogs/DogUiProperties.h"
#include "game/dogs/FoodItem.h"

namespace kw {

void RegisterDogTypes(TypeRegistry& registry) {
  registry.Add<DogBehaviour>("DogBehaviour");
  registry.Add<CharacterSpawner>("CharacterSpawner");
  registry.Add<DogUiProperties>("DogUiProperties");
  registry.Add<DogNameInput>("DogNameInput");
  registry.Add<FoodItem>("FoodItem");
}

}  // namespace kw
