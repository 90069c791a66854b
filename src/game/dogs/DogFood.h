// One food of the food corner: its poured model, its particles and its bowl.
#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace kw {

struct DogDetails {
  int FoodQuantity = 0;
  std::string FoodName;

  static void Describe(Type<DogDetails>& type) {
    type.Field("FoodQuantity", &DogDetails::FoodQuantity).Field("FoodName", &DogDetails::FoodName);
  }
};

struct DogFood {
  Ref<SceneObject> FoodPrefeb;
  Ref<SceneObject> FoodBowlParticles;
  Ref<SceneObject> FoodBowl;
  DogDetails detail;

  static void Describe(Type<DogFood>& type) {
    type.Field("FoodPrefeb", &DogFood::FoodPrefeb)
        .Field("FoodBowlParticles", &DogFood::FoodBowlParticles)
        .Field("FoodBowl", &DogFood::FoodBowl)
        .Field("detail", &DogFood::detail);
  }
};

}  // namespace kw
