// Holds a release back to the next frame when its press came in the same one.
#include "platform/InputBatch.h"

#include <algorithm>
#include <cstdint>

namespace kw {

// Keeps window events in one queue and deals them out a frame at a time, stopping short of a
// release whose press is already in the frame. Whatever TakeFrame leaves stays at the front, and
// Add appends behind it, so the order of events holds across frames.
void InputBatch::Add(std::vector<RawInputEvent> events) {
  for (RawInputEvent& e : events) pending_.push_back(std::move(e));
}

std::vector<RawInputEvent> InputBatch::TakeFrame() {
  std::vector<RawInputEvent> frame;
  // Both lists start empty on each call: a release whose press went out in an earlier frame
  // passes. Down, up, down, up of one button therefore takes three frames: down; up and down; up.
  std::vector<int> buttons;
  std::vector<int64_t> fingers;
  const auto has = [](const auto& list, auto value) {
    return std::find(list.begin(), list.end(), value) != list.end();
  };
  while (!pending_.empty()) {
    const RawInputEvent& e = pending_.front();
    if (e.kind == RawInputKind::MouseDown) buttons.push_back(e.button);
    if (e.kind == RawInputKind::TouchDown) fingers.push_back(e.finger);
    const bool releasesNewPress =
        (e.kind == RawInputKind::MouseUp && has(buttons, e.button)) ||
        ((e.kind == RawInputKind::TouchUp || e.kind == RawInputKind::TouchCancel) &&
         has(fingers, e.finger));
    // The release stays at the front and passes on the next call, so a queue that is not empty
    // yields at least one event.
    if (releasesNewPress) break;
    frame.push_back(std::move(pending_.front()));
    pending_.pop_front();
  }
  return frame;
}

}  // namespace kw
