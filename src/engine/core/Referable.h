// The base of everything a weak reference can point at: scene objects and components.
#pragma once

#include "engine/core/Life.h"

namespace kw {

class Referable {
 public:
  Referable() : life_(std::make_shared<LifeToken>()) {}
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable() { life_->alive = false; }

  // Shared with every handle to this; false once this is destroyed.
  const Life& GetLife() const { return life_; }
  bool IsAlive() const { return life_->alive; }

 protected:
  void MarkDead() { life_->alive = false; }

 private:
  Life life_;
};

}  // namespace kw
