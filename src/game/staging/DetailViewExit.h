// The way out of the dog-detail view: its panel closes, the dog's own camera goes off, and the
// top-down view of the garden comes back with the dog wandering again.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class DetailViewExit : public Component {
 public:
  Ref<SceneObject> panel;  // the dog-detail view's panel

  static void Describe(Type<DetailViewExit>& type) {
    type.Field("panel", &DetailViewExit::panel).Method("Leave", &DetailViewExit::Leave);
  }

  void Leave();
};

}  // namespace kw
