// The petting hand's picture and the petting bar.
#include "game/staging/PettingCursor.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameManager.h"
#include "game/dogs/DogBehaviour.h"
#include "game/dogs/Petting.h"

namespace kw {
namespace {

// The petting that is running now: the starter's first one, or the home's on the selected dog.
PettingTouch* ActivePetting() {
  GameManager* hub = GameManager::Instance();
  DogBehaviour* dog = hub ? hub->SelectedDog.TryGet() : nullptr;
  if (!dog) return nullptr;
  // The starter's DogCaller is asked first, so it wins if both components are enabled on the same
  // dog.
  if (auto* caller = dog->Object().Get<DogCaller>(); caller && caller->IsActiveAndEnabled()) {
    return caller;
  }
  if (auto* module = dog->Object().Get<pettingModule>(); module && module->IsActiveAndEnabled()) {
    return module;
  }
  return nullptr;
}

}  // namespace

void PettingCursor::LateUpdate() {
  PettingTouch* petting = ActivePetting();
  // With no petting under way the bar keeps its last fill.
  if (fill && petting) fill->fillAmount = std::clamp(petting->pettingProgress, 0.0f, 1.0f);
  SceneObject* shown = picture.TryGet();
  if (!shown) return;
  Camera* camera = petting ? petting->pating_camera.TryGet() : nullptr;
  // Without an active petting there is no camera to project through, so the picture is hidden even
  // if the hand is shown.
  const bool visible = hand && hand->Shown() && camera;
  if (!visible) {
    if (shown->ActiveSelf()) shown->Hide();
    return;
  }
  const Vec3 screen = camera->WorldToScreenPoint(hand->transform.Position());
  if (screen.z <= 0.0f) {  // behind the camera
    if (shown->ActiveSelf()) shown->Hide();
    return;
  }
  if (!shown->ActiveSelf()) shown->Show();
  float lift = 0.0f;
  if (Input::TouchCount() == 0) {
    const Vec2 size = UiSystem::Screen();
    // The bob is scaled from a 1920-wide reference: at 960 pixels wide the factor is 0.5, so a bob
    // of 14 lifts the picture by 0 to 7 pixels. A width of zero falls back to a factor of 1.
    const float pixelsPerUnit = size.x > 0.0f ? size.x / 1920.0f : 1.0f;
    // The sine is moved into 0 to 1, so the hint only rises from the hand's point. Unscaled time
    // keeps it moving while game time is stopped.
    lift = bob * pixelsPerUnit *
           (0.5f + 0.5f * static_cast<float>(std::sin(Time::unscaledTime * 5.0)));
  }
  shown->transform.SetPosition(Vec3(screen.x, screen.y + lift, 0.0f));
}

}  // namespace kw
