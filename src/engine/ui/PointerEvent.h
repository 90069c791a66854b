// What a component's pointer hooks are told: which finger, where, and what it pressed.
#pragma once

#include "engine/math/Math.h"

namespace kw {

class SceneObject;

struct PointerEvent {
  int pointerId = 0;               // 0 is the first finger and the left mouse button
  Vec2 position{0.0f};             // screen pixels from the bottom left
  Vec2 delta{0.0f};                // pixels moved since the last event of this finger
  Vec2 pressPosition{0.0f};        // where the finger went down
  SceneObject* pressed = nullptr;  // the object that took the press
  bool dragging = false;
  // For a press on a 3D collider: the world point hit, in metres.
  Vec3 worldPoint{0.0f};
  bool onWorld = false;
};

}  // namespace kw

namespace kw {

// Marks a component that takes drags (a scroll view, a slider, a dial): a drag that starts on
// anything inside it goes to it, and the press under the finger then never becomes a click.
class DragReceiver {
 public:
  virtual ~DragReceiver() = default;
};

}  // namespace kw
