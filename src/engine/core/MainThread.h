// The main-thread queue: any thread may enqueue work, which runs on the main thread in a later
// frame.
#pragma once

#include <functional>

namespace kw {

class MainThread {
 public:
  // Thread-safe. The action runs during the next frame's input phase, errors contained.
  static void Enqueue(std::function<void()> action);
  // Runs what was queued before this call; called by the engine once per frame.
  static void RunQueued();
  // Drops everything queued (a new run of the engine).
  static void Clear();
};

}  // namespace kw
