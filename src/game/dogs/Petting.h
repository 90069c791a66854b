// Petting by touch: a hand follows the finger, and resting it on a dog fills the dog's happiness,
// sends hearts flying and plays particles. The starter dog's first petting (`DogCaller`) and the
// home's petting panel (`pettingModule`, `StopDogsToMove`) share the steps; `handLook` turns the
// hand toward the selected dog.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class Animator;
class Camera;
class DogBehaviour;
class NavAgent;
class ParticleSystem;

// What both kinds of petting share: the fields and the steps of one frame of touching a dog.
class PettingTouch : public Component {
 public:
  float offsetDistance = 2.0f;  // metres in front of the player
  float moveSpeed = 5.0f;
  Ref<SceneObject> playerTransform;
  Ref<NavAgent> agent;
  bool isWhistleDetected = false;
  bool ispeating = false;
  Ref<Camera> pating_camera;
  bool isBeingPetted = false;
  Ref<ParticleSystem> ps;
  float pettingProgress = 0.0f;  // 1 is a whole petting
  float petingSpeed = 0.01f;     // progress per second of touching a dog

  static void Describe(Type<PettingTouch>& type);

  void WhistleDetected();
  void HandAnimator(bool State);
  virtual void StartPetting();

 protected:
  // The hand's resting place in front of the player.
  Vec3 InFront(float distance) const;
  void PlaceHand(Vec3 at);
  void PettingSteps();
  // What a petting that passes 1 does beyond the shared completion.
  virtual void Completed() {}
  // Puts the hand back when the finger leaves.
  virtual void FingerLifted() {}
  virtual void HandOnFinger(Vec3 worldPoint);
  void OnPointerUp(PointerEvent& event) override;

  bool completed_ = false;  // this petting has counted once

 private:
  static constexpr float kHandDepth = 3.0f;      // metres in front of the camera
  static constexpr float kHeartSeconds = 0.75f;  // one heart's flight
  static constexpr float kHappinessLag = 0.1f;   // how much of a step reaches the dog at once
  void Hearts();
  bool heartFlying_ = false;
};

// The starter dog's calling and first petting at the very start of the tutorial.
class DogCaller : public PettingTouch {
 public:
  Ref<SceneObject> dogName;  // the name tag shown once the dog is called
  Vec3 offsetY{0.0f};
  bool oneTimeEventSend = false;

  static void Describe(Type<DogCaller>& type);

  void StartPetting() override;

 private:
  static constexpr float kArrivedMetres = 1.15f;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void Completed() override;
  void Calling();
  void FacePlayer();
};

// The home's petting, on every dog, switched on by the petting panel for the selected dog.
class pettingModule : public PettingTouch {
 public:
  Vec3 offset{0.0f};

  static void Describe(Type<pettingModule>& type);

 private:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void FingerLifted() override;
};

// The petting panel: holds the selected dog still while it is open.
class StopDogsToMove : public Component {
 public:
  Ref<Animator> animator;
  Ref<pettingModule> pm;

  static void Describe(Type<StopDogsToMove>& type);

 private:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
};

// Turns the hand cursor toward the selected dog.
class handLook : public Component {
 public:
  static void Describe(Type<handLook>&) {}

 private:
  void OnEnable() override;
  void Update() override;
  void LookAtDog();
};

}  // namespace kw
