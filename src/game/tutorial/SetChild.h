// A highlighter of the tutorial: a frame that pops in around the control to press next, followed
// by the shared tapping hand.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class Button;

class SetChild : public Component {
 public:
  Ref<SceneObject> child;  // the control to point at; it is moved under the highlighter
  float _time = 0.2f;      // seconds of the pop-in
  bool showHand = true;
  bool setParentRoot = false;  // the hand goes under the hierarchy's root, not the parent
  // An independent guide: shown after the tutorial too, until the first quest is claimed, and only
  // one at a time.
  bool indepandent = false;
  float delay = 0.5f;  // seconds before the pop-in
  // The independent guide that holds the right to show; a destroyed one counts as none.
  static inline Ref<SceneObject> current;
  bool afterTut = false;  // does nothing when enabled
  bool isCalled = false;  // the hand has been placed since the last enable

  static void Describe(Type<SetChild>& type);

  // The pop-in without the guards of showing.
  void HighLight();
  void offObject();

 private:
  static constexpr float kPopScale = 2.0f;
  static constexpr int kGuideHandOrder = 19;

  void OnEnable() override;
  void OnDisable() override;
  void PopIn();
  void ShowHand();
};

// Keeps its object only while the tutorial runs and its button is enabled.
class checkIsParentEnable : public Component {
 public:
  Ref<Button> parentBtn;

  static void Describe(Type<checkIsParentEnable>& type);

 private:
  void OnEnable() override;
};

// Hides its object while the tutorial runs.
class offInTutorial : public Component {
 public:
  static void Describe(Type<offInTutorial>&) {}

 private:
  void OnEnable() override;
};

}  // namespace kw
