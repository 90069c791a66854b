// The roster of owned dogs and the catalogue of dogs still to rescue, in unlock order.
#include "game/dogs/CharacterSpawner.h"

#include "game/dogs/DogBehaviour.h"

namespace kw {

Ref<DogBehaviour> CharacterSpawner::OwnNewDog() {
  if (AllDogProp.empty()) return {};
  OwnedDogs.push_back(AllDogProp.front());
  AllDogProp.erase(AllDogProp.begin());
  return {};
}

void CharacterSpawner::Describe(Type<CharacterSpawner>& type) {
  type.Field("AllDogProp", &CharacterSpawner::AllDogProp);
  type.Field("OwnedDogs", &CharacterSpawner::OwnedDogs);
}

}  // namespace kw
