// The guided first play-through: its saved stage and the flags that gate the rest of the game.
#pragma once

#include "engine/ui/SpriteLibrary.h"
#include "game/core/Singleton.h"

namespace kw {

class DrawCurve;
class SetChild;

class TutorialManager : public Singleton<TutorialManager> {
 public:
  bool isTutorialEnd = false;  // already set in the scene: the saved stage is not read
  int step = 0;                // the stage, saved as "Tutorial_Step"; 4 and above: complete
  bool onetimeSkip = false;
  bool QuestGuide = false;  // the quest guide runs; not saved
  Ref<SceneObject> ExitBtn;
  Ref<SceneObject> TopDownCamera;
  Ref<SceneObject> ThirdPerson;
  Ref<SetChild> QuestHeighLight;
  Ref<DrawCurve> Curve;           // the fetch thrower
  Ref<SceneObject> Bone;          // the toy bone dug up on the trail
  Ref<SceneObject> ContinueWalk;  // on the trail: walk on once the dog has brought the toy back
  SpritePtr ItemSprite;           // the toy's picture

  static void Describe(Type<TutorialManager>& type);

  // Hooks that other parts of the game call at fixed points of their flows; each tests for itself
  // whether it applies.
  void onclaimReward();
  void HeightLightFashion();
  // A bath is over.
  void OnCleaningComplete();
  // A bone was dug up on the trail: it becomes the fetch toy, in the thrower's hand.
  void BoneFound();
  // On the trail, the way on shows once the dog has brought the toy back.
  void ContinueButtonActiveDeactive(bool state);
  // Back from fetch on the trail to the walk.
  void Continue(Ref<SceneObject> _object);

 private:
  static constexpr int kCompleteStage = 4;
  static constexpr float kFirstStartRadius = 3.0f;  // metres: the starter dog stays close

  void Awake() override;
  void StartFresh();
};

}  // namespace kw
