// The guided first play-through: its saved stage and the flags that gate the rest of the game.
#pragma once

#include "game/core/Singleton.h"

namespace kw {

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

  static void Describe(Type<TutorialManager>& type);

  // Hooks that other parts of the game call at fixed points of their flows; each tests for itself
  // whether it applies.
  void onclaimReward();
  void HeightLightFashion();
  // A bath is over.
  void OnCleaningComplete();
  // A walk has begun on the trail.
  void onStartWalk();
  // The rescued button: the rescue quest moves on and the walk goes home.
  void DogRescued();

 private:
  static constexpr int kDressStage = 3;
  static constexpr int kCompleteStage = 4;
  static constexpr float kFirstStartRadius = 3.0f;  // metres: the starter dog stays close

  void Awake() override;
  void StartFresh();
};

}  // namespace kw
