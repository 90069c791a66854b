// Hides other objects while its own object is shown, and shows them again after: the walk's leash
// and controls step aside while fetch is played on the trail, the quest button while the bath's
// tool cards stand where it is.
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
  // Brings back only what it put away: an object that was already hidden stays hidden.
  void OnEnable() override {
    hidden_.clear();
    for (const Ref<SceneObject>& object : objects) {
      if (!object || !object->ActiveSelf()) continue;
      object->Hide();
      hidden_.push_back(object);
    }
  }
  void OnDisable() override {
    for (const Ref<SceneObject>& object : hidden_) {
      if (object) object->Show();
    }
    hidden_.clear();
  }

  std::vector<Ref<SceneObject>> hidden_;
};

}  // namespace kw
