// A dog card: the dog it shows, its refresh and its select actions.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class DogBehaviour;

class DogUiProperties : public Component {
 public:
  Ref<DogBehaviour> _dog;

  static void Describe(Type<DogUiProperties>& type);

  void UpdateUI();
  void onClick();
  void onClickNodelay();
};

}  // namespace kw
