// Canvases, scalers and groups.
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/ui/RectMath.h"

namespace kw {
namespace {

std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

}  // namespace

// A canvas joins the registry when it is made and leaves it when its memory goes, so the list
// never holds a dangling pointer whatever road the object took (load, copy, destroy, unload).
Canvas::Canvas() { Registry().push_back(this); }

Canvas::~Canvas() {
  std::vector<Canvas*>& canvases = Registry();
  canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
}

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("renderMode", &Canvas::renderMode)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("planeDistance", &Canvas::planeDistance);
}

bool Canvas::IsRoot() const {
  SceneObject* parent = Object().Parent();
  return !parent || !parent->GetInParent<Canvas>();
}

int Canvas::EffectiveSortingOrder() const {
  if (IsRoot() || overrideSorting) return sortingOrder;
  return Object().Parent()->GetInParent<Canvas>()->EffectiveSortingOrder();
}

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
  type.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
  if (uiScaleMode == CanvasScaleMode::ConstantPixelSize) return 1.0f;
  return CanvasScaleFactor(screen, referenceResolution, matchWidthOrHeight);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace kw
