// The guided first play-through: its saved stage, the home controls it locks and unlocks, and the
// hooks the rest of the game calls at fixed points of its flows.
#pragma once

#include <vector>

#include "engine/ui/Sprite.h"
#include "game/core/Singleton.h"

namespace kw {

class Button;
class DogUiProperties;
class EnableDogPanel;
class ScrollRect;
class SetChild;

class TutorialManager : public Singleton<TutorialManager> {
 public:
  // The stages, saved as "Tutorial_Step".
  static constexpr int kFirstWalkStage = 0;   // petting, call 0, the first walk and rescue
  static constexpr int kBathStage = 1;        // the second dog, its bath and its meal
  static constexpr int kSecondWalkStage = 2;  // call 1, the second walk and rescue
  static constexpr int kDressStage = 3;       // the hat and dressing
  static constexpr int kCompleteStage = 4;    // and above: the tutorial is over

  // In the order the scene lists them.
  Ref<SceneObject> ExitBtn;
  bool isTutorialEnd = false;  // already set in the scene: the saved stage is not read
  Ref<SceneObject> CanvaseObject;
  int CurrentDog = 0;
  Ref<Button> firstDog;
  Ref<Button> SecondDog;
  Ref<SceneObject> WalkHighLighter;
  std::vector<Ref<Button>> FirstStepItemToDisable;  // the home buttons
  Ref<Button> WalkBtn;
  Ref<SceneObject> HighlighterOnDog1;
  Ref<EnableDogPanel> dogPanel;
  bool onetimeSkip = false;
  Ref<SceneObject> PhoneHeighlighter;
  Ref<Button> phoneIcon;
  Ref<SceneObject> LargePhone;
  Ref<SceneObject> TopDownCamera;
  Ref<SceneObject> ThirdPerson;
  int step = 0;  // the stage
  // The fetch game's thrower; the bone is put before it when one is dug up.
  Ref<SceneObject> Curve;
  Ref<SceneObject> Bone;
  Ref<Button> playbTN;
  Ref<SceneObject> ContinueWalk;
  SpritePtr ItemSprite;
  Ref<Button> TutorialHome;
  Ref<Button> Fashion;
  Ref<SceneObject> FashionItemoverlay;
  Ref<SceneObject> HatBtn;  // the caps tab: opened through its pointer-up handler and toggle
  std::vector<Ref<Button>> fashionItemButtons;
  Ref<SceneObject> TutorialcOMPLETE;
  bool QuestGuide = false;  // the quest guide runs; not saved
  Ref<ScrollRect> _QuestScrol;
  Ref<DogUiProperties> dog2Prop;
  Ref<SetChild> QuestHeighLight;
  Ref<Button> CleaningBtn;
  Ref<SceneObject> HeighlighterCleaningBtn;
  Ref<Button> BackBtnFromCleaning;
  Ref<SceneObject> HeighlightDog2;
  std::vector<Ref<Button>> allCleaningBtns;
  Ref<Button> BackBtnFromFood;
  Ref<SceneObject> FoodBtnHeighlighter;
  Ref<Button> foodbtn;
  Ref<Button> BowlSelection;
  std::vector<Ref<Button>> fOODS;
  Ref<SceneObject> SlectedFoodHI;

  static void Describe(Type<TutorialManager>& type);

  // The tutorial runs: it has not ended.
  bool Running() const { return !isTutorialEnd; }

  // Hooks that other parts of the game call at fixed points of their flows; each tests for itself
  // whether it applies and returns silently otherwise.
  void OnPettingDone();
  void OnAcceptCall();
  void OnCallEnd();
  void onPhoneHide();
  void SelectDog1();
  void onclickCleaningBtn();
  void OnCleaningComplete();
  void OnClickFood();
  void PourFood();
  void GooNWalk();
  void onStartWalk();
  void DogRescued();
  void BoneFound();
  void ContinueButtonActiveDeactive(bool state);
  void Continue(Ref<SceneObject> _object);
  void HeightLightFashion();
  void onclickFashion();
  void applyfeshion();
  void OnPressOkay();
  void onclaimReward();
  void MoveUpPanel();
  void setItemSprite(SpritePtr sp);
  // The dressing corner has opened: while the hat is to be put on, its tab is the one shown (the
  // corner opens after its camera has moved, and would otherwise show its first tab).
  void ShowHatTab();

  // Steps of the stage machine, also reached by delayed calls by name.
  void MovePanel();
  void StartAction1();
  void StartSecondStep();
  void onHeighLighter();
  void StartAction2();
  void StartAction3();
  void sHOWpOPtOSlectWalk();
  void TutorialCompleted();
  void OnCallOneDone();
  void ShowCleaningBtn();

 private:
  static constexpr float kHatTrotSpeed = 3.0f;  // metres a second, the leash walk's fast pace

  void SendDogToTheHat();
  void SetWalkControlShown(bool shown);
  static constexpr float kFirstStartRadius = 3.0f;  // metres: the starter dog stays close
  static constexpr float kHomeRadius = 4.5f;        // after the first call

  void Awake() override;
  void StartFresh();
  void SaveStep();
  // Locks (false) or unlocks (true) the home buttons.
  void SetHomeButtons(bool unlocked);
  void OpenCapsTab();
  void AskForReview();
};

}  // namespace kw
