// The fallen electricity pole: the dog reaches it, the walk holds, and every tap pulls the pole
// up a little while it keeps sinking back, until it stands.
#pragma once

#include "game/core/Singleton.h"

namespace kw {

class Collider;

class MIniGame2 : public Component {
 public:
  Ref<SceneObject> Canvase;  // the tap canvas
  float count = -90.0f;      // the pole's commanded tilt, degrees about its local x
  float rotationAccel = 10.0f;
  float rotationDec = 0.1f;  // degrees lost every frame while it leans
  Ref<SceneObject> VCamera;
  bool oneTimePopUp = false;
  Ref<SceneObject> electricityPopUp;
  bool oneTime = false;
  bool started = false;
  bool onetime = false;

  static void Describe(Type<MIniGame2>& type);

  void OnPointerUp();

  static constexpr float kUpright = 80.0f;

 private:
  static constexpr float kStandingAtLoad = 81.0f;  // degrees, once the tutorial is past the pole
  static constexpr int kStandingStage = 3;
  static constexpr float kNeedleSpan = 800.0f;
  static constexpr float kNeedleFull = 85.0f;
  static constexpr float kTapSeconds = 0.1f;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void SetNeedle() const;
  void Finish();
};

}  // namespace kw
