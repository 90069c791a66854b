// Small components that show, hide or run something a while after their object is shown.
#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"

namespace kw {

// Runs its event a moment after each show (if still enabled), on every physics step when asked,
// and its other event on each hide.
class EnableEvent : public Component {
 public:
  Event _EnableEvent;
  Event _disableEvent;
  float time = 0.1f;  // seconds; 0 or less: nothing on show
  bool isUseUpdate = false;

  static void Describe(Type<EnableEvent>& type);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void RunIfEnabled();
};

// Hides a list of objects a moment after its own object is shown, and brings them back on hide.
class HideQuestBtn : public Component {
 public:
  std::vector<Ref<SceneObject>> objects;
  float _time = 0.5f;  // seconds
  bool use_disable = true;

  static void Describe(Type<HideQuestBtn>& type);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void HideAll();
};

// Hides its object a while after each time it is shown.
class AutoDisable : public Component {
 public:
  float _time = 3.0f;  // seconds

  static void Describe(Type<AutoDisable>& type) { type.Field("_time", &AutoDisable::_time); }

 private:
  void OnEnable() override;
  void Hide();
};

class showWhenNotOnWalk : public Component {
 public:
  Ref<SceneObject> _object;

  static void Describe(Type<showWhenNotOnWalk>& type) {
    type.Field("_object", &showWhenNotOnWalk::_object);
  }
};

}  // namespace kw
