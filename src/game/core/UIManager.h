// The registry of interface objects that every part of the game reaches, and the flying reward
// icon.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/core/Singleton.h"

namespace kw {

class Button;
class CoinsManager;
class DogNameInput;
class UiImage;
class Label;
class UiAnimation;

class UIManager : public Singleton<UIManager> {
 public:
  // Home screens and panels.
  Ref<SceneObject> MainScreen;
  Ref<SceneObject> cleaningStage;
  Ref<SceneObject> BackBtnFromPlay;
  Ref<SceneObject> RescuedBtn;
  Ref<SceneObject> Nopuppy;
  Ref<SceneObject> OutOfCash;
  Ref<SceneObject> decorationPopUp;
  Ref<SceneObject> ToyPopUp;
  Ref<SceneObject> LoadingBar;  // the overlay that carries both curtains
  Ref<DogNameInput> dogNamePopUp;
  // Need hint marks of the dog-detail view.
  Ref<SceneObject> foodMark;
  Ref<SceneObject> cleanMark;
  Ref<SceneObject> DressMark;
  Ref<SceneObject> PlayMark;
  // Need popup icons.
  SpritePtr foodPopSprite;
  SpritePtr cleaningPopSprite;
  // Bars.
  Ref<SceneObject> CleaningBar;
  Ref<UiImage> CleaningBarFiller;
  Ref<UiImage> foodBar;
  Ref<SceneObject> PeatingProgressBar;
  Ref<SceneObject> PetingInsttruction;
  // Fly-ins.
  Ref<CoinsManager> _coinManager;
  Ref<CoinsManager> _HeartWalkAnimation;
  Ref<CoinsManager> CleaningAnimation;
  // Petting heart and hand.
  Ref<SceneObject> HeartAnimation;
  Ref<SceneObject> HeartStartpos;
  Ref<SceneObject> HeartEndPos;
  Ref<SceneObject> _PetingHand;
  Ref<UiAnimation> _happiness;
  // Walk texts and controls.
  Ref<Label> walkText;
  Ref<Label> meterSpeedText;
  std::vector<std::string> MeterInfoText;
  Ref<SceneObject> walkINstruction;
  Ref<SceneObject> PollUpBar;
  Ref<SceneObject> LeftTurn;
  Ref<SceneObject> RightTurn;
  Ref<SceneObject> Straight;
  Ref<SceneObject> RistrictedArea;
  Ref<SceneObject> HoopPopUp;
  Ref<SceneObject> DogAlert;
  Ref<Button> hoopOkayBtn;
  Ref<SceneObject> Needle;
  // Phone call.
  Ref<SceneObject> Instruction;
  // The flying reward icon.
  Ref<SceneObject> itemSprite;
  Ref<SceneObject> Uppoint;
  Ref<SceneObject> Endpoint;
  Ref<SceneObject> Temp;
  // Text colours.
  Color gray{0.55f, 0.52f, 0.5f, 1.0f};
  Color Blue{0.2f, 0.45f, 0.85f, 1.0f};
  Color brown{0.36f, 0.22f, 0.12f, 1.0f};
  // Held for the scene.
  Ref<SceneObject> TestingUI;
  Ref<SceneObject> ToyUnlock;
  Ref<SceneObject> OutOfGems;

  static void Describe(Type<UIManager>& type);

  // Flies the picture `sp` from the world point `pos` up, then to the icon's end point.
  void ShowIcon(Vec3 pos, SpritePtr sp);
  void ChangeTogray(Ref<Label> text);
  void ChangeToBlue(Ref<Label> text);
  void ChangeTobrown(Ref<Label> text);

 private:
  static constexpr float kRiseSeconds = 0.3f;
  static constexpr float kPauseSeconds = 0.5f;
  static constexpr float kFlySeconds = 0.5f;

  void FlyTempToEnd();
};

}  // namespace kw
