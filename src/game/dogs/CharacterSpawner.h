// The roster of owned dogs and the catalogue of dogs still to rescue, in unlock order.
#pragma once

#include <vector>

#include "game/core/Singleton.h"
#include "game/dogs/DogProp.h"

namespace kw {

class DogBehaviour;

class CharacterSpawner : public Singleton<CharacterSpawner> {
 public:
  std::vector<DogProp> AllDogProp;  // still to rescue
  std::vector<DogProp> OwnedDogs;

  static void Describe(Type<CharacterSpawner>& type);

  // Makes the next catalogue dog owned and returns it (none when the catalogue is empty).
  Ref<DogBehaviour> OwnNewDog();
};

}  // namespace kw
