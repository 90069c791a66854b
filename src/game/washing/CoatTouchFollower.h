// Keeps a tool's effect (foam, spray, air) on the coat where the finger last touched it, a little
// out from the fur, so the bubbles and drops land where the dog is rubbed rather than on the tool.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace kw {

class WashingHandController;

class CoatTouchFollower : public Component {
 public:
  Ref<WashingHandController> hand;
  float lift = 0.02f;  // metres out from the coat along its normal

  static void Describe(Type<CoatTouchFollower>& type);

 protected:
  void LateUpdate() override;
};

}  // namespace kw
