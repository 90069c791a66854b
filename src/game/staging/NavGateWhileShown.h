// A navigation gate that is shut while its object is shown: the trail's branch objects are
// shown and hidden to close and open the ways they stand on.
#pragma once

#include "engine/scene/Scene.h"

namespace kw {

class NavGateWhileShown : public Component {
 public:
  static void Describe(Type<NavGateWhileShown>&) {}

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kw
