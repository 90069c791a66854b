// Routes fingers and keys to the interface: presses, releases, clicks and drags go to the
// control under the finger, or to the 3D object under it when no control took it; keeps the
// selected control; types into the selected input field.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace kw {

class SceneObject;

enum class PointerPhase { Began, Moved, Ended, Canceled };

// One finger's change this frame, in screen pixels from the bottom left.
struct PointerSample {
  int id = 0;
  Vec2 position{0.0f};
  PointerPhase phase = PointerPhase::Began;
};

// What a ray from the main camera through a screen point hit: the object and the point.
struct WorldPick {
  SceneObject* object = nullptr;
  Vec3 point{0.0f};
};

class EventSystem {
 public:
  using WorldPicker = std::function<WorldPick(Vec2 screen)>;

  // Handles the fingers' changes of this frame, in order. The interface must be up to date.
  static void ProcessPointers(std::span<const PointerSample> samples);
  // Typed text and named keys ("Backspace", "Delete", "Left", "Right", "Home", "End", "Return",
  // "Escape") for the selected input field.
  static void TypeText(std::string_view text);
  static void Key(std::string_view name);

  // The selected control: the last interactive control pressed, cleared by a press elsewhere.
  static SceneObject* CurrentSelected();
  static void SetSelected(SceneObject* object);
  // Whether a finger (with -1: any finger down, or the last one) is over an interface element.
  static bool IsPointerOverGameObject(int pointerId = -1);
  // Whether a finger is down now.
  static bool IsPointerDown(int pointerId);

  // How the 3D world is picked when no control takes a touch; without one, a ray from the main
  // camera against the physics world's colliders.
  static void SetWorldPicker(WorldPicker picker);
  // Called on every click of a control: the click sound.
  static void SetClickSound(std::function<void()> sound);
  static void PlayClickSound();
  // Pixels a finger must move before a press becomes a drag.
  static float DragThreshold();

  // Forgets fingers and selection: a new run of the engine.
  static void Reset();
};

}  // namespace kw
