// Runs the interface each frame: lays out every canvas, collects the overlay quads in drawing
// order, and keeps the list of what a touch can land on.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/FrameData.h"
#include "engine/ui/RectMath.h"

namespace kw {

class Camera;
class Canvas;
class Graphic;
class RectTransform;
class SceneObject;

// One element a touch can land on, as of the last update.
struct UiHitTarget {
  Graphic* graphic = nullptr;
  RectTransform* rect = nullptr;
  std::vector<RectTransform*> clips;  // the masks it shows through
  bool blocked = false;               // a canvas group above it lets touches through
};

// The quads of the camera canvases one camera draws in its world, in drawing order.
struct UiCameraCanvas {
  Camera* camera = nullptr;
  float distance = 100.0f;  // metres in front of the camera
  std::vector<UiQuad> quads;
};

class UiSystem {
 public:
  // Lays out every shown canvas and rebuilds the overlay and the touch list. The frame calls it
  // before input events and again before drawing.
  static void Update(Vec2 screen);
  // The overlay quads of the last update, in drawing order.
  static const std::vector<UiQuad>& Overlay();
  // The quads of camera canvases that have a camera, one entry a camera, as of the last update.
  static const std::vector<UiCameraCanvas>& CameraCanvases();
  // Everything a touch can land on, topmost first.
  static const std::vector<UiHitTarget>& Targets();
  // The topmost element under a screen point, or null.
  static const UiHitTarget* Raycast(Vec2 screen);
  // Whether `object` (or something inside it) is what a touch at `screen` lands on.
  static bool IsTopmostAt(const SceneObject& object, Vec2 screen);

  // Brings every canvas's layout up to date at once.
  static void ForceUpdateCanvases();
  // Lays out one rectangle's subtree at once (its layout groups and fitters included).
  static void ForceRebuildLayoutImmediate(RectTransform& rect);

  static Vec2 Screen();
  // Screen pixels per layout unit at an element (its canvas's scale and its parents').
  static float UnitsToPixels(const RectTransform& rect);
  // Forgets the last frame's lists: a new run of the engine.
  static void Reset();
};

}  // namespace kw
