// Hides other objects while its own object is shown, and shows them again after: the walk's leash
// and controls step aside while fetch is played on the trail.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace kw {

class HideWhileShown : public Component {
 public:
  std::vector<Ref<SceneObject>> objects;

  static void Describe(Type<HideWhileShown>& type) {
    type.Field("objects", &HideWhileShown::objects);
  }

 private:
  void OnEnable() override { SetShown(false); }
  void OnDisable() override { SetShown(true); }
  void SetShown(bool shown) {
    for (const Ref<SceneObject>& object : objects) {
      if (object) object->SetActive(shown);
    }
  }
};

}  // namespace kw
