// The input state, double-buffered per frame.
#include "engine/input/Input.h"

#include <algorithm>
#include <array>

namespace kw {
namespace {

// Gathers pointer, key and text events into one static state and answers the frame's questions
// from it. BeginFrame has to run before a frame's events are fed: it clears the one-frame edges,
// deltas, scroll and text, while held buttons and keys carry over. Fingers and the mouse's left
// button share one list of touches, and a finger that finds the pointer free also drives the mouse
// position and button 0, so code that reads either kind of input works with both devices. Readers
// see the touches through a snapshot rebuilt on demand after a change.
constexpr int kMouseFinger = 0;  // the mouse's left button is this touch
constexpr int kButtons = 3;

struct Finger {
  int id;
  Vec2 position;
  Vec2 delta;
  TouchPhase phase;
};

struct State {
  std::vector<Finger> fingers;  // includes the mouse as finger 0 while its left button is down
  std::vector<Touch> touches;   // snapshot for readers
  bool touchesDirty = true;
  std::array<bool, kButtons> button{}, buttonDown{}, buttonUp{};
  bool mouseLeftReal = false;  // the real mouse's left button, not a finger
  int firstFinger = -1;        // the real finger that stands in as the left button
  Vec2 mouse{0, 0};
  Vec2 mouseDelta{0, 0};
  Vec2 scroll{0, 0};
  // Indexed by the Key value without a check, so Key::Count must not be passed as a key.
  std::array<bool, static_cast<int>(Key::Count)> key{}, keyDown{}, keyUp{};
  std::string text;
};

State& S() {
  static State s;
  return s;
}

// Lifted fingers stay listed until the next BeginFrame, so they are skipped here: an id used again
// within the frame must reach its new touch, not the finished one. The pointer holds only until
// the list next grows or shrinks.
Finger* FindFinger(int id) {
  for (Finger& f : S().fingers)
    if (f.id == id && f.phase != TouchPhase::Ended && f.phase != TouchPhase::Canceled) return &f;
  return nullptr;
}

// The down edge is set only when the button was up, so a repeated press gives no second edge. A
// press and release within one frame leave both edges set, and a reader still notices the click
// although the button reads as up.
void Press(int button) {
  State& s = S();
  if (!s.button[button]) s.buttonDown[button] = true;
  s.button[button] = true;
}

void Release(int button) {
  State& s = S();
  if (s.button[button]) s.buttonUp[button] = true;
  s.button[button] = false;
}

void AddFinger(int id, Vec2 p) {
  S().fingers.push_back({id, p, {0, 0}, TouchPhase::Began});
  S().touchesDirty = true;
}

void MoveFinger(int id, Vec2 p) {
  if (Finger* f = FindFinger(id)) {
    // Deltas add up over the frame's events: moves from x 10 to 13 and then to 18 give 3 + 5 = 8.
    f->delta += p - f->position;
    f->position = p;
    // A touch that began this frame keeps Began even if it has already moved, or readers would
    // miss its start.
    if (f->phase != TouchPhase::Began) f->phase = TouchPhase::Moved;
    S().touchesDirty = true;
  }
}

void EndFinger(int id, Vec2 p) {
  if (Finger* f = FindFinger(id)) {
    f->delta += p - f->position;
    f->position = p;
    // The entry is only marked here; BeginFrame removes it, which gives readers the rest of the
    // frame to see the end.
    f->phase = TouchPhase::Ended;
    S().touchesDirty = true;
  }
}

// Entries stand in the order of the Key enum, since the index is the key's value. A key inserted
// in the enum needs its name at the same place here, or the names after it shift.
constexpr std::array<std::string_view, static_cast<int>(Key::Count)> kKeyNames = {"Unknown",
                                                                                  "Escape",
                                                                                  "Return",
                                                                                  "Space",
                                                                                  "Backspace",
                                                                                  "Tab",
                                                                                  "Delete",
                                                                                  "Left",
                                                                                  "Right",
                                                                                  "Up",
                                                                                  "Down",
                                                                                  "Home",
                                                                                  "End",
                                                                                  "LeftShift",
                                                                                  "RightShift",
                                                                                  "LeftControl",
                                                                                  "RightControl",
                                                                                  "A",
                                                                                  "B",
                                                                                  "C",
                                                                                  "D",
                                                                                  "E",
                                                                                  "F",
                                                                                  "G",
                                                                                  "H",
                                                                                  "I",
                                                                                  "J",
                                                                                  "K",
                                                                                  "L",
                                                                                  "M",
                                                                                  "N",
                                                                                  "O",
                                                                                  "P",
                                                                                  "Q",
                                                                                  "R",
                                                                                  "S",
                                                                                  "T",
                                                                                  "U",
                                                                                  "V",
                                                                                  "W",
                                                                                  "X",
                                                                                  "Y",
                                                                                  "Z",
                                                                                  "Alpha0",
                                                                                  "Alpha1",
                                                                                  "Alpha2",
                                                                                  "Alpha3",
                                                                                  "Alpha4",
                                                                                  "Alpha5",
                                                                                  "Alpha6",
                                                                                  "Alpha7",
                                                                                  "Alpha8",
                                                                                  "Alpha9"};

}  // namespace

Key KeyFromName(std::string_view name) {
  // Starts past "Unknown", which gets Key::Unknown from the last return anyway. The match is
  // exact, including case.
  for (std::size_t i = 1; i < kKeyNames.size(); ++i)
    if (kKeyNames[i] == name) return static_cast<Key>(i);
  if (name == "Enter") return Key::Return;
  if (name == "Esc") return Key::Escape;
  return Key::Unknown;
}

std::string_view KeyName(Key key) { return kKeyNames[static_cast<int>(key)]; }

// The reference is to the shared snapshot, which is refilled in place at the first call after a
// change; copy it to keep touches beyond that.
const std::vector<Touch>& Input::Touches() {
  State& s = S();
  if (s.touchesDirty) {
    s.touches.clear();
    for (const Finger& f : s.fingers) s.touches.push_back({f.id, f.position, f.delta, f.phase});
    s.touchesDirty = false;
  }
  return s.touches;
}

int Input::TouchCount() { return static_cast<int>(Touches().size()); }
Touch Input::GetTouch(int index) {
  const auto& t = Touches();
  // An index out of range gives a default Touch, whose phase is Began and whose finger is 0, so
  // check TouchCount() first.
  if (index < 0 || index >= static_cast<int>(t.size())) return {};
  return t[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButton(int b) { return b >= 0 && b < kButtons && S().button[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kButtons && S().buttonDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kButtons && S().buttonUp[b]; }
Vec2 Input::MousePosition() { return S().mouse; }
Vec2 Input::MouseScrollDelta() { return S().scroll; }
Vec2 Input::MouseDelta() { return S().mouseDelta; }

float Input::GetAxis(std::string_view name) {
  constexpr float kPointerSensitivity = 0.1f;  // axis units per pixel
  const State& s = S();
  auto held = [&](Key a, Key b) {
    return s.key[static_cast<int>(a)] || s.key[static_cast<int>(b)];
  };
  // Not clamped to -1..1: a move of 30 pixels reads as 3.
  if (name == "Mouse X") return s.mouseDelta.x * kPointerSensitivity;
  if (name == "Mouse Y") return s.mouseDelta.y * kPointerSensitivity;
  if (name == "Mouse ScrollWheel") return s.scroll.y * kPointerSensitivity;
  // Opposite keys held together cancel out to 0.
  if (name == "Horizontal")
    return (held(Key::Right, Key::D) ? 1.0f : 0.0f) - (held(Key::Left, Key::A) ? 1.0f : 0.0f);
  if (name == "Vertical")
    return (held(Key::Up, Key::W) ? 1.0f : 0.0f) - (held(Key::Down, Key::S) ? 1.0f : 0.0f);
  return 0;
}
bool Input::GetKey(Key k) { return S().key[static_cast<int>(k)]; }
bool Input::GetKeyDown(Key k) { return S().keyDown[static_cast<int>(k)]; }
bool Input::GetKeyUp(Key k) { return S().keyUp[static_cast<int>(k)]; }
// Mouse buttons count too, and with them the finger that stands in for the left one. It tells what
// is held now, not what was pressed this frame.
bool Input::AnyKey() {
  const State& s = S();
  return std::any_of(s.key.begin(), s.key.end(), [](bool b) { return b; }) ||
         std::any_of(s.button.begin(), s.button.end(), [](bool b) { return b; });
}
const std::string& Input::InputString() { return S().text; }

void Input::BeginFrame() {
  State& s = S();
  // Finished touches have to go before the loop below, which marks whatever is left as Stationary
  // and would bring them back to life.
  std::erase_if(s.fingers, [](const Finger& f) {
    return f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled;
  });
  for (Finger& f : s.fingers) {
    f.phase = TouchPhase::Stationary;
    f.delta = {0, 0};
  }
  s.touchesDirty = true;
  s.buttonDown = {};
  s.buttonUp = {};
  s.keyDown = {};
  s.keyUp = {};
  s.scroll = {0, 0};
  s.mouseDelta = {0, 0};
  s.text.clear();
}

void Input::FingerDown(int id, Vec2 p) {
  State& s = S();
  // Finger 0 becomes touch 1, leaving 0 to the mouse; ids fed in must not be negative.
  int finger = id + 1;  // finger ids never collide with the mouse's touch
  AddFinger(finger, p);
  // The finger becomes the pointer only if no other finger and no real mouse button holds it.
  // Otherwise it is just one more touch.
  if (s.firstFinger < 0 && !s.mouseLeftReal) {
    s.firstFinger = finger;
    // The pointer jumps to the finger without adding to mouseDelta, so the distance from its old
    // place does not read as movement.
    s.mouse = p;
    Press(0);
  }
}

void Input::FingerMove(int id, Vec2 p) {
  State& s = S();
  MoveFinger(id + 1, p);
  // Other fingers move their own touch but leave the pointer alone.
  if (s.firstFinger == id + 1) {
    s.mouseDelta += p - s.mouse;
    s.mouse = p;
  }
}

void Input::FingerUp(int id, Vec2 p) {
  State& s = S();
  EndFinger(id + 1, p);
  if (s.firstFinger == id + 1) {
    s.mouse = p;
    // Fingers still down do not inherit the pointer; the next one to land takes it.
    s.firstFinger = -1;
    Release(0);
  }
}

void Input::MouseMove(Vec2 p) {
  State& s = S();
  if (s.firstFinger >= 0) return;  // a finger is the pointer now
  s.mouseDelta += p - s.mouse;
  s.mouse = p;
  // The mouse has a touch only while its left button is down, so hovering moves the pointer alone.
  if (s.mouseLeftReal) MoveFinger(kMouseFinger, p);
}

void Input::MouseButtonChanged(int button, bool down) {
  State& s = S();
  if (button < 0 || button >= kButtons) return;
  if (button == 0) {
    // Neither the press nor the release gets through, so the button's state stays with the finger
    // until it lifts.
    if (s.firstFinger >= 0) return;  // a finger already is the left button
    // Checked against mouseLeftReal so that a repeated press does not add a second touch 0, nor a
    // stray release end one.
    if (down && !s.mouseLeftReal) {
      s.mouseLeftReal = true;
      AddFinger(kMouseFinger, s.mouse);
    } else if (!down && s.mouseLeftReal) {
      s.mouseLeftReal = false;
      EndFinger(kMouseFinger, s.mouse);
    }
  }
  down ? Press(button) : Release(button);
}

void Input::Scroll(Vec2 delta) { S().scroll += delta; }

// Edges come from comparing with the held state: a repeated down for a key already held sets no
// new keyDown.
void Input::KeyChanged(Key key, bool down) {
  State& s = S();
  int k = static_cast<int>(key);
  if (down && !s.key[k]) s.keyDown[k] = true;
  if (!down && s.key[k]) s.keyUp[k] = true;
  s.key[k] = down;
}

// Appends, so several events in one frame join up: "a" then "b" reads as "ab".
void Input::Text(std::string_view text) { S().text += text; }

// Nothing is reported as released: no up edges and no Ended touches, and the pointer returns to 0,
// 0.
void Input::Reset() { S() = State{}; }

}  // namespace kw
