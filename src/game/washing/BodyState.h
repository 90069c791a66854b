// A named look of the washable body: the material it shows and the one its mask is drawn with.
#pragma once

#include <string>

#include "engine/core/Type.h"
#include "engine/graphics/Drawable.h"

namespace kw {

struct BodyState {
  std::string name;
  MaterialPtr mainBodyMaterial;
  MaterialPtr maskBodyMaterial;

  static void Describe(Type<BodyState>& type) {
    type.Field("name", &BodyState::name)
        .Field("mainBodyMaterial", &BodyState::mainBodyMaterial)
        .Field("maskBodyMaterial", &BodyState::maskBodyMaterial);
  }
};

}  // namespace kw
