// Props that move by themselves: spinning, revealing, wobbling, scrolling water, replaying
// particles.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class ParticleSystem;

// Turns about the up axis once a second, for ever.
class RotateLoop : public Component {
 public:
  static void Describe(Type<RotateLoop>&) {}

 private:
  void Start() override;
};

// Grows out of the ground when shown, rises and then spins.
class RotatingObject : public Component {
 public:
  static void Describe(Type<RotatingObject>&) {}

 private:
  static constexpr float kRiseSeconds = 1.0f;
  static constexpr float kRise = 10.0f;  // units along its up direction
  static constexpr float kGrownScale = 15.0f;

  void OnEnable() override;
};

class SmoothShake : public Component {
 public:
  float shakeDuration = 1.0f;  // seconds of one noise period
  float shakeMagnitude = 0.1f;
  Vec3 shakeDirection{0.0f, 1.0f, 0.0f};
  float smoothSpeed = 2.0f;

  static void Describe(Type<SmoothShake>& type);

 private:
  void Start() override;
  void Update() override;

  Vec3 rest_{0.0f};
  float elapsedTime_ = 0.0f;
};

// Scrolls the main texture of its material, so water seems to flow.
class animatedwater : public Component {
 public:
  float speedX = 0.1f;  // texture widths per second
  float speedY = 0.1f;

  static void Describe(Type<animatedwater>& type);

 private:
  void Start() override;
  void FixedUpdate() override;

  Vec2 offset_{0.0f};
};

class particlesRestart : public Component {
 public:
  static void Describe(Type<particlesRestart>&) {}

 private:
  void Awake() override;
  void OnEnable() override;

  Ref<ParticleSystem> particles_;
};

}  // namespace kw
