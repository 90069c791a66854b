// Keeps a piece of the tutorial's interface over the control it is about: it stands on the first
// of its targets that is on screen, and fades out while none is.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace kw {

class RectTransform;

class TutorialPin : public Component {
 public:
  // In order of preference: a ring on the walk button may fall back to the way back to it.
  std::vector<Ref<RectTransform>> targets;
  bool follow = true;         // stand on the target; otherwise only show and hide with it
  bool whileHidden = false;   // show only while no target is on screen: a word for the way back
  bool tutorialOnly = false;  // no target counts once the tutorial is over
  // Panels that cover the target's screen: while one shows, nothing points through it.
  std::vector<Ref<SceneObject>> blockers;

  static void Describe(Type<TutorialPin>& type);

  // The first target on screen, or null.
  RectTransform* Current() const;

 private:
  void OnEnable() override;
  void LateUpdate() override;
  void Place();
};

// Shows and hides objects whenever its own object is shown: the scene's way of switching views
// at a point of the tutorial that no component handles.
class SwitchOnShow : public Component {
 public:
  std::vector<Ref<SceneObject>> show;
  std::vector<Ref<SceneObject>> hide;

  static void Describe(Type<SwitchOnShow>& type);

 private:
  void OnEnable() override;
};

}  // namespace kw
