// One owned dog in the roster file: its template's name and whether it was placed and named.
#pragma once

#include <string>

#include "engine/core/Type.h"

namespace kw {

struct DogProp {
  std::string Name;
  bool isinstentiated = false;
  bool isNameSet = false;

  static void Describe(Type<DogProp>& type) {
    type.Field("Name", &DogProp::Name)
        .Field("isinstentiated", &DogProp::isinstentiated)
        .Field("isNameSet", &DogProp::isNameSet);
  }
};

}  // namespace kw
