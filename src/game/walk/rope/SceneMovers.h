// Two small movers for trying out scenes: a camera that steps between viewpoints on left and
// right, and a spinner.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kw {

class CameraMover : public Component {
 public:
  Ref<SceneObject> cam;
  std::vector<Ref<SceneObject>> targets;  // the viewpoints
  float travelingSpeed = 2.0f;            // a move takes 1 / this seconds
  float time = 1.0f;                      // the share of the current move still to go
  int lastAxis = 0;
  int currentTarget = 0;

  static void Describe(Type<CameraMover>& type);

 private:
  void Update() override;
};

class Rotator : public Component {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };
  Axis rotationAxis = Axis::X;
  float rotationSpeed = 0.0f;  // degrees a second

  static void Describe(Type<Rotator>& type);

 private:
  void Update() override;
};

}  // namespace kw
