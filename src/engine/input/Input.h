// Input state for the frame: touches, mouse, keys and typed text. The platform (or the playtest
// tool) feeds it; game code reads it. The left mouse button is also the first touch, and a
// finger is never counted again as a mouse. Positions are pixels from the bottom left.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace kw {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0, 0};
  Vec2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

// The keys the game and its tools use.
enum class Key {
  Unknown,
  Escape,
  Return,
  Space,
  Backspace,
  Tab,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Count
};

// "Escape", "A", "Alpha1" -> the key; Key::Unknown when there is none of that name.
Key KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

// What UI and other pointer hooks receive.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};
  Vec2 pressPosition{0, 0};
  bool used = false;  // a handler took it
};

class Input {
 public:
  // Touches of this frame, the mouse's left button among them as finger 0.
  static int TouchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& Touches();
  // Mouse buttons: 0 left (also the first finger), 1 right, 2 middle.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 MousePosition();
  // How far the pointer moved this frame, in pixels.
  static Vec2 MouseDelta();
  // Named axes: "Mouse X" and "Mouse Y" (the pointer's movement, a tenth per pixel),
  // "Mouse ScrollWheel", "Horizontal" and "Vertical" (arrow keys or WASD, -1..1). 0 for others.
  static float GetAxis(std::string_view name);
  static Vec2 MouseScrollDelta();
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  static bool AnyKey();
  // Text typed this frame.
  static const std::string& InputString();

  // ---- Feeding, for the platform and the playtest tool ----
  // Starts a frame: what was "this frame" becomes history.
  static void BeginFrame();
  static void FingerDown(int id, Vec2 position);
  static void FingerMove(int id, Vec2 position);
  static void FingerUp(int id, Vec2 position);
  static void MouseMove(Vec2 position);
  static void MouseButtonChanged(int button, bool down);
  static void Scroll(Vec2 delta);
  static void KeyChanged(Key key, bool down);
  static void Text(std::string_view text);
  // Lets go of everything (app paused, new run).
  static void Reset();
};

}  // namespace kw
