// On a bath tool: its foam, spray or air plays while the tool moves and stops when it rests; and
// the bath camera's moves between the card panel's view and the close view for rubbing.
#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace kw {

class ParticleSystem;

class ObjectMovementCheck : public Component {
 public:
  Vec3 previousPosition{0.0f};
  bool isMoving = false;
  std::vector<Ref<ParticleSystem>> Particles;  // the tool's effects
  Ref<SceneObject> washingCamera;              // the bath camera

  static void Describe(Type<ObjectMovementCheck>& type);

  // Glides the camera to `final`'s local pose; the progress bar goes as the move starts.
  void WasherCameraAngle(Ref<SceneObject> final);
  // Glides the camera to `final`'s local pose; the progress bar comes back once it is there.
  void WasherCameraAngle2(Ref<SceneObject> final);

 protected:
  void Start() override;
  void Update() override;

 private:
  void PlayParticles(bool state);
};

}  // namespace kw
