// Attention pulses and pop-ins: a pulse every few seconds at home, children popping in turn, and
// the scale-in of the selected dog's name.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class Label;

class PopAnimation : public Component {
 public:
  float popDuration = 0.5f;  // seconds out and back
  float popScale = 1.5f;

  static void Describe(Type<PopAnimation>& type);

  void StartPopAnimation();

 private:
  static constexpr float kPeriod = 7.0f;      // seconds between pulses
  static constexpr float kPulseDelay = 4.0f;  // seconds into each period

  void Start() override;
};

class PopAnimationChild : public Component {
 public:
  float popScale = 1.2f;
  float popDuration = 0.3f;  // seconds
  float delayBetweenChildren = 0.1f;

  static void Describe(Type<PopAnimationChild>& type);

 private:
  static constexpr float kFirstPopDelay = 1.0f;

  void OnEnable() override;
  Routine PopChildren();
};

class ScaleAnimation : public Component {
 public:
  Vec3 StartScale{0.0f};
  float delay = 0.0f;  // seconds
  float time = 1.0f;   // seconds
  int loopCount = 1;
  Ref<Label> _NameText;
  Vec3 DefaultScale{1.0f};

  static void Describe(Type<ScaleAnimation>& type);

  void PlayScaleIn();
  void OnEnableWithoutDelay();

 private:
  void Awake() override;
  void OnEnable() override;
  void ShowSelectedDogName();
};

}  // namespace kw
