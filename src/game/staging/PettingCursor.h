// Shows the petting hand on screen: an interface picture that sits where the hand's world point
// is seen through the petting camera, bobbing gently while no finger is down, and fills the
// petting bar with the progress of the petting under way.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class UiImage;

class PettingCursor : public Component {
 public:
  Ref<SceneObject> hand;     // the world object the petting moves (the hub's petting hand)
  Ref<SceneObject> picture;  // the hand's picture, on a root canvas
  Ref<UiImage> fill;         // the petting bar's fill
  float bob = 14.0f;         // pixels of the idle hint's bob, at the reference size

  static void Describe(Type<PettingCursor>& type) {
    type.Field("hand", &PettingCursor::hand)
        .Field("picture", &PettingCursor::picture)
        .Field("fill", &PettingCursor::fill)
        .Field("bob", &PettingCursor::bob);
  }

 private:
  void LateUpdate() override;
};

}  // namespace kw
