// What a player could do with the interface right now: whether a finger can use an element and
// if not why, the controls a finger can use, and the labels one can read. The playtest tool and
// tests ask; the game never does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RectMath.h"

namespace kw {

class Label;
class SceneObject;

struct UsableControl {
  SceneObject* object = nullptr;
  std::string label;  // the first visible words on it
  Box rect;           // screen pixels
};

struct ReadableText {
  Label* label = nullptr;
  std::string text;  // as the player reads it
  Box rect;          // screen pixels
  bool fits = true;  // all of it inside its box and on the screen
};

namespace UiInspector {

// Empty when a finger can use `object` at its centre (set in `point`); else why not: hidden,
// off screen, locked, outside the view of its scroll list, or covered (and by what).
std::string WhyNotUsable(SceneObject& object, Vec2& point);
// The same for the control that shows the visible label `text`; empty when one can be used.
std::string WhyNotUsableLabel(std::string_view text, Vec2& point);
// Every control a finger can use now, in scene order.
std::vector<UsableControl> Controls();
// Every label a player can read now (not hidden, faded, off screen or masked away).
std::vector<ReadableText> Texts();

}  // namespace UiInspector

}  // namespace kw
