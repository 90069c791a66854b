// Plays an element's entrance, idle loop and exit: sets of tweens of its scale, place, turn and
// fade, so a popup springs in when shown, breathes while open and shrinks away before it hides.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/time/Ease.h"
#include "engine/time/Tween.h"

namespace kw {

enum class UiTweenProperty {
  Scale,   // local scale, from `from` to `to`
  Move,    // offset from the element's resting place, in layout units (x, y)
  Rotate,  // turn about the screen's axis, degrees (x)
  Fade     // the element's alpha (x), through a canvas group on it
};

struct UiTweenStep {
  UiTweenProperty property = UiTweenProperty::Scale;
  Vec3 from{1.0f, 1.0f, 1.0f};
  Vec3 to{1.0f, 1.0f, 1.0f};
  float duration = 0.3f;  // seconds
  float delay = 0.0f;     // seconds
  Ease ease = Ease::OutBack;

  static void Describe(Type<UiTweenStep>& type);
};

class UiAnimation : public Component {
 public:
  std::vector<UiTweenStep> intro;
  std::vector<UiTweenStep> loop;  // played to and fro for as long as the element shows
  std::vector<UiTweenStep> outro;
  bool playOnEnable = true;
  // Runs on real time, so popups that pause the game still move.
  bool unscaledTime = true;
  Event onIntroDone;
  Event onOutroDone;

  static void Describe(Type<UiAnimation>& type);

  void PlayIntro();
  void PlayLoop();
  // Plays the exit and then hides the element.
  void PlayOutro();
  // Stops every step and puts the element back at rest.
  void Stop();
  bool IsPlaying() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Starts a set of steps; `done` runs once the longest of them ends.
  void Play(const std::vector<UiTweenStep>& steps, bool looping, std::function<void()> done);
  void Apply(const UiTweenStep& step, float t);
  void KillRunning();

  std::vector<Tween> running_;
  Vec3 restScale_{1.0f};
  Vec3 restEuler_{0.0f};
  Vec2 restPosition_{0.0f};
  bool rested_ = false;
};

}  // namespace kw
