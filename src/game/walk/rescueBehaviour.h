// The stray's watch over the walked dog; the hub stops its close-up when a popup closes.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class rescueBehaviour : public Component {
 public:
  RoutineHandle CO;        // the running camera close-up
  Ref<SceneObject> MycAM;  // the stray's close-up camera

  static void Describe(Type<rescueBehaviour>& type) {
    type.Field("MycAM", &rescueBehaviour::MycAM);
  }
};

}  // namespace kw
