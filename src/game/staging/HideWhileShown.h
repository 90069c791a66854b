// Keeps other objects out of sight while its own object is shown, and brings them back after: a
// button that takes the place of others on the same screen.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kw {

class HideWhileShown : public Component {
 public:
  std::vector<Ref<SceneObject>> others;

  static void Describe(Type<HideWhileShown>& type) {
    type.Field("others", &HideWhileShown::others);
  }

 private:
  void OnEnable() override { SetOthers(false); }
  void OnDisable() override { SetOthers(true); }
  void SetOthers(bool shown) {
    for (const Ref<SceneObject>& other : others) {
      if (other) other->SetActive(shown);
    }
  }
};

}  // namespace kw
