// Delayed and repeating calls of a component's method, on game time. They keep running while
// their component is disabled or its object hidden, and die with the object.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Life.h"
#include "engine/core/Type.h"

namespace kw {

class Calls {
 public:
  // Runs `action` after `delay` game seconds, then every `every` seconds if `every` > 0.
  static std::uint64_t Schedule(const void* owner, Life ownerLife, const MethodKey& key,
                                std::string where, std::function<void()> action, float delay,
                                float every = -1);
  // Cancels the owner's pending calls of that method; all of the owner's when key is null.
  static void Cancel(const void* owner, const MethodKey* key);
  static bool IsPending(const void* owner, const MethodKey* key);
  static int Count();
  // The frame's delayed-call phase.
  static void Tick();
  static void Clear();
};

}  // namespace kw
