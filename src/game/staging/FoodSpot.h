// Where the selected dog stands in an activity corner: entering the corner hands this spot to the
// hub, which puts the dog there.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class FoodSpot : public Component {
 public:
  Ref<SceneObject> spot;

  static void Describe(Type<FoodSpot>& type) {
    type.Field("spot", &FoodSpot::spot).Method("Use", &FoodSpot::Use);
  }

  void Use();
};

}  // namespace kw
