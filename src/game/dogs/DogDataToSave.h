// One dog's saved needs and name, the record of its own save file.
#pragma once

#include <string>

#include "engine/core/Type.h"

namespace kw {

struct DogDataToSave {
  float hungerTime = 0.0f;
  float DirtTime = 0.0f;
  float boredTime = 0.0f;
  bool isjustUnlock = false;
  std::string nameOfDog;

  bool operator==(const DogDataToSave&) const = default;

  static void Describe(Type<DogDataToSave>& type) {
    type.Field("hungerTime", &DogDataToSave::hungerTime)
        .Field("DirtTime", &DogDataToSave::DirtTime)
        .Field("boredTime", &DogDataToSave::boredTime)
        .Field("isjustUnlock", &DogDataToSave::isjustUnlock)
        .Field("nameOfDog", &DogDataToSave::nameOfDog);
  }
};

}  // namespace kw
