// Canvases: the roots that interface elements are drawn and touched through, their scaling to
// the screen, and groups that fade or lock a whole subtree.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kw {

enum class CanvasRenderMode {
  ScreenOverlay,  // over everything, including the pictures of camera canvases
  ScreenCamera,   // on a plane before `worldCamera`, in depth with its world; under overlays
};

class Camera;

class Canvas : public Component {
 public:
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenOverlay;
  // Higher orders draw later, on top, and take touches first.
  int sortingOrder = 0;
  // A canvas inside another sorts by its own order only when this is set (always, for roots).
  bool overrideSorting = false;
  // A camera canvas is drawn by this camera, `planeDistance` metres in front of it, so scenery
  // nearer than that covers it; without a camera it draws like an overlay, under the overlays.
  Ref<Camera> worldCamera;
  float planeDistance = 100.0f;

  Canvas();
  ~Canvas() override;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  static void Describe(Type<Canvas>& type);

  // Every canvas that exists, in the order they were made, so the interface finds its canvases
  // without walking the scene each frame. Callers skip destroyed, hidden and disabled ones.
  static const std::vector<Canvas*>& All();

  bool IsRoot() const;
  // The order it sorts by: its own, or that of the canvas it sits in.
  int EffectiveSortingOrder() const;
  // Screen pixels per layout unit, set by the canvas scaler (1 without one).
  float ScaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor) { scaleFactor_ = factor; }

 private:
  float scaleFactor_ = 1.0f;
};

enum class CanvasScaleMode {
  ConstantPixelSize,   // one unit is one pixel
  ScaleWithScreenSize  // units are pixels of the reference resolution
};

// Sizes a root canvas's units so a layout made for the reference resolution fits any screen.
class CanvasScaler : public Component {
 public:
  CanvasScaleMode uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1920.0f, 1080.0f};
  // 0 follows the screen's width, 1 its height, between blends the two.
  float matchWidthOrHeight = 0.0f;

  static void Describe(Type<CanvasScaler>& type);

  float ScaleFactorFor(Vec2 screen) const;
};

// Fades a whole subtree together, and can stop it taking touches or being used.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  static void Describe(Type<CanvasGroup>& type);
};

}  // namespace kw
