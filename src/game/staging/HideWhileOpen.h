// Puts other controls away while its panel is open, when they would stand in the panel's way,
// and brings back those it put away when the panel closes.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace kw {

class HideWhileOpen : public Component {
 public:
  std::vector<Ref<SceneObject>> objects;

  static void Describe(Type<HideWhileOpen>& type) {
    type.Field("objects", &HideWhileOpen::objects);
  }

 private:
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
