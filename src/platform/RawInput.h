// What the window reports at each pump: pointer, touch, key and text events in pixels from the
// bottom left of the drawable area.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace kw {

enum class RawInputKind {
  MouseMove,    // position
  MouseDown,    // position, button
  MouseUp,      // position, button
  MouseWheel,   // delta: x right, y away from the user, in notches
  TouchDown,    // finger, position
  TouchMove,    // finger, position, delta
  TouchUp,      // finger, position
  TouchCancel,  // finger: the system took the touch away
  KeyDown,      // key, repeat
  KeyUp,        // key
  Text          // text, UTF-8
};

struct RawInputEvent {
  RawInputKind kind = RawInputKind::MouseMove;
  Vec2 position{0.0f};  // pixels from the bottom left
  Vec2 delta{0.0f};
  int button = 0;      // 0 left, 1 right, 2 middle
  int64_t finger = 0;  // stable while the finger is down
  std::string key;     // a name such as "A", "Space", "Escape", "Left", "Return", "Backspace"
  bool repeat = false;
  std::string text;
  double time = 0.0;  // seconds since the window opened
};

// Besides input, what the system told the app since the last pump.
struct RawInputFrame {
  std::vector<RawInputEvent> events;
  bool quit = false;
  bool suspended = false;  // the window was minimised or the app sent to the background
  bool resumed = false;
  bool resized = false;
  int width = 0;  // drawable pixels
  int height = 0;
};

}  // namespace kw
