// The panel that opens when a rewarded ad is asked for and none is loaded, with a retry.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "game/core/Singleton.h"

namespace kw {

class AdLoading : public Singleton<AdLoading> {
 public:
  static void Describe(Type<AdLoading>& type);
  // Opens the panel in its idle state.
  void AdnotLoaded();
  // The retry button: shows the ad if one is ready, else waits for a load.
  void LoadAd();

  Ref<SceneObject> loadingPanel;
  std::vector<Ref<SceneObject>> state1;
  Ref<SceneObject> state2;

 private:
  void Idle(bool show);
  void ShowAd();
  Routine showAdAgain();
};

}  // namespace kw
