// The shared flag that tells weak handles, timers and tweens whether their owner still lives.
#pragma once

#include <memory>

namespace kw {

struct LifeToken {
  bool alive = true;
};
using Life = std::shared_ptr<LifeToken>;

inline bool Alive(const Life& life) { return life && life->alive; }

}  // namespace kw
