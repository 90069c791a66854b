// A spinner: turns its object about an axis of its own at a steady speed of game time.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class Rotation : public Component {
 public:
  static void Describe(Type<Rotation>& type);
  float speed = 10.0f;  // degrees per second
  Vec3 diraction{0, 0, 1};

 private:
  void Update() override;
};

}  // namespace kw
