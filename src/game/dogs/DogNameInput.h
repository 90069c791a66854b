// The naming popup: an opener sets its dog, then shows it.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class DogBehaviour;

class DogNameInput : public Component {
 public:
  Ref<DogBehaviour> dog;

  static void Describe(Type<DogNameInput>& type) { type.Field("dog", &DogNameInput::dog); }
};

}  // namespace kw
