// The bath screen's edges, found through the first controller made.
#include "game/washing/ScreenBoundController.h"

#include "engine/ui/RectTransform.h"

namespace kw {

ScreenBoundController* ScreenBoundController::Instance = nullptr;

void ScreenBoundController::Awake() {
  if (!Instance) Instance = this;
}

// A scene reload makes a new one; the old must not be found after it is gone.
void ScreenBoundController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

Box ScreenBoundController::RectOf(const Ref<RectTransform>& edge) {
  if (const RectTransform* rect = edge.TryGet()) return rect->LocalRect();
  return Box{};
}

void ScreenBoundController::Describe(Type<ScreenBoundController>& type) {
  type.Field("TopRectTransform", &ScreenBoundController::TopRectTransform)
      .Field("BottomRectTransform", &ScreenBoundController::BottomRectTransform)
      .Field("LeftRectTransform", &ScreenBoundController::LeftRectTransform)
      .Field("RightRectTransform", &ScreenBoundController::RightRectTransform);
}

}  // namespace kw
