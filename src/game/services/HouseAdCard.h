// The full-screen card of a house ad: it holds the game while it is up, can be closed after a
// few seconds, and counts a rewarded ad as watched only once its whole time has run.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/services/Ads.h"

namespace kw {

class Label;

class HouseAdCard : public Component {
 public:
  static void Describe(Type<HouseAdCard>& type);
  // The close button.
  void Close();
  // For trying the game without ads: every load of the house ads fails while set.
  void SetAdsFailing(bool failing);

  Ref<SceneObject> card;
  Ref<SceneObject> closeButton;
  Ref<Label> title;
  Ref<Label> status;
  float closableAfter = 2.0f;   // seconds of real time before the close button shows
  float rewardedLength = 6.0f;  // a rewarded ad counts as watched after this long

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void Present(HouseAdRequest request);
  void Refresh();

  HouseAdRequest request_;
  bool showing_ = false;
  float elapsed_ = 0.0f;
  float heldScale_ = 1.0f;
};

}  // namespace kw
