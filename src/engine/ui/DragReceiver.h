// Marks a component that takes drags (a scroll view, a slider, a dial): a drag that starts on
// anything inside it goes to it, and the press under the finger then never becomes a click.
#pragma once

#include "engine/input/Input.h"

namespace kw {

class DragReceiver {
 public:
  virtual ~DragReceiver() = default;
};

}  // namespace kw
