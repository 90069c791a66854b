// An interface tag that floats over a world object (the starter dog's name tag): shown while
// the object is shown and in front of the camera, placed where the camera sees it, and saying
// the dog's name as the player knows it.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace kw {

class Camera;
class DogBehaviour;
class Label;

class ScreenTag : public Component {
 public:
  Ref<SceneObject> target;   // the world object the tag floats over
  Ref<Camera> camera;        // the camera the tag is placed for
  Ref<SceneObject> picture;  // the tag itself, on a root canvas
  Ref<Label> label;          // its words
  Ref<DogBehaviour> dog;     // whose name it says
  // Panels the tag steps aside for: it would float over them, or say the name twice.
  std::vector<Ref<SceneObject>> hideWhile;

  static void Describe(Type<ScreenTag>& type) {
    type.Field("target", &ScreenTag::target)
        .Field("camera", &ScreenTag::camera)
        .Field("picture", &ScreenTag::picture)
        .Field("label", &ScreenTag::label)
        .Field("dog", &ScreenTag::dog)
        .Field("hideWhile", &ScreenTag::hideWhile);
  }

 private:
  void LateUpdate() override;
};

}  // namespace kw
