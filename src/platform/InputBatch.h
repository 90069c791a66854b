// Splits the window's events into frames so that a press and its release never share one: a quick
// click or tap, pressed and lifted between two frames, would otherwise never be seen as pressed.
#pragma once

#include <deque>
#include <vector>

#include "platform/RawInput.h"

namespace kw {

class InputBatch {
 public:
  // Queues what the window reported since the last pump, after anything still held back.
  void Add(std::vector<RawInputEvent> events);
  // This frame's events, in order, up to the first release of a button or finger pressed in this
  // same frame; that release and everything after it wait for the next frame.
  std::vector<RawInputEvent> TakeFrame();
  bool Empty() const { return pending_.empty(); }

 private:
  std::deque<RawInputEvent> pending_;
};

}  // namespace kw
