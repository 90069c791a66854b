// Fitting the interface to the screen: the canvases' width-or-height match for the aspect ratio,
// and the tablet fit of single objects.
#include "game/core/ScreenFit.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace kw {

// Picks one width-or-height match from the screen's aspect ratio, writes it to the canvas scalers,
// and adjusts single objects on tablet-shaped screens. ResolutionHandler::Awake does both and
// queues a forced canvas update for later. RepositionForIpad::Fit can be reached from that Awake
// and from the component's own, in either order, so it keeps a flag that lets the change happen
// once.
float ResolutionHandler::MatchFor(float aspect) {
  if (aspect >= 1.7f && aspect < 1.99f) return 0.0f;
  // The two ranges meet at 1.99 without overlapping: 1920x1080 gives 1.78 and match 0, while
  // 2400x1080 gives 2.22 and match 1.
  if (aspect >= 1.99f && aspect <= 2.3f) return 1.0f;
  // Ratios around 4:3 (1.33) get 0 silently; what is left, such as 1.6 or 2.4, also gets 0 but is
  // logged.
  if (aspect < 1.3f || aspect > 1.4f) Log(fmt::format("Value is:{}", aspect));
  return 0.0f;
}

void ResolutionHandler::Awake() {
  ValueOfScreen = GetDeviceId();
  for (const Ref<CanvasScaler>& scaler : canvasScalers) {
    if (scaler) scaler->matchWidthOrHeight = ValueOfScreen;
  }
  for (const Ref<RepositionForIpad>& repos : _repos) {
    if (repos) repos->Fit();
  }
  CallLater(&ResolutionHandler::Set, kSetDelay);
}

float ResolutionHandler::GetDeviceId() {
  // The camera's own target size wins over the whole screen when a camera is set.
  const Vec2 size = mainCamera ? mainCamera->TargetSize() : App::ScreenSize();
  const float longer = std::max(size.x, size.y);
  // Sorting the sides makes portrait and landscape give the same ratio, and the floor of 1 keeps a
  // zero-sized target from dividing by zero.
  const float shorter = std::max(1.0f, std::min(size.x, size.y));
  return MatchFor(longer / shorter);
}

void ResolutionHandler::Set() { UiSystem::ForceUpdateCanvases(); }

void ResolutionHandler::Describe(Type<ResolutionHandler>& type) {
  type.Order(-9999);
  type.Field("ValueOfScreen", &ResolutionHandler::ValueOfScreen);
  type.Field("mainCamera", &ResolutionHandler::mainCamera);
  type.Field("canvasScalers", &ResolutionHandler::canvasScalers);
  type.Field("_repos", &ResolutionHandler::_repos);
  type.Method("Set", &ResolutionHandler::Set);
}

void RepositionForIpad::Awake() { Fit(); }

void RepositionForIpad::Fit() {
  if (!Enabled() || fitted_) return;
  // Recorded before the aspect test, so wide screens get a startPos too.
  startPos = Object().transform.Position();
  const Vec2 screen = App::ScreenSize();
  // The height is tested first so the division never sees zero. 2048x1536 gives 1.33 and goes on;
  // 1920x1080 gives 1.78 and stops here.
  if (screen.y <= 0.0f || screen.x / screen.y >= kTabletBelow) return;
  // Without this flag a second call would read the shifted position as startPos and add offSet
  // again: from 5 with an offset of 2 to 7, then 9.
  fitted_ = true;
  Log(fmt::format("cHANGE HEIGHT_{}___{} ({})", screen.x, screen.y, Object().name));
  if (changePos) Object().transform.SetPosition(startPos + offSet);
  if (changeWidth) {
    // Replaces both components of sizeDelta, not the width alone.
    if (auto* rect = Object().Get<RectTransform>()) rect->sizeDelta = newwidth;
  }
  if (changeFov) {
    if (auto* camera = Object().Get<Camera>()) camera->fieldOfView = fOV;
  }
}

void RepositionForIpad::Describe(Type<RepositionForIpad>& type) {
  type.Field("changePos", &RepositionForIpad::changePos);
  type.Field("offSet", &RepositionForIpad::offSet);
  type.Field("startPos", &RepositionForIpad::startPos);
  type.Field("changeWidth", &RepositionForIpad::changeWidth);
  type.Field("newwidth", &RepositionForIpad::newwidth);
  type.Field("changeFov", &RepositionForIpad::changeFov);
  type.Field("fOV", &RepositionForIpad::fOV);
}

}  // namespace kw
