// Interface helpers: a slider that sweeps to and fro, a replayable typing effect, and the red mark
// of an empty bar.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/time/Tween.h"

namespace kw {

class UiImage;
class Slider;

class loopSlider : public Component {
 public:
  Ref<Slider> _slider;

  static void Describe(Type<loopSlider>& type);

  // The slider stops where it is, for the jump's timing.
  void OnDogJump();

 private:
  void Start() override;

  Tween sweep_;
};

class loopTyping : public Component {
 public:
  static void Describe(Type<loopTyping>& type);

  void PlayAgain();
};

class processInputs : public Component {
 public:
  Ref<UiImage> fillBar;
  Ref<SceneObject> redObject;

  static void Describe(Type<processInputs>& type);

 private:
  void Update() override;
};

}  // namespace kw
