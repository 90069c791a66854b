// The registry of interface objects that every part of the game reaches, and the flying reward
// icon.
#include "game/core/UIManager.h"

#include "engine/time/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteLibrary.h"

namespace kw {

// Flies a reward picture across the interface in two tweened legs and recolours labels on request.
// ShowIcon copies the template object, gives the copy its picture and sends it to Uppoint; when
// that leg completes, FlyTempToEnd waits, sends it on to Endpoint and destroys it. Temp carries
// the icon from the first leg to the second, so it is shared state that each new call to ShowIcon
// overwrites.
void UIManager::ShowIcon(Vec3 pos, SpritePtr sp) {
  if (!itemSprite) return;
  // The copy gets the template's own parent, so it lives in the same part of the interface.
  SceneObject& icon = Instantiate(*itemSprite, itemSprite->Parent());
  Temp = icon;
  // Shown explicitly, so the template itself can stay hidden in the scene.
  icon.Show();
  icon.transform.SetPosition(pos);
  // The image is looked up through the children, so the picture need not sit on the copy's root
  // object.
  if (auto* image = icon.GetInChildren<UiImage>()) {
    image->sprite = sp;
    // Must follow the sprite change, because the native size is that of the picture now set.
    image->SetNativeSize();
  }
  icon.name = "sprite______";
  if (!Uppoint) return;
  // The target is read once, here; moving Uppoint during the rise does not bend the path. A full
  // flight takes 0.3 s up, 0.5 s of waiting and 0.5 s to the end, 1.3 s in all.
  Tween::Move(icon, Uppoint->transform.Position(), kRiseSeconds).OnComplete([this] {
    FlyTempToEnd();
  });
}

// The second leg moves whatever icon is in flight now, so icons go one at a time.
void UIManager::FlyTempToEnd() {
  if (!Temp || !Endpoint) return;
  // A copy of the handle, so the icon destroyed at the end is the one this leg moved, even if Temp
  // has changed by then.
  Ref<SceneObject> icon = Temp;
  Tween::Move(*icon, Endpoint->transform.Position(), kFlySeconds)
      .SetDelay(kPauseSeconds)
      .OnComplete([icon] {
        // The icon may already have been destroyed by something else during the flight.
        if (icon) Destroy(*icon);
      });
}

// The three colour methods read described fields, so a scene can replace the defaults given in the
// header. An empty label handle is ignored.
void UIManager::ChangeTogray(Ref<Label> text) {
  if (text) text->color = gray;
}

void UIManager::ChangeToBlue(Ref<Label> text) {
  if (text) text->color = Blue;
}

void UIManager::ChangeTobrown(Ref<Label> text) {
  if (text) text->color = brown;
}

void UIManager::Describe(Type<UIManager>& type) {
  type.Field("MainScreen", &UIManager::MainScreen);
  type.Field("cleaningStage", &UIManager::cleaningStage);
  type.Field("BackBtnFromPlay", &UIManager::BackBtnFromPlay);
  type.Field("RescuedBtn", &UIManager::RescuedBtn);
  type.Field("Nopuppy", &UIManager::Nopuppy);
  type.Field("OutOfCash", &UIManager::OutOfCash);
  type.Field("decorationPopUp", &UIManager::decorationPopUp);
  type.Field("ToyPopUp", &UIManager::ToyPopUp);
  type.Field("LoadingBar", &UIManager::LoadingBar);
  type.Field("dogNamePopUp", &UIManager::dogNamePopUp);
  type.Field("foodMark", &UIManager::foodMark);
  type.Field("cleanMark", &UIManager::cleanMark);
  type.Field("DressMark", &UIManager::DressMark);
  type.Field("PlayMark", &UIManager::PlayMark);
  type.Field("foodPopSprite", &UIManager::foodPopSprite);
  type.Field("cleaningPopSprite", &UIManager::cleaningPopSprite);
  type.Field("CleaningBar", &UIManager::CleaningBar);
  type.Field("CleaningBarFiller", &UIManager::CleaningBarFiller);
  type.Field("foodBar", &UIManager::foodBar);
  type.Field("PeatingProgressBar", &UIManager::PeatingProgressBar);
  type.Field("PetingInsttruction", &UIManager::PetingInsttruction);
  type.Field("_coinManager", &UIManager::_coinManager);
  type.Field("_HeartWalkAnimation", &UIManager::_HeartWalkAnimation);
  type.Field("CleaningAnimation", &UIManager::CleaningAnimation);
  type.Field("HeartAnimation", &UIManager::HeartAnimation);
  type.Field("HeartStartpos", &UIManager::HeartStartpos);
  type.Field("HeartEndPos", &UIManager::HeartEndPos);
  type.Field("_PetingHand", &UIManager::_PetingHand);
  type.Field("_happiness", &UIManager::_happiness);
  type.Field("walkText", &UIManager::walkText);
  type.Field("meterSpeedText", &UIManager::meterSpeedText);
  type.Field("MeterInfoText", &UIManager::MeterInfoText);
  type.Field("walkINstruction", &UIManager::walkINstruction);
  type.Field("PollUpBar", &UIManager::PollUpBar);
  type.Field("LeftTurn", &UIManager::LeftTurn);
  type.Field("RightTurn", &UIManager::RightTurn);
  type.Field("Straight", &UIManager::Straight);
  type.Field("RistrictedArea", &UIManager::RistrictedArea);
  type.Field("HoopPopUp", &UIManager::HoopPopUp);
  type.Field("DogAlert", &UIManager::DogAlert);
  type.Field("hoopOkayBtn", &UIManager::hoopOkayBtn);
  type.Field("Needle", &UIManager::Needle);
  type.Field("Instruction", &UIManager::Instruction);
  type.Field("itemSprite", &UIManager::itemSprite);
  type.Field("Uppoint", &UIManager::Uppoint);
  type.Field("Endpoint", &UIManager::Endpoint);
  // Working state of ShowIcon: a value set through the description lasts only until the next icon.
  type.Field("Temp", &UIManager::Temp);
  type.Field("gray", &UIManager::gray);
  type.Field("Blue", &UIManager::Blue);
  type.Field("brown", &UIManager::brown);
  type.Field("TestingUI", &UIManager::TestingUI);
  type.Field("ToyUnlock", &UIManager::ToyUnlock);
  type.Field("OutOfGems", &UIManager::OutOfGems);
  // These methods can be run by name through the description; ShowIcon is not listed and is called
  // from code only.
  type.Method("ChangeTogray", &UIManager::ChangeTogray);
  type.Method("ChangeToBlue", &UIManager::ChangeToBlue);
  type.Method("ChangeTobrown", &UIManager::ChangeTobrown);
}

}  // namespace kw
