// The popup service: the general message box, the gold popup and the costume popup.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/core/Singleton.h"

namespace kw {

class Button;
class UiImage;
class Label;
class UiAnimation;

// The parts of one ready-made popup, set in the scene.
struct popUps {
  Ref<Label> HeadName;
  Ref<Label> HeadDetail;
  Ref<UiImage> HeadImage;
  Ref<Label> BTNtEXT;
  Ref<SceneObject> PopUp;
  Ref<SceneObject> cOINS;
  Ref<Label> CoinText;
  Ref<Button> OkayBtn;
  Ref<UiAnimation> animator;
  Ref<Button> otherBtn;
  Ref<Label> OtherBtnText;

  static void Describe(Type<popUps>& type);
};

class ItemFoundDetail : public Singleton<ItemFoundDetail> {
 public:
  using Action = std::function<void()>;

  popUps GoldPopUp;
  popUps CostumePopUp;
  popUps GeneralPopUp;
  std::vector<Ref<SceneObject>> objects;  // panels that make the general popup wait

  static void Describe(Type<ItemFoundDetail>& type);

  // `OtherBtnText` absent leaves the second button hidden; `STOPtimer` stops game time as soon as
  // no loading curtain is up.
  void ShowFoundItemPopUP(std::string _HeadName, std::string _HeadDetail, std::string CLaimText,
                          SpritePtr sp, bool gIVECOINS, Action action, Action otherBtn,
                          std::optional<std::string> OtherBtnText, bool STOPtimer);
  void ShowGoldPopUp(std::string _HeadName, std::string _HeadDetail, std::string CLaimText,
                     SpritePtr sp, bool gIVECOINS, Action action);
  void ShowCostumePopUp(std::string _HeadName, std::string _HeadDetail, std::string CLaimText,
                        SpritePtr sp, bool gIVECOINS);
  bool checkAlreadyOn(const std::string& _HeadDetail) const;
  void JumptoLast();

 private:
  struct Request {
    std::string headName, headDetail, claimText;
    SpritePtr sprite;
    Action action, otherAction;
    std::optional<std::string> otherText;
    bool stopTimer = false;
  };

  static constexpr float kRecheckSeconds = 1.0f;
  static constexpr float kStopTimeSeconds = 1.5f;
  static constexpr float kReturnHomeDelay = 0.1f;

  bool AnyBlockingPanelShown() const;
  void Present(const Request& request);
  Routine WaitForPanels(Request request);
  Routine StopTimeWhenNoCurtain();
  void ScheduleTimeStop();
  void ReturnHome();
};

}  // namespace kw
